// The board in the scene: the containers of its cell views, its drop target, its zoom lock and its
// two banners. One cell is one unit of the containers' space.
#pragma once

#include <string_view>
#include <vector>

#include "app/shell/game/core_meta_config.h"
#include "app/ui/components/color_tint_apply.h"
#include "device/audio/audio_data.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"
#include "puzzle/model/board/board_model.h"
#include "puzzle/view/common/size.h"
#include "puzzle/view/drag/grid_drop_target.h"
#include "puzzle/view/zoom/input_lock.h"

namespace tessary::puzzle {

class BoardView final : public Component {
 public:
  void Setup(const BoardModel& board, IDropTargetResolver& resolver);
  // Shows the category and the theme of a board that has them, in the colours of the location.
  void InitCategory(const BoardModel& board);

  void AddTile(SceneObject& tile, Cell cell);
  // Corner 0 is the upper right quarter of the cell; the others follow clockwise.
  void AddBackgroundTile(SceneObject& quarter, Cell cell, int corner);
  void SetZoomLocked(bool locked, std::string_view lockedBy, bool shouldZoomOut,
                     bool shouldZoomOutInstant);

  // Plays the banner, or only removes it. Either way it is gone afterwards.
  Task<> SetStarterLettersState(bool active);
  Seconds GetStarterLettersAddLettersDelay() const { return _starterLettersDelay; }
  const device::Sound& StarterLettersAudio() const { return _starterLettersAudio; }

  ItemDropTarget& DropTarget() const { return *_gridDropTarget; }
  SceneObject& TilesContainer() const { return *_tilesContainer; }
  void Describe(Fields& f) override;

 private:
  std::vector<Handle<ISize>> _boardComponents;
  Handle<GridDropTarget> _gridDropTarget;
  Handle<InputLock> _zoomLock;
  Handle<SceneObject> _tilesBackgroundContainer;
  Handle<SceneObject> _tilesContainer;

  Handle<SceneObject> _categoryAndTheme;
  Handle<Text> _categoryText;
  Handle<Text> _themeText;
  Handle<Image> _categoryIcon;
  Handle<Image> _categoryAndThemeBackground;
  Handle<ColorTintApply> _categoryColor;
  std::shared_ptr<CoreMetaConfig> _coreMetaConfig;

  Handle<SceneObject> _starterLetters;
  Handle<ClipPlayer> _starterLettersAnimation;
  Handle<Image> _starterLettersBG;
  Seconds _starterLettersDelay = 0.6s;
  Seconds _starterLettersFadeOutDelay = 1.2s;
  device::Sound _starterLettersAudio;
};

}  // namespace tessary::puzzle
