// Chooses the game's add-ons, puts their views on the board, and passes the game's events and the
// player's taps on to them.
#pragma once

#include <vector>

#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "foundation/motor/motor_events_provider.h"
#include "puzzle/model/addons/board_addons.h"
#include "puzzle/model/game/game_state_controller.h"
#include "puzzle/view/addons/board_addon_view.h"

namespace tessary::puzzle {

class HintPowerUpButtonController;
class SwapPowerUpButtonController;

class BoardAddonsController final : public Owner {
 public:
  BoardAddonsController(BoardAddons& addons, const BoardAddonsDefinitionSource& source,
                        const BoardAddonsSettings& settings, const BoardModel& board,
                        const CoreInput& input, CoreMetaProgressionUserStateModel& progression,
                        const IActiveHappenings* happenings, BoardAddonsView& view,
                        GameStateController& game, SwapPowerUpButtonController& swap,
                        HintPowerUpButtonController& hint, IMotorEventsProvider& motor);

  // While an add-on's introduction speaks, a tap on an add-on only moves the introduction on: its
  // tooltip would repeat what the introduction says.
  void SetTouchable(bool touchable) { _touchable = touchable; }

 private:
  void HandleTouch();

  Handle<BoardAddonsView> _view;
  std::vector<Handle<BoardAddonContainerView>> _boardAddonContainerViews;
  bool _touchable = true;
};

}  // namespace tessary::puzzle
