// Darkens all but the board, and asks which clue is wrong. Taps reach the board through it.
#pragma once

#include "app/ui/common/ui_overlay_view.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/cutout_overlay.h"
#include "puzzle/model/board/cell.h"

namespace tessary::puzzle {

class ReportCoreView final : public UIOverlayView {
 public:
  // `cells` is the board's container.
  void Setup(SceneObject& cells, glm::ivec2 boardSize);

  Event<> OnReportOtherClicked;

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void LateUpdate() override;
  Task<> ShowAnimation() override;
  Task<> HideAnimation() override;

  Handle<UIButton> _reportOtherButton;
  Handle<CanvasGroup> _group;
  Handle<CutoutOverlay> _shade;
  Handle<SceneObject> _cells;
  glm::ivec2 _boardSize{};
};

}  // namespace tessary::puzzle
