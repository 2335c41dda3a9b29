/*
 * Enters the puzzle's components and assets in the type registry with a single call, so that asset
 * files can name them. Types of the board and the HUD are added by their own functions, called at
 * the end.
 */
#include "puzzle/view/puzzle_types.h"

#include "platform/engine/assets/type_registry.h"
#include "puzzle/model/addons/board_addon_definition.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/board_types.h"
#include "puzzle/view/boosters/booster_view.h"
#include "puzzle/view/hud_types.h"
#include "puzzle/view/rack/deck_view.h"
#include "puzzle/view/scope/aspect_ratio_calculator.h"
#include "puzzle/view/scope/core_scope.h"
#include "puzzle/view/streak/restore_streak_view.h"
#include "puzzle/view/streak/streak_view_local.h"
#include "puzzle/view/turn/end_turn_view.h"

namespace tessary::puzzle {

// A new type that asset files name needs an entry here or in one of the two functions called
// below.
void RegisterPuzzleTypes(TypeRegistry& types) {
  types.Add<StreakViewLocal, StreakBarItemView, RestoreStreakView>();
  types.Add<BoosterDefinitionSource, BoosterView, BoosterIntroView>();
  types.Add<CoreScope, AspectRatioCalculator, BoardAddonsDefinitionSource>();
  types.Add<EndTurnView, EndTurnSubView>();
  types.Add<BoardView, DeckView>();
  RegisterBoardTypes(types);
  RegisterHudTypes(types);
}

}  // namespace tessary::puzzle
