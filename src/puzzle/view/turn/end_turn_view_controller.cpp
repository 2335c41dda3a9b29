/*
 * Ask turns the flags into a list of steps and shows the popup once for each, waiting in AddToFlow
 * until it is over. The view's events lead to CloseWith, which stores the answer in _result before
 * it closes the popup, and Ask reads it when the wait ends. EndTurn leads on to the next step;
 * another answer ends the questions. The steps share the state fields, so these are set again
 * before each showing.
 */
#include "puzzle/view/turn/end_turn_view_controller.h"

#include "platform/core/async/main_loop.h"

#include "puzzle/view/power_ups/hint_power_up_button_controller.h"
#include "puzzle/view/power_ups/swap_power_up_button_controller.h"
#include "puzzle/view/turn/end_turn_view.h"

namespace tessary::puzzle {
namespace {

// The second step opens where the first one was, with its buttons in the same places: presses are
// taken only once it has stood in view for longer than a double click lasts.
constexpr Seconds kFollowingStepGuard = 0.5s;

}  // namespace

EndTurnViewController::EndTurnViewController(UIFlowController& flow,
                                             device::AudioCenterController& audio,
                                             SwapPowerUpButtonController& swap,
                                             HintPowerUpButtonController& hint,
                                             DeckController& deck, GemPayments& gems,
                                             const CoreGameConfig& config)
    : NavigationLayerController(flow, audio),
      _swap(swap),
      _hint(hint),
      _deck(deck),
      _gems(gems),
      _config(config) {}

Task<EndTurnViewResult> EndTurnViewController::Ask(EndTurnViewData data) {
  // With all three flags set the steps are TilesRemaining and LoseStreak, and the misplaced tiles
  // go unmentioned. With none set the list stays empty, and the answer is EndTurn without a popup.
  std::vector<State> steps;
  if (data.ShowTilesUnused) steps.push_back(State::TilesRemaining);
  if (data.ShowLoseStreakPopup) {
    steps.push_back(State::LoseStreak);
  } else if (data.ShowTilesMisplaced) {
    steps.push_back(State::WrongLetters);
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    _state = steps[i];
    _followsAStep = i > 0;
    _shownAt.reset();
    _result.reset();
    co_await AddToFlow();
    // No result means that the popup closed without a choice made in it, which counts as Close.
    if (_result != EndTurnViewResult::EndTurn) co_return _result.value_or(EndTurnViewResult::Close);
  }
  co_return EndTurnViewResult::EndTurn;
}

void EndTurnViewController::ViewWillShow() {
  auto& view = View<EndTurnView>();
  switch (_state) {
    case State::TilesRemaining:
      _hint.InitButtonView(view.SetLayoutTilesRemaining());
      break;
    case State::LoseStreak:
      _swap.InitButtonView(view.SetLayoutLoseStreak());
      break;
    case State::WrongLetters:
      view.SetLayoutWrongTiles(_config.UndoPowerUpPrice);
      break;
  }
  view.OnEndTurn.Subscribe(*this, [this] {
    if (!IsTooEarly()) CloseWith(EndTurnViewResult::EndTurn);
  });
  view.OnPowerUpButtonClicked.Subscribe(*this, &EndTurnViewController::OnPowerUpButtonClicked);
}

void EndTurnViewController::ViewShown() { _shownAt = MainLoop::Current().Time(); }

// If a second step was fully shown at 10.0 s, presses before 10.5 s are dropped, as are those made
// while it was coming in. The first step takes presses at once.
bool EndTurnViewController::IsTooEarly() const {
  return _followsAStep &&
         (!_shownAt || MainLoop::Current().Time() < *_shownAt + kFollowingStepGuard);
}

void EndTurnViewController::OnPowerUpButtonClicked() {
  if (_result || IsTooEarly()) return;
  // The hint and swap buttons were handed to their own controllers in ViewWillShow, so here a
  // press on them only closes the popup.
  if (_state == State::WrongLetters) {
    const TransactionTrackingData undo{.EconomyEngagementReason = "Undo",
                                       .AdditionalReceivedUnits = {{"Undo", 1}}};
    // A failed payment opens the shop and leaves _result empty, so the warning stays and the undo
    // can be pressed again. The tiles are sent back only after the payment has gone through, and
    // the popup does not wait for them.
    if (!_gems.TryPay(_config.UndoPowerUpPrice, undo)) return _gems.OpenShop().Forget();
    _deck.ReturnMisplacedTilesToDeck(0.8s).Forget();
  }
  CloseWith(EndTurnViewResult::UsedPowerUp);
}

// Forced, because a power-up that cannot be paid has put the shop on top.
void EndTurnViewController::CloseWith(EndTurnViewResult result) {
  if (_result) return;
  _result = result;
  ForceCloseView();
}

}  // namespace tessary::puzzle
