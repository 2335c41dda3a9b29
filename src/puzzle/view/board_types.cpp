/*
 * Adds the component and asset types of the puzzle's board, rack and input to the registry it is
 * given, in one call and in groups by subject. Add takes the types as template arguments, so their
 * declarations come together here; a type added to a group needs its header too, directly or
 * through another.
 */
#include "puzzle/view/board_types.h"

#include "puzzle/view/addons/clue_block_views.h"
#include "puzzle/view/addons/letter_block_views.h"
#include "puzzle/view/boosters/booster_trail.h"
#include "puzzle/view/common/canvas_swap.h"
#include "puzzle/view/common/custom_activate.h"
#include "puzzle/view/common/layout_max_size.h"
#include "puzzle/view/common/sprite_effects.h"
#include "puzzle/view/common/ui_to_3d.h"
#include "puzzle/view/drag/grid_drop_target.h"
#include "puzzle/view/drag/reorderable_horizontal_drop_target.h"
#include "puzzle/view/drag/tile_effects.h"
#include "puzzle/view/sub_views/audio_config.h"
#include "puzzle/view/sub_views/board_tile_highlight.h"
#include "puzzle/view/sub_views/sub_view_factory.h"
#include "puzzle/view/zoom/zoom_gestures.h"

namespace tessary::puzzle {

void RegisterBoardTypes(TypeRegistry& types) {
  types.Add<CoreMetaConfig, Palette>();
  // SetLossyScale works with BoosterTrail of a later group, which looks for one on its own object
  // when a flight starts.
  types.Add<Cameras, UiTo3D, CoordinatePlacer, SetLossyScale, ScreenFit, SpriteScreenFit,
            CustomSpriteEffect, CanvasSwap, LayoutMaxSize, CustomActivatorScaleAnimation>();
  types.Add<DraggableItem, DraggingEffect, HeightEffect, GridDropTarget,
            ReorderableHorizontalDropTarget>();
  types.Add<InputLock, PanAndZoomInput, Pan2D, Zoom2D, PinchZoom2D, DoubleTapToZoom2D>();
  types.Add<SubViewsSource, AudioConfig, BoardAnimationsSettings, BoardTileBackgroundMap>();
  types.Add<BoardTileViewBackground, BoardBackgroundTileView, BoardTileCluesView,
            BoardTileLetterView, BoardTileMultiplierView, BoardTileHighlight, DeckTileView>();
  // BoosterTrail is the component that BoosterEffects requests from the asset catalog by name.
  types.Add<ScoreNumberView, ScoreEffectView, StreakClearedScoreView, BoardTileStreakScoreView,
            ClearTextAnimator, BoosterTrail>();
  types.Add<BoardAddonsView, BoardAddonContainerViewClueBlock, BoardAddonViewClueBlock,
            BoardAddonContainerViewLetterBlocks, BoardAddonViewLetterBlock>();
}

}  // namespace tessary::puzzle
