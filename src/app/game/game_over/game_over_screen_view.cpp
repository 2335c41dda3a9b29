/*
 * Lays out the result of a game, plays its opening and holds back each exit until the rewards have
 * flown. Setup fills the panels but leaves the content invisible and deaf to taps; Show then
 * starts AnimateView, which runs the banner, reveals the content, fills the progress bar and at
 * last starts the rematch countdown. Both buttons and the countdown end in GiveRewardsAndRaise,
 * where _navigating lets one of them through. The controller adds reward items in between, through
 * InstantiateRewardItem.
 */
#include "app/game/game_over/game_over_screen_view.h"

#include "app/shell/language/script_localization.h"
#include "app/ui/common/report_failure.h"
#include "platform/core/async/waits.h"
#include "platform/engine/draw/canvas.h"

namespace tessary {
namespace {

constexpr Seconds kContentFade = 0.4s;
constexpr Seconds kFeedbackFade = 0.3s;
constexpr Seconds kRewardDelay = 0.4s;

}  // namespace

void GameOverScreenView::Describe(Fields& f) {
  UIOverlayView::Describe(f);
  f("Content", _content)("LossColor", _lossColor)("LossGradient", _lossGradient);
  f("WinText", _winText)("LossText", _lossText)("LocalPlayer", _localPlayer)("Opponent", _opponent);
  f("Stats", _stats)("UnlockMetaProgress", _unlockMetaProgress)("WinLose", _winLose);
  f("RewardsContainer", _rewardsContainer)("RewardParents", _rewardParents);
  f("RewardItem", _rewardItem)("Experience", _experience)("ExperienceText", _experienceText);
  f("Feedback", _feedback)("ThumbsUpButton", _thumbsUpButton)("ThumbsDownButton",
                                                              _thumbsDownButton);
  f("ThumbsUpImage", _thumbsUpImage)("ThumbsDownImage", _thumbsDownImage);
  f("PlayAgainButton", _playAgainButton)("HomeButton", _homeButton);
  f("AutoRematch", _autoRematch)("AutoRematchFill", _autoRematchFill);
  f("AutoRematchFillDuration", _autoRematchFillDuration);
}

void GameOverScreenView::Awake() {
  UIOverlayView::Awake();
  _playAgainButton->OnButtonClick.Subscribe(
      *this, [this] { GiveRewardsAndRaise(&OnPlayAgainButtonClicked).Forget(); });
  _homeButton->OnButtonClick.Subscribe(
      *this, [this] { GiveRewardsAndRaise(&OnHomeButtonClicked).Forget(); });
  _thumbsUpButton->OnButtonClick.Subscribe(
      *this, [this] { OnThumbsUpButtonClicked.Raise(_thumbsUpImage); });
  _thumbsDownButton->OnButtonClick.Subscribe(
      *this, [this] { OnThumbsDownButtonClicked.Raise(_thumbsDownImage); });
}

void GameOverScreenView::Setup(GameOverScreenData data, Options options) {
  _data = std::move(data);
  _options = std::move(options);
  SetupResult();
  SetupRewards();
  SetupButtons();
  // Hidden and untouchable until AnimateView has finished with the banner.
  _content->SetAlpha(0);
  _content->SetBlocksRaycasts(false);
  _winLose->Setup(*this, _data.WonGame());
}

void GameOverScreenView::SetupResult() {
  const bool won = _data.WonGame();
  if (!won) {
    _background->SetColor(_lossColor);
    // Only a Box has a gradient; any other kind of background gets just the flat loss colour.
    if (auto* box = dynamic_cast<Box*>(_background.Get())) box->SetGradient(_lossGradient);
  }
  _winText->SetActive(won);
  _lossText->SetActive(!won);
  _localPlayer->Setup(_data.AvatarSprite, ScriptLocalization::player_avatar_you(),
                      _data.LocalPlayerScore, won);
  // The opponent's marks are the reverse of the player's. At 120 to 120 only the player is marked,
  // but after a forfeit only the opponent is, whatever the scores.
  _opponent->Setup(_data.OpponentData->AvatarSprite, _data.OpponentData->Name, _data.OpponentScore,
                   !won);
  _stats->Setup(_data.GameOverStats);
  _stats->Object().SetActive(_data.ShouldDisplayStatistics());
}

void GameOverScreenView::SetupRewards() {
  const bool pays = _data.WonGame() && !_data.Rewards.empty();
  // Experience alone is enough to show the container: a lost game with 15 XP shows it without any
  // currency. A reopened screen hides it altogether.
  _rewardsContainer->SetActive(!_data.ReOpen && (pays || _data.XpEarned > 0));
  _experience->SetActive(_data.XpEarned > 0);
  _experienceText->SetText(std::to_string(_data.XpEarned));
  // InstantiateRewardItem switches on just the slots that receive an item.
  for (const auto& slot : _rewardParents) slot->SetActive(false);
}

void GameOverScreenView::SetupButtons() {
  const bool unlocked = _data.UnlockMetaData.Unlocked;
  const bool playAgain = _data.ShouldShowPlayAgain(_options.HasAsyncOpponent);
  _playAgainButton->SetText((_options.HasAsyncOpponent
                                 ? ScriptLocalization::core_play_again_async_rematch
                                 : ScriptLocalization::core_play_again_non_async)());
  _playAgainButton->Object().SetActive(playAgain);
  // While the menu is locked, ShouldShowPlayAgain returns true, so at least one of the two buttons
  // is always there.
  _homeButton->Object().SetActive(unlocked);

  const bool autoRematch = _options.AutoRematch && unlocked && _data.WonLevels > 1;
  _autoRematch->SetActive(autoRematch);
  _autoRematchFill->SetFillAmount(1);
  // The countdown needs Play again as well, so the fill can be visible and stay full.
  _autoRematchPending = autoRematch && playAgain;
}

void GameOverScreenView::StartAutoRematch() {
  // Linear easing makes the fill match the time left: with 12 seconds to run, it stands at 0.75
  // after 3.
  _countdown =
      Tween::Value(*this, 1.0f, 0.0f, _autoRematchFillDuration,
                   [this](float left) { _autoRematchFill->SetFillAmount(left); })
          .With(Ease::Linear)
          .OnComplete(*this, [this] { GiveRewardsAndRaise(&OnPlayAgainTimerExpire).Forget(); });
}

void GameOverScreenView::InstantiateRewardItem(std::size_t slot,
                                               const CurrencyModelAmountPair& reward) {
  // The slot must be below RewardParentsCount, or at() throws; the controller checks this first.
  SceneObject& parent = *_rewardParents.at(slot);
  parent.SetActive(true);
  AnimatableItemView& item = Clone(*_rewardItem, &parent);
  // Until it flies, popups must be able to cover it.
  item.GetComponent<Canvas>()->SetOverrideSorting(false);
  item.SetupHoldingCounter(reward);
  _rewardItems.emplace_back(item);
}

void GameOverScreenView::FadeOutFeedback() {
  _feedback->SetBlocksRaycasts(false);
  Tween::Fade(_feedback, 0, kFeedbackFade);
}

Task<> GameOverScreenView::Show() {
  co_await UIOverlayView::Show();
  // Not awaited, so Show completes without waiting for the banner and the progress bar.
  AnimateView().Forget();
}

// No rematch begins behind the back of a player who is in the shop, or answering a question.
Task<> GameOverScreenView::Suspend() {
  _countdown.SetPaused(true);
  return UIOverlayView::Suspend();
}

Task<> GameOverScreenView::Resume() {
  _countdown.SetPaused(false);
  return UIOverlayView::Resume();
}

Task<> GameOverScreenView::AnimateView() {
  try {
    if (!_data.ReOpen) co_await _winLose->PlayAnimation();
    // The buttons take taps as soon as they show, while the progress still fills.
    Tween::Fade(_content, 1, kContentFade);
    _content->SetBlocksRaycasts(true);
    if (_data.ShouldDisplayMetaProgress())
      co_await _unlockMetaProgress->AnimateProgressBar(_data.UnlockMetaData, _data.WonGame(), this);
  } catch (const OperationCanceled&) {
    // A cancelled opening stops here and never starts the countdown.
    co_return;
  } catch (...) {
    // A failed animation must not trap the player: the content is made visible, and control runs
    // on to enable the buttons and, if it is due, the countdown.
    ReportFailure(std::current_exception(), this);
    _content->SetAlpha(1);
  }
  // Repeated for the case where the banner failed before the first call was reached.
  _content->SetBlocksRaycasts(true);
  // The countdown runs only once the player can see it and answer it.
  if (std::exchange(_autoRematchPending, false) && !_navigating) StartAutoRematch();
}

Task<> GameOverScreenView::HideAnimation() {
  _countdown.Kill();
  // A fade-in still under way would otherwise compete with the fade-out over the same alpha.
  Tween::KillAll(_content);
  Tween::Fade(_content, 0, kContentFade / 2);
  return UIOverlayView::HideAnimation();
}

Task<> GameOverScreenView::GiveRewardsAndRaise(Event<>* event) {
  // The flag is never reset, so a tap during the flights, or a second button, has no effect.
  if (std::exchange(_navigating, true)) co_return;
  _countdown.Kill();
  // The controller may still be making the items; _rewardItems is read only after this wait.
  co_await WaitUntil(_options.HasPredictedRewardResult);
  co_await Delay(kRewardDelay);
  std::vector<Task<>> flights;
  for (const auto& item : _rewardItems) {
    item->GetComponent<Canvas>()->SetOverrideSorting(true);
    flights.push_back(item->AnimateToPosition(true));
  }
  // The flights are gathered first and awaited together, so the event is raised after the last one
  // lands.
  co_await WhenAll(flights);
  event->Raise();
}

}  // namespace tessary
