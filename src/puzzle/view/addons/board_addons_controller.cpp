/*
 * Turns the level's settings into a set of add-ons, gives each one a container view on the board,
 * and then relays two streams to them. Power-up uses and confirmed tiles go to the model, while
 * taps are polled on the motor's update and go to the views. The constructor does all the wiring,
 * and its order counts: the containers are built from the add-ons that Init has just chosen.
 */
#include "puzzle/view/addons/board_addons_controller.h"

#include "platform/engine/input/input.h"
#include "platform/engine/ui/events/box_collider.h"
#include "platform/engine/ui/events/event_system.h"
#include "puzzle/view/power_ups/hint_power_up_button_controller.h"
#include "puzzle/view/power_ups/swap_power_up_button_controller.h"

namespace tessary::puzzle {

BoardAddonsController::BoardAddonsController(
    BoardAddons& addons, const BoardAddonsDefinitionSource& source,
    const BoardAddonsSettings& settings, const BoardModel& board, const CoreInput& input,
    CoreMetaProgressionUserStateModel& progression, const IActiveHappenings* happenings,
    BoardAddonsView& view, GameStateController& game, SwapPowerUpButtonController& swap,
    HintPowerUpButtonController& hint, IMotorEventsProvider& motor)
    : _view(view) {
  const auto request = input.GetExternalBoardPropertiesRequest();
  addons.Init(
      ChooseBoardAddons(settings.AddonsForLevel(progression.LevelIndex(), board.BoardSize()),
                        source, request.get(), happenings),
      request.get());

  // The power-up has saved the game before the add-ons hear of it.
  const auto powerUpUsed = [&addons, &game] {
    addons.PowerUpUsed();
    game.Save();
  };
  swap.OnActionPerformed.Subscribe(*this, powerUpUsed);
  hint.OnActionPerformed.Subscribe(*this, powerUpUsed);
  game.OnCorrectTileConfirmedAndAdded.Subscribe(addons, &BoardAddons::CorrectTileConfirmedAndAdded);

  for (const auto& addon : addons.Addons()) {
    auto& container = addon->Definition()
                          .ViewTemplate.Instantiate(&view.Object())
                          .RequireComponent<BoardAddonContainerView>();
    container.Init(*addon, view.GetCamera());
    _boardAddonContainerViews.emplace_back(container);
  }
  motor.OnUpdate.Subscribe(*this, [this] { HandleTouch(); });
}

void BoardAddonsController::HandleTouch() {
  const Input& input = Input::Current();
  // Only the moment the pointer goes down counts, and a hit in the event system takes the tap
  // first, so that one press doesn't work both a control and the add-on behind it.
  if (!_touchable || !input.PointerWentDown() ||
      EventSystem::Current().HitTest(input.PointerPosition())) {
    return;
  }
  const auto hit = RaycastColliders(_view->GetCamera(), input.PointerPosition());
  if (!hit) return;
  BoardAddonView* touched = hit->Collider->GetComponent<BoardAddonView>();
  // Each container hears of the tap, not just the one touched, so a view can also react to a tap
  // that landed elsewhere. A tap that hits no collider has returned by now.
  for (const auto& container : _boardAddonContainerViews) container->OnTouchDown(touched);
}

}  // namespace tessary::puzzle
