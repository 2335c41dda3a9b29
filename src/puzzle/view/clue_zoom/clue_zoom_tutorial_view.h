// Darkens all but one clue and asks for a tap on it, then for another to close the zoom.
#pragma once

#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/cutout_overlay.h"
#include "puzzle/model/board/cell.h"

namespace tessary::puzzle {

class ClueZoomTutorialView final : public Component {
 public:
  // `cells` is the board's container.
  void ShowStart(SceneObject& cells, Cell clue);
  void ShowClose();
  void Hide();

  void Describe(Fields& f) override;

 private:
  void LateUpdate() override;

  Handle<CanvasGroup> _group;
  Handle<CutoutOverlay> _background;
  Handle<SceneObject> _tapIconParent;
  Handle<SceneObject> _startText;
  Handle<SceneObject> _closeText;
  Handle<SceneObject> _cells;
  Cell _clue{};
};

}  // namespace tessary::puzzle
