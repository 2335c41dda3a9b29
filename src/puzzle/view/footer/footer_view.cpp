/*
 * Slides the footer's buttons and the opponent's banner in and out, between an anchored y of 0 and
 * a hidden position. SetButtonsActive records whether the buttons are wanted and gives each its
 * delay; SetButtonActive then starts a slide only where the direction changes. Changes to a
 * button's model run through the same path, so one button can come or go while the others stay.
 * Presses of the home and active-games buttons are passed on as events.
 */
#include "puzzle/view/footer/footer_view.h"

#include <algorithm>
#include <utility>

#include "app/ui/common/active_games_button.h"
#include "platform/engine/animation/clip_player.h"

namespace tessary::puzzle {
namespace {

constexpr Seconds kShowDelay = 0.5s;
constexpr Seconds kDelayPerButton = 0.05s;

Tween SlideTo(SceneObject& object, float y, Seconds duration, Ease ease) {
  constexpr float kOvershoot = 0.25f;
  return Tween::AnchoredMove(object, Axis::Y, y, duration).With(ease, kOvershoot);
}

void PlaceAt(SceneObject& object, float y) {
  RectTransform& transform = object.GetTransform();
  transform.SetAnchoredPosition({transform.AnchoredPosition().x, y});
}

}  // namespace

void FooterView::Awake() {
  // One slide for each button, matched by index. SetButtonsActive loops over the slides, so it
  // moves nothing until they exist.
  _buttonSlides.resize(_buttons.size());
  for (const auto& button : _buttons) {
    PlaceAt(button->Object(), _buttonHiddenPosition);
    // Repeats the last wish, so that a model which has just become visible slides in only if the
    // buttons are up.
    button->OnButtonModelUpdated.Subscribe(*this, [this] { SetButtonsActive(_buttonsVisibility); });
  }
  PlaceAt(*_opponentTurnText, _buttonHiddenPosition);
  _opponentTurnText->SetActive(false);
  if (_asyncButtonsLayout) _asyncButtonsLayout->SetActive(false);
}

void FooterView::Setup(const ButtonModel& endTurn) {
  _endTurnButtonView->Setup(endTurn);
  _homeButton->Clicked.Subscribe(*this, [this] { OnHomeButtonClick.Raise(); });
  if (_asyncActiveGamesButton)
    _asyncActiveGamesButton->Clicked.Subscribe(*this,
                                               [this] { OnAsyncActiveGamesButtonClick.Raise(); });
}

void FooterView::WaitForBot(int seconds, AsyncGamesModel& asyncGames) {
  SetOpponentTurnTextActive(true);
  // Seconds are whole, so this means 3 or more, the same waits for which FooterController opens
  // the short list.
  if (_asyncButtonsLayout) _asyncButtonsLayout->SetActive(seconds > 2);
  if (_asyncActiveGamesButton) _asyncActiveGamesButton->Setup(&asyncGames);
}

void FooterView::SetAlternativeButtonLayout() {
  if (_buttonsLayout) _buttonsLayout->SetAlternativeLayout();
}

void FooterView::EndTurnStarted(PlayerType player) {
  if (player == PlayerType::Local) SetButtonsActive(false);
}

void FooterView::PlayerTurn(PlayerType player, bool restoreStreakShown) {
  // While a streak is on offer the buttons are left alone; FooterController shows them once the
  // offer is hidden.
  if (!restoreStreakShown) SetButtonsActive(player == PlayerType::Local);
  SetOpponentTurnTextActive(player == PlayerType::Opponent);
}

void FooterView::SetButtonsActive(bool active) {
  _buttonsVisibility = active;
  // Three buttons with models start at 0.5, 0.55 and 0.6 seconds when shown, and at 0, 0.05 and
  // 0.1 when hidden.
  Seconds delay = active ? kShowDelay : 0s;
  for (std::size_t i = 0; i < _buttonSlides.size(); ++i) {
    const auto model = _buttons[i]->Model();
    // A button without a model stays where it is and takes no step of the delay; one whose model
    // is not visible still takes its step.
    if (!model) continue;
    SetButtonActive(i, active && model->Visible(), delay);
    delay += kDelayPerButton;
  }
}

bool FooterView::AreButtonsInPlace() const {
  if (!_buttonsVisibility) return false;
  // Only buttons on their way in count. One that slides out because its model was hidden does not
  // hold up a press.
  return std::ranges::none_of(
      _buttonSlides, [](const Slide& slide) { return slide.IsShown && slide.Motion.IsActive(); });
}

void FooterView::SetButtonActive(std::size_t index, bool shown, Seconds delay) {
  Slide& slide = _buttonSlides[index];
  // Every change of a model comes here, and must not restart a slide that is under way.
  if (std::exchange(slide.IsShown, shown) == shown) return;
  SceneObject& button = _buttons[index]->Object();
  // The old slide has to end first, or two would pull at the same y.
  slide.Motion.Kill();
  slide.Motion = shown ? SlideTo(button, 0, 0.45s, Ease::OutBack)
                       : SlideTo(button, _buttonHiddenPosition, 0.25s, Ease::InBack);
  slide.Motion.After(delay);
}

void FooterView::SetOpponentTurnTextActive(bool opponentsTurn) {
  // WaitForBot asks for the banner on each call, and a repeat must not restart its slide.
  if (std::exchange(_bannerSlide.IsShown, opponentsTurn) == opponentsTurn) return;
  SceneObject& banner = *_opponentTurnText;
  // The banner has to be active during both slides, the one out included; the completion below
  // switches it off only after it has left.
  banner.SetActive(true);
  _bannerSlide.Motion.Kill();
  _bannerSlide.Motion = opponentsTurn ? SlideTo(banner, 0, 0.65s, Ease::OutBack).After(0.1s)
                                      : SlideTo(banner, _buttonHiddenPosition, 0.35s, Ease::InBack);
  _bannerSlide.Motion.OnComplete(
      *this, [this, opponentsTurn] { _opponentTurnText->SetActive(opponentsTurn); });
}

void FooterView::AnimateEndTurnButtonAllTilesUsed() {
  // Needs a ClipPlayer on the same object as the end-turn button's view.
  _endTurnButtonView->RequireComponent<ClipPlayer>().Play().Forget();
}

void FooterView::Describe(Fields& f) {
  f("EndTurnButtonView", _endTurnButtonView)("OpponentTurnText", _opponentTurnText);
  f("Buttons", _buttons)("ButtonHiddenPosition", _buttonHiddenPosition);
  f("StreakMultiplierTarget", _streakMultiplierTarget)("StreakBoosterTarget", _streakBoosterTarget);
  f("HintButtonTarget", _hintButtonTarget)("HomeButton", _homeButton);
  f("ButtonsLayout", _buttonsLayout)("AsyncActiveGamesButton", _asyncActiveGamesButton);
  f("AsyncButtonsLayout", _asyncButtonsLayout);
}

}  // namespace tessary::puzzle
