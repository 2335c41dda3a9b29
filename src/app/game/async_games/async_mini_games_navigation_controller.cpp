/*
 * Slides the short list of games up and down over the puzzle, and settles on each showing whether
 * a character greets the player. The view raises OnShow and OnHide as its slides begin; the
 * controller, subscribed in ViewWillShow, answers by bringing the character in or sending it off.
 * What was settled on OnShow is kept in _isAnimatingCharacter for the OnHide that follows, because
 * asking again would count one more opening. That count is kept in Preferences, not in the
 * controller.
 */
#include "app/game/async_games/async_mini_games_navigation_controller.h"

#include "app/meta/async_games/async_game_start_point.h"
#include "app/meta/async_games/async_games_config.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/core/files/preferences.h"
#include "platform/core/random/random.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/terms/terms.h"
#include "puzzle/model/contract/core_input.h"

namespace tessary {
namespace {

void PlaceAtY(SceneObject& object, float y) {
  RectTransform& transform = object.GetTransform();
  transform.SetAnchoredPosition({0, y});
}

}  // namespace

void AsyncGamesMiniView::Awake() {
  AsyncGamesViewBase::Awake();
  // The sheet starts out of sight, where the first slide begins: a sheet 800 high stands at -1200.
  PlaceAtY(*_sheet, HiddenY());
  if (_outsideClickZone)
    _outsideClickZone->OnButtonClick.Subscribe(*this, &AsyncGamesMiniView::ClosePressed);
}

Task<> AsyncGamesMiniView::ShowAnimation() {
  ScrollListNavigationView<AsyncGameCellPtr>::ShowAnimation().Forget();
  OnShow.Raise();
  // The slide is not awaited, so this task ends while the sheet still moves; HideAnimation does
  // wait for its own.
  Tween::AnchoredMove(*_sheet, Axis::Y, kShownY, kSlideDuration);
  co_return;
}

Task<> AsyncGamesMiniView::HideAnimation() {
  // Raised before the slide, so that the character leaves while the sheet goes down.
  OnHide.Raise();
  // Set before the tween starts, since the wait below ends as soon as it is false.
  _animating = true;
  Tween::AnchoredMove(*_sheet, Axis::Y, HiddenY(), kSlideDuration).OnComplete(*this, [this] {
    _animating = false;
  });
  co_await WaitUntil([this] { return !_animating; });
}

void AsyncGamesMiniView::OnDisable() {
  Tween::KillAll(*_sheet);
  PlaceAtY(*_sheet, HiddenY());
  // A killed tween may never report its end, so the flag is cleared here as well; a HideAnimation
  // cut short would otherwise keep waiting.
  _animating = false;
}

void AsyncGamesMiniView::OnDestroy() {
  if (_outsideClickZone) _outsideClickZone->OnButtonClick.Unsubscribe(*this);
  AsyncGamesViewBase::OnDestroy();
}

void AsyncGamesMiniView::AnimateCharacterEntry(const std::string& message) {
  // The text goes in before the animator is switched on, so that the character does not come in
  // with its previous message.
  if (_messageText) _messageText->SetText(message);
  EnableCharacterAnimator(true);
}

void AsyncGamesMiniView::EnableCharacterAnimator(bool enabled) {
  // The character is optional in the view: without an animator, entry, exit and hiding do nothing
  // to it.
  if (!_messageAnimator) return;
  _messageAnimator->Object().SetActive(enabled);
  _messageAnimator->SetEnabled(enabled);
}

void AsyncGamesMiniView::AnimateCharacterExit() {
  // A hidden character has nothing to leave, so the trigger is set only on a running animator.
  if (_messageAnimator && _messageAnimator->IsActiveAndEnabled())
    _messageAnimator->SetTrigger("Exit");
}

void AsyncGamesMiniView::Describe(Fields& f) {
  AsyncGamesViewBase::Describe(f);
  f("Sheet", _sheet)("OutsideClickZone", _outsideClickZone)("MessageAnimator", _messageAnimator);
  f("MessageText", _messageText);
}

// The base keeps its model private, so this class holds a reference of its own to count the
// playable games.
AsyncMiniGamesNavigationController::AsyncMiniGamesNavigationController(
    UIFlowController& flow, device::AudioCenterController& audio, AsyncGamesModel& model,
    AsyncGamesConfig& config, CoreMetaProgressionUserStateModel& userstateModel,
    TopBarModel& topBarModel, RemoveGameConfirmationViewController& removeConfirmation,
    AsyncGamesScheduler& scheduler, IAsyncGameTracking& tracking,
    TessaryQuestObjectiveTrackerSystem& objectiveTracker, IMotorEventsProvider& motorEvents,
    const puzzle::CoreInput& coreInput)
    : AsyncGamesNavigationLayerControllerBase(flow, audio, model, topBarModel, removeConfirmation,
                                              scheduler, tracking, objectiveTracker, motorEvents,
                                              coreInput),
      _model(model),
      _config(config),
      _userstateModel(userstateModel) {}

// The same wherever the puzzle shows it.
const char* AsyncMiniGamesNavigationController::GetStartPointNew() const {
  return AsyncGameStartPoint::NewMiniGamesListGameView;
}

const char* AsyncMiniGamesNavigationController::GetStartPointRematch() const {
  return AsyncGameStartPoint::RematchMiniGamesListGameView;
}

const char* AsyncMiniGamesNavigationController::GetStartPointChallengedRandom() const {
  return AsyncGameStartPoint::ChallengedRandomMiniGamesListGameView;
}

const char* AsyncMiniGamesNavigationController::GetStartPointChallengedRematch() const {
  return AsyncGameStartPoint::ChallengedRematchMiniGamesListGameView;
}

// Null when there is no valid view or when it is of another type, so callers have to check each
// time.
AsyncGamesMiniView* AsyncMiniGamesNavigationController::GetAsyncGamesMiniView() {
  if (!IsViewValid()) return nullptr;
  return dynamic_cast<AsyncGamesMiniView*>(&View<AsyncGamesViewBase>());
}

void AsyncMiniGamesNavigationController::ViewWillShow() {
  // The base goes first; the subscriptions must then be in place before the view raises OnShow, or
  // this opening is neither counted nor greeted.
  AsyncGamesNavigationLayerControllerBase::ViewWillShow();
  AsyncGamesMiniView* view = GetAsyncGamesMiniView();
  if (!view) {
    CDebug::LogError("AsyncGamesMiniView is null during initialization.");
    return;
  }
  view->OnShow.Subscribe(*this, &AsyncMiniGamesNavigationController::HandleCharacterAnimationEntry);
  view->OnHide.Subscribe(*this, &AsyncMiniGamesNavigationController::HandleCharacterAnimationExit);
}

void AsyncMiniGamesNavigationController::HandleCharacterAnimationEntry() {
  AsyncGamesMiniView* view = GetAsyncGamesMiniView();
  if (!view) return;
  // The bot of the game in play is off on a break.
  const AsyncGamePtr playing = GetCurrentPlayingGame();
  const bool offline = playing && playing->IsOnLunch();
  // Asked just once for each OnShow, since the call itself moves the stored count on.
  _isAnimatingCharacter = ShouldShowCharacterAnimation(offline);
  if (_isAnimatingCharacter) {
    ShowCharacterEntry(*view, offline);
  } else {
    // The animator may still be active from an earlier showing, so it is switched off explicitly.
    view->HideCharacter();
  }
}

void AsyncMiniGamesNavigationController::ShowCharacterEntry(AsyncGamesMiniView& view,
                                                            bool offline) const {
  view.AnimateCharacterEntry(GetCharacterAnimationMessage(offline));
}

void AsyncMiniGamesNavigationController::HandleCharacterAnimationExit() {
  if (!_isAnimatingCharacter) return;
  if (AsyncGamesMiniView* view = GetAsyncGamesMiniView()) view->AnimateCharacterExit();
}

const CharacterAnimationData& AsyncMiniGamesNavigationController::Data(bool offline) const {
  const AsyncGamesData& settings = _config.Settings();
  return offline ? settings.CharacterAnimationOfflineData : settings.CharacterAnimationThinkingData;
}

// Walks the steps from the last to the first and takes the first one already reached, so they must
// be listed by rising ShowFromWonLevels. With steps from 0 at frequency 2 and from 10 at frequency
// 5, 12 won levels give 5 and 4 give 2. Below the first step the result is 0, which holds no
// opening back.
int AsyncMiniGamesNavigationController::GetCurrencyFrequencyValue(
    const CharacterAnimationData& data) const {
  const int wonLevels = _userstateModel.WonLevels();
  for (auto step = data.ShowBasedOnFrequency.rbegin(); step != data.ShowBasedOnFrequency.rend();
       ++step) {
    if (step->ShowFromWonLevels <= wonLevels) return step->Frequency;
  }
  return 0;
}

bool AsyncMiniGamesNavigationController::ShouldShowCharacterAnimation(bool offline) {
  const CharacterAnimationData& data = Data(offline);
  if (!data.Enabled) return false;
  Preferences& preferences = Preferences::Shared();
  const int frequency = GetCurrencyFrequencyValue(data);
  // Without a stored count the frequency itself stands in, so the first opening is already due.
  // With frequency 3 it counts 4 and may greet; after the reset the next ones count 1, 2 and 3,
  // and the third greets again.
  const int attempts = preferences.GetInt(MessagingAttemptsKey, frequency) + 1;
  // Saved ahead of the limits below, so openings they turn down count too. Offline and thinking
  // greetings share this one count.
  preferences.SetInt(MessagingAttemptsKey, attempts);

  if (_model.GetPlayableGamesCount() >= data.ShowUntilPlayableGamesCount) return false;
  // A negative limit means no limit. With a limit of 10, the player is greeted at 9 won levels and
  // no longer at 10.
  if (data.ShowAnimationUntilWonLevels >= 0 &&
      _userstateModel.WonLevels() >= data.ShowAnimationUntilWonLevels)
    return false;
  if (attempts < frequency) return false;
  preferences.SetInt(MessagingAttemptsKey, 0);
  return true;
}

std::string AsyncMiniGamesNavigationController::GetCharacterAnimationMessage(bool offline) const {
  const CharacterAnimationData& data = Data(offline);
  const std::vector<std::string>& texts = data.Messages;
  const std::vector<std::string>& keys = data.MessageKeys;
  if (texts.empty() && keys.empty()) {
    CDebug::LogError("No messages or message keys available for character animation.");
    return {};
  }
  // Keys take precedence: when there are any, the draw runs over them alone, and texts beyond
  // their number are not drawn.
  const int count = static_cast<int>(keys.empty() ? texts.size() : keys.size());
  // The shared source, so that a seeded run says the same.
  const int index = Random::Shared().Range(0, count);
  if (index < static_cast<int>(keys.size())) {
    const std::string* text = Terms::Current().Find(keys[index]);
    // A term that is missing or empty falls through to the plain text at the same index, so both
    // lists should be kept in the same order.
    if (text && !text->empty()) return *text;
  }
  if (index < static_cast<int>(texts.size())) return texts[index];
  CDebug::LogError("No valid character animation message found at index " + std::to_string(index));
  return {};
}

}  // namespace tessary
