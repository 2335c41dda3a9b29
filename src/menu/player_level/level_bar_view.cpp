/*
 * Draws the level bar and animates it from the progress the player has seen up to the real one. A
 * plain draw goes through SetPlayerProgress and lands a frame later, while AnimateProgress walks
 * the passed levels in turn, filling the bar, rolling the number and swapping the reward preview.
 * When the bar is enabled or injected, it waits for the collection messages to run out and then
 * plays any progress still unseen. Two flags tie these paths together: one keeps plain draws off
 * the bar during that catch-up, the other stops progress already animated from being played again.
 */
#include "menu/player_level/level_bar_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/game/collection/collection_messages_model.h"
#include "app/ui/common/screen_input_blocker.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"

namespace tessary::menu {
namespace {

// Shared by both places that roll the number, so a normal level and the top level take the same
// time.
constexpr Seconds kLevelRoll = 0.4s;

std::string ProgressText(std::int64_t experience, std::int64_t requirement) {
  return fmt::format("{}/{}", experience, requirement);
}

// A requirement of zero, which a level without a table entry also yields, counts as a full bar and
// avoids a division by zero. 30 of 120 gives 0.25.
float Fraction(std::int64_t experience, std::int64_t requirement) {
  return requirement > 0 ? static_cast<float>(experience) / static_cast<float>(requirement) : 1.0f;
}

}  // namespace

std::vector<economy::CurrencyAmount> ToCurrencyAmounts(
    const AnimateProgressData::Rewards& rewards) {
  std::vector<economy::CurrencyAmount> amounts;
  for (const auto& [currency, amount] : rewards) amounts.push_back({currency, amount});
  return amounts;
}

void AnimateNumberUp::Describe(Fields& f) {
  Component::Describe(f);
  f("RealText", _realText)("AnimationText", _animationText)("AnimationMove", _animationMove);
}

// Parks the second text _animationMove away from the resting place, where AnimateNewNumber expects
// to find it. With the rest at y 0 and a move of 120 it waits at -120.
void AnimateNumberUp::Awake() {
  if (!_realText || !_animationText) return;
  const Vec2 at = _realText->GetTransform().AnchoredPosition();
  _animationText->GetTransform().SetAnchoredPosition({at.x, at.y - _animationMove});
}

// Both texts get the number, so the parked one never holds an older value than the visible one.
void AnimateNumberUp::SetNumber(std::int64_t number) {
  if (_realText) _realText->SetText(std::to_string(number));
  if (_animationText) _animationText->SetText(std::to_string(number));
}

// Both texts travel the same distance at once: with a move of 120 the old number goes from 0 to
// 120 while the new one goes from -120 to 0. Then they trade back, so the real text again holds
// the number at rest and the next roll starts from the same layout.
Task<> AnimateNumberUp::AnimateNewNumber(std::int64_t number, Seconds duration) {
  if (!_realText || !_animationText) co_return;
  _animationText->SetText(std::to_string(number));
  RectTransform& real = _realText->GetTransform();
  RectTransform& incoming = _animationText->GetTransform();
  const Vec2 at = real.AnchoredPosition();
  Tween::AnchoredMove(_realText, {at.x, at.y + _animationMove}, duration).With(Ease::InBounce);
  // Waiting for one of the two moves is enough, as they start together and share the duration.
  co_await Tween::AnchoredMove(_animationText, at, duration).With(Ease::InBounce);
  // The real text takes the new number before it returns to its place, otherwise the old number
  // would be back on show.
  _realText->SetText(std::to_string(number));
  real.SetAnchoredPosition(at);
  incoming.SetAnchoredPosition({at.x, at.y - _animationMove});
}

// Tweens still running would otherwise go on moving texts that are being destroyed.
void AnimateNumberUp::OnDestroy() {
  Tween::KillAll(_realText);
  Tween::KillAll(_animationText);
}

void MultipleRewardsView::Describe(Fields& f) {
  Component::Describe(f);
  f("SingleReward", _singleReward)("SingleRewardIcon", _singleRewardIcon)("Banner", _banner)(
      "BannerAmount", _bannerAmount)("SpeechBubble", _speechBubble)(
      "SpeechBubbleReward", _speechBubbleReward)("Container", _container)(
      "SuitcaseIcon", _suitcaseIcon)("Looks", _suitcaseIconData);
}

void MultipleRewardsView::Setup(const std::vector<economy::CurrencyAmount>& rewards,
                                GiftboxType type, bool includeValuePrefix) {
  // An empty list leaves the earlier preview untouched, bubble lines included.
  if (rewards.empty()) return;
  if (rewards.size() == 1)
    Setup(rewards.front().Currency, rewards.front().Amount, type, includeValuePrefix);
  // Runs for a single reward as well: it then only removes the old bubble lines and adds none.
  SetupSpeechbubbleRewards(rewards, includeValuePrefix);
  SetRewardMode(rewards.size() < 2, type);
}

void MultipleRewardsView::Setup(const economy::ICurrency* currency, std::int64_t amount,
                                GiftboxType type, bool includeValuePrefix) {
  if (_singleReward) _singleReward->Setup(currency, amount, includeValuePrefix);
  SetRewardMode(true, type);
}

void MultipleRewardsView::SetRewardMode(bool single, GiftboxType type) {
  _single = single;
  // Setup runs again for later levels, so the old handler goes first; otherwise one tap would open
  // the bubble several times. In single mode the button is left without a handler.
  if (_container) _container->OnButtonClick.Clear();
  for (const Handle<SceneObject>& part : {_singleRewardIcon, _banner, _bannerAmount}) {
    if (part) part->SetActive(single);
  }
  if (_singleReward) _singleReward->Object().SetActive(single);
  if (!_container) return;
  _container->Object().SetActive(!single);
  if (single) return;
  const auto icon = std::ranges::find(_suitcaseIconData, type, &SuitcaseIconData::SuitcaseType);
  // A type without an entry in the icon list keeps the sprite shown before.
  if (icon != _suitcaseIconData.end() && _suitcaseIcon) _suitcaseIcon->SetSprite(icon->Icon);
  _container->OnButtonClick.Subscribe(*this, [this] { OnButtonClick(); });
}

// The lines of an earlier level go first, or the bubble would list past rewards too.
void MultipleRewardsView::SetupSpeechbubbleRewards(
    const std::vector<economy::CurrencyAmount>& rewards, bool includeValuePrefix) {
  // The exchange empties the member before the objects are destroyed, so _bubbleLines holds
  // nothing from the old set when the new lines are added.
  for (const Handle<Component>& line : std::exchange(_bubbleLines, {})) {
    if (line) line->Object().Destroy();
  }
  if (rewards.size() < 2 || !_speechBubble || !_speechBubbleReward) return;
  for (const economy::CurrencyAmount& reward : rewards) {
    ResourceView& line = Clone(*_speechBubbleReward, _speechBubble->Content());
    // The line is switched on explicitly, so the template it is cloned from can stay inactive in
    // the scene.
    line.Object().SetActive(true);
    line.Setup(reward.Currency, reward.Amount, includeValuePrefix);
    _bubbleLines.emplace_back(line);
  }
}

void MultipleRewardsView::OnButtonClick() {
  if (_speechBubble) _speechBubble->Show();
}

void LevelBarView::Describe(Fields& f) {
  Component::Describe(f);
  f("ProgressBar", _progressBar)("LevelText", _levelText)("Button", _button)("Reward", _reward)(
      "MaxBanner", _maxBanner);
}

// The three pointers are null until this runs, and TryRunSleepingLevelUpFlow gives up while the
// ones it checks are missing.
void LevelBarView::Inject(Container& container) {
  _playerLevelProgressionModel = &container.Resolve<PlayerLevelProgressionModel>();
  _screenInputBlockerController = &container.Resolve<ScreenInputBlockerController>();
  _collectionMessagesModel = &container.Resolve<CollectionMessagesModel>();
  // A bar that its scene switched on before the scope reached it plays a left level-up now.
  if (IsActiveAndEnabled()) TryRunSleepingLevelUpFlow().Forget();
}

// May come before Inject; the catch-up attempt then ends at once and Inject makes its own.
void LevelBarView::OnEnable() {
  if (_button) _button->OnButtonClick.Subscribe(*this, [this] { OnButtonClicked.Raise(); });
  TryRunSleepingLevelUpFlow().Forget();
}

void LevelBarView::OnDisable() {
  if (_button) _button->OnButtonClick.Clear();
  // Forgetting the flag lets the next OnEnable play progress that was made while the bar was off.
  _hasSeenLevelUpFlow = false;
}

void LevelBarView::OnDestroy() { Tween::KillAll(_progressBar); }

// Returns before anything is drawn; the texts and the bar change on the next frame.
void LevelBarView::SetPlayerProgress(std::int64_t level, std::int64_t experience,
                                     std::int64_t requirement,
                                     std::optional<std::vector<economy::CurrencyAmount>> rewards,
                                     GiftboxType type) {
  DrawProgress(level, experience, requirement, std::move(rewards), type).Forget();
}

Task<> LevelBarView::DrawProgress(std::int64_t level, std::int64_t experience,
                                  std::int64_t requirement,
                                  std::optional<std::vector<economy::CurrencyAmount>> rewards,
                                  GiftboxType type) {
  const float fraction = Fraction(experience, requirement);
  co_await NextFrame();
  // Checked after the frame has passed, so a catch-up that began in the meantime keeps control of
  // the bar.
  if (!_sleepingUpdateInProgress && _progressBar)
    _progressBar->SetProgress(fraction, ProgressText(experience, requirement));
  if (_levelText) _levelText->SetNumber(level);
  if (rewards && !rewards->empty() && _reward) _reward->Setup(*rewards, type, false);
}

// Walks from the seen level to the reached one, capped at maxLevel. From 3 to 5 with a maximum of
// 10, the bar fills for 3, shows 4 and empties, fills for 4, shows 5 and empties, then fills to
// the experience held on 5. With a maximum of 5, the step from 4 goes to SetAsLastLevel instead.
Task<> LevelBarView::AnimateProgress(AnimateProgressData data, std::int64_t maxLevel) {
  // Set before the first wait, so a catch-up still waiting for messages finds the progress already
  // handled.
  _hasSeenLevelUpFlow = true;
  std::int64_t current = data.LevelRange.From;
  const std::int64_t target = std::min(data.LevelRange.To, maxLevel);
  // One missing level in the range skips the walk altogether, and just the final experience is
  // animated; a partial walk would have no requirement to fill the bar against.
  bool allInTable = true;
  for (std::int64_t level = current; level <= target; ++level) {
    if (!data.ExperienceTable.contains(level)) {
      allInTable = false;
      break;
    }
  }
  const auto requirementOf = [&data](std::int64_t level) {
    const auto found = data.ExperienceTable.find(level);
    return found != data.ExperienceTable.end() ? found->second : 0;
  };
  while (allInTable && current < target) {
    if (current < maxLevel - 1) {
      co_await AnimateExperience(requirementOf(current), requirementOf(current));
      // Raised before the lookups: the preview and the emptied bar belong to the level just
      // reached, not to the one just filled.
      ++current;
      const auto rewards = data.RewardTable.find(current);
      const auto type = data.SuitcaseTypeTable.find(current);
      co_await AnimateLevel(
          {current - 1, current},
          rewards != data.RewardTable.end() ? ToCurrencyAmounts(rewards->second)
                                            : std::vector<economy::CurrencyAmount>(),
          type != data.SuitcaseTypeTable.end() ? type->second : GiftboxType::Common);
      if (_progressBar) _progressBar->SetProgress(0, ProgressText(0, requirementOf(current)));
      continue;
    }
    std::optional<RangeMessage> range;
    if (data.ExperienceTable.contains(current - 1))
      range = RangeMessage{0, requirementOf(current - 1)};
    co_await SetAsLastLevel(maxLevel, true, range);
    co_return;
  }
  co_await AnimateExperience(data.ExperienceRange.To, requirementOf(target));
}

Task<> LevelBarView::AnimateExperience(std::int64_t experience, std::int64_t requirement) {
  if (!_progressBar) co_return;
  co_await _progressBar->AnimateProgress(Fraction(experience, requirement),
                                         ProgressText(experience, requirement));
}

// A level without rewards keeps the preview of the one before: there is nothing new to show.
Task<> LevelBarView::AnimateLevel(RangeMessage range, std::vector<economy::CurrencyAmount> rewards,
                                  GiftboxType type) {
  if (range.From == range.To) co_return;
  if (_levelText) co_await _levelText->AnimateNewNumber(range.To, kLevelRoll);
  if (_reward) _reward->Setup(rewards, type, false);
}

// Replaces the bar with the banner. Without animation the end state is set in one go; with it, the
// bar fills, the number rolls, the bar shrinks to no width and the banner fades in, one after the
// other.
Task<> LevelBarView::SetAsLastLevel(std::int64_t maxLevel, bool animate,
                                    std::optional<RangeMessage> range) {
  co_await NextFrame();
  RectTransform* bar = _progressBar ? &_progressBar->GetTransform() : nullptr;
  if (!animate) {
    if (bar) bar->SetSize({0, bar->Size().y});
    if (_reward) _reward->Object().SetActive(false);
    if (_progressBar) _progressBar->SetProgress(0, "");
    if (_maxBanner) _maxBanner->SetAlpha(1);
    if (_levelText) _levelText->SetNumber(maxLevel);
    co_return;
  }
  if (range && _progressBar)
    co_await _progressBar->AnimateProgress(1, ProgressText(range->To, range->To));
  if (_levelText) co_await _levelText->AnimateNewNumber(maxLevel, kLevelRoll);
  if (_reward) _reward->Object().SetActive(false);
  if (_progressBar) _progressBar->SetProgress(0, "");
  if (bar) {
    // The outer lambda keeps the starting size, so the shrinking is always measured from it: a
    // width of 400 is 300 at progress 0.25. Reading the current size at every step would shrink it
    // ever faster.
    co_await Tween::Custom(_progressBar, 0.4s, [bar] {
      const Vec2 from = bar->Size();
      return [bar, from](float progress) { bar->SetSize({from.x * (1 - progress), from.y}); };
    });
  }
  if (_maxBanner) co_await Tween::Fade(_maxBanner, 1, 0.2s);
}

Task<> LevelBarView::TryRunSleepingLevelUpFlow() {
  if (!_collectionMessagesModel || !_playerLevelProgressionModel) co_return;
  co_await WaitUntil([this] { return _collectionMessagesModel->MessagesLeft() < 1; });
  if (_sleepingUpdateInProgress) {
    CDebug::LogError("RunSleepingLevelUpFlow already in progress. Should not happen.");
    co_return;
  }
  const PlayerLevelProgressionModel& model = *_playerLevelProgressionModel;
  // The flag is read after the wait, because collected messages may have animated the progress by
  // then. Experience is compared as well as level, so a gain within one level is also played.
  if (!_hasSeenLevelUpFlow &&
      (model.SeenLevel() < model.Level() || model.SeenExperience() != model.Experience()))
    co_await RunSleepingLevelUpFlow();
}

Task<> LevelBarView::RunSleepingLevelUpFlow() {
  // Raised before the first wait, so a second attempt sees it and a plain draw leaves the bar
  // alone.
  _sleepingUpdateInProgress = true;
  co_await NextFrame();
  _screenInputBlockerController->BlockView();
  PlayerLevelProgressionModel& model = *_playerLevelProgressionModel;
  co_await AnimateProgress(model.GetAnimateProgressData(), model.GetMaxPossibleLevel());
  // Lowered before the event, so a handler that redraws the bar is not held back. The event
  // carries true when the seen level still trails the real one after the animation.
  _sleepingUpdateInProgress = false;
  SleepingLevelUpFlowComplete.Raise(model.SeenLevel() != model.Level());
}

}  // namespace tessary::menu
