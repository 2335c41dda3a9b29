/*
 * Shades the screen around a window that follows the board, once Setup has given it the cells and
 * the board size, and fades along with the overlay's own show and hide animations.
 */
#include "puzzle/view/report/report_core_view.h"

#include "puzzle/view/common/board_projection.h"

namespace tessary::puzzle {
namespace {

constexpr Seconds kFade = 0.25s;
constexpr float kCutoutRadius = 24;

}  // namespace

void ReportCoreView::Awake() {
  UIOverlayView::Awake();
  _reportOtherButton->OnButtonClick.Subscribe(*this, [this] { OnReportOtherClicked.Raise(); });
}

void ReportCoreView::Setup(SceneObject& cells, glm::ivec2 boardSize) {
  _cells = cells;
  _boardSize = boardSize;
}

void ReportCoreView::LateUpdate() {
  if (!_cells) return;
  // Both corners are cells of the board, hence the minus one: a 9 by 9 board runs from (0, 0) to
  // (8, 8).
  const Rect board = CellsIn(_shade->Object(), *_cells, {}, _boardSize - 1);
  _shade->SetCutout(0, {.Bounds = board, .Radius = kCutoutRadius, .Alpha = 1});
}

Task<> ReportCoreView::ShowAnimation() {
  Tween::Fade(_group, 1, kFade);
  return UIOverlayView::ShowAnimation();
}

Task<> ReportCoreView::HideAnimation() {
  // Stops a fade-in that is still running, which would otherwise pull the group back towards 1.
  Tween::KillAll(_group);
  Tween::Fade(_group, 0, kFade);
  return UIOverlayView::HideAnimation();
}

void ReportCoreView::Describe(Fields& f) {
  UIOverlayView::Describe(f);
  f("ReportOtherButton", _reportOtherButton)("Group", _group)("Shade", _shade);
}

}  // namespace tessary::puzzle
