/*
 * Fills in and animates the panels of the result screen. The Setup methods copy finished values
 * into handles, which Describe binds to field names. GameOverScreenWinLoseSubView must be set up
 * before PlayAnimation, because Setup stores the speaker and the outcome that PlayAnimation reads.
 * UnlockMetaProgress keeps nothing between calls and works from the data it is passed. The
 * animated methods are coroutines, so a caller can await a panel before it shows the next one.
 */
#include "app/game/game_over/game_over_parts.h"

#include <algorithm>
#include <limits>

#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary {
namespace {

constexpr Seconds kBannerHideDuration = 0.25s;
constexpr Seconds kPauseBeforeProgress = 500ms;
constexpr std::string_view kSimpleMetaPrize = "emoji:🏆";

}  // namespace

void GameOverPlayer::Describe(Fields& f) {
  f("Avatar", _avatar)("UserName", _userName)("Score", _score)("WinnerMarks", _winnerMarks);
}

void GameOverPlayer::Setup(Sprite avatar, std::string userName, std::int64_t score, bool won) {
  _avatar->SetSprite(std::move(avatar));
  _userName->SetText(std::move(userName));
  _score->SetText(std::to_string(score));
  for (const auto& mark : _winnerMarks) mark->SetActive(won);
}

void GameOverStatsContainer::Describe(Fields& f) {
  f("Headers", _headers)("HighestRoundScore", _highestRoundScore)("TilesPlayed", _tilesPlayed);
  f("MultipliersUsed", _multipliersUsed)("WordsCompleted", _wordsCompleted);
}

void GameOverStatsContainer::Setup(const GameOverStats& stats) {
  _highestRoundScore->SetText(std::to_string(stats.HighestRoundScore));
  _tilesPlayed->SetText(std::to_string(stats.TilesPlayed));
  _multipliersUsed->SetText(std::to_string(stats.MultipliersUsed));
  _wordsCompleted->SetText(std::to_string(stats.WordsCompleted));
}

void GameOverStatsContainer::OnEnable() {
  // Each header's size is what it shrinks to in the column that the row gives it, so the row
  // comes before this component on the object.
  Layout::RebuildNow(Object());
  // Starts above any real size, so the first header always lowers it. Headers that fit at 30, 24
  // and 28 all end up at 24.
  float smallest = std::numeric_limits<float>::max();
  for (const auto& header : _headers) smallest = std::min(smallest, header->Typeset().Size);
  // A second loop, because the smallest size is known only once every header has been measured
  // under its own overflow mode.
  for (const auto& header : _headers) {
    header->SetOverflow(TextOverflow::Spill);
    header->SetFontSize(smallest);
  }
}

void GameOverScreenWinLoseSubView::Describe(Fields& f) {
  f("Background", _background)("Content", _content)("Animator", _animator);
  f("Victory", _victory)("Defeat", _defeat);
}

void GameOverScreenWinLoseSubView::Awake() {
  if (_background) _background->SetAlpha(0);
}

void GameOverScreenWinLoseSubView::OnDestroy() {
  // HideAnimation starts these fades without holding on to them, so they are stopped here before
  // their targets go.
  Tween::KillAll(_background);
  Tween::KillAll(_content);
}

void GameOverScreenWinLoseSubView::Setup(const NavigationLayerView& speaker, bool victory) {
  _speaker = speaker;
  _isVictory = victory;
  // Both outcomes stay off until PlayAnimation picks one, so neither shows early.
  _victory.Animation->SetActive(false);
  _defeat.Animation->SetActive(false);
}

Task<> GameOverScreenWinLoseSubView::PlayAnimation() {
  const Outcome& shown = _isVictory ? _victory : _defeat;
  const Outcome& hidden = _isVictory ? _defeat : _victory;
  shown.Animation->SetActive(true);
  hidden.Animation->SetActive(false);
  _speaker->PlaySound(shown.Music);
  _speaker->PlaySound(shown.Effect);
  co_await _animator->Play(shown.Clip);
  // The object goes off only after the fade, or the banner would vanish at once.
  co_await HideAnimation();
  Object().SetActive(false);
}

Task<> GameOverScreenWinLoseSubView::HideAnimation() {
  if (_content) Tween::Fade(_content, 0, kBannerHideDuration);
  if (_background) Tween::Fade(_background, 0, kBannerHideDuration);
  // The fades are not awaited themselves. This delay has their length and stands in for them, and
  // it passes even when both handles are empty.
  co_await Delay(kBannerHideDuration);
}

void UnlockMetaProgress::Describe(Fields& f) {
  f("ProgressBar", _progressBar)("Animation", _animation);
  f("Goal", _goal)("Reached", _reached)("Prize", _prize);
  f("ShowBarClip", _showBarClip)("FeatureUnlockClip", _featureUnlockClip);
  f("BarProgressSound", _barProgressSound)("FeatureUnlockSound", _featureUnlockSound);
}

Task<> UnlockMetaProgress::AnimateProgressBar(UnlockMetaData data, bool won,
                                              const NavigationLayerView* speaker) {
  const int goal = data.MetaUnlocksAtLevel;
  const auto fill = [goal](int wins) {
    // The division is done in floats: 3 wins towards a goal of 5 fill 0.6 of the bar, where
    // integers would give 0. The goal must not be 0, which ShouldDisplayMetaProgress checks before
    // the view calls this.
    return static_cast<float>(wins) / static_cast<float>(goal);
  };
  const auto text = [goal](int wins) { return fmt::format("{0}/{1}", wins, goal); };

  Object().SetActive(true);
  if (data.SimpleMeta) {
    if (_goal) _goal->SetTerm("core_game_over_view_unlock_home");
    if (_reached) _reached->SetTerm("core_game_over_view_you_unlocked_home");
    if (_prize) _prize->SetSprite(Sprite::Parse(kSimpleMetaPrize));
  }
  // A win starts the bar one step back, so that it can be seen to grow, say from 3/5 to 4/5. A
  // loss starts it at the current count and leaves it there.
  const int start = won ? data.PreviousLevelIndex : data.CurrentLevelIndex;
  _progressBar->SetProgress(fill(start), text(start));
  if (!won) co_return;

  co_await _animation->Play(_showBarClip);
  co_await Delay(kPauseBeforeProgress);
  speaker->PlaySound(_barProgressSound);
  co_await _progressBar->AnimateProgress(fill(data.CurrentLevelIndex),
                                         text(data.CurrentLevelIndex));
  // At 4 of 5 the animation ends here; at 5 of 5 it goes on to the unlock.
  if (data.CurrentLevelIndex < goal) co_return;

  speaker->PlaySound(_featureUnlockSound);
  co_await _animation->Play(_featureUnlockClip);
}

}  // namespace tessary
