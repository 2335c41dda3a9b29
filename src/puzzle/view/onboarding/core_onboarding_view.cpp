/*
 * Opens a hole in the tutorial overlay over the whole board or over a rectangle of its cells. Both
 * calls go through `CutOutCells`, which measures the cells against the root and fades the
 * overlay's `Cutout1`. The board size given to `Setup` must be there before `SetBoardActive`,
 * which uses it as the size of the hole.
 */
#include "puzzle/view/onboarding/core_onboarding_view.h"

#include <utility>

#include "puzzle/view/common/board_projection.h"

namespace tessary::puzzle {

void CoreOnboardingView::Setup(glm::ivec2 boardSize) {
  _boardSize = boardSize;
  Setup();
}

void CoreOnboardingView::SetBoardActive(bool active, float radius, float padding,
                                        std::function<void()> onComplete) {
  // Without a valid overlay there is no fade to wait for, and `onComplete` is not called.
  if (!IsOverlayValid("SetBoardActive")) return;
  const Tween fade = CutOutCells(active, {}, _boardSize, radius, padding);
  if (onComplete) fade.OnComplete(*this, std::move(onComplete));
}

void CoreOnboardingView::SetTilesActive(bool active, Cell tilesPosition, glm::ivec2 tilesSize,
                                        float radius, float padding) {
  if (IsOverlayValid("SetTilesActive"))
    CutOutCells(active, tilesPosition, tilesSize, radius, padding);
}

Tween CoreOnboardingView::CutOutCells(bool active, Cell first, glm::ivec2 size, float radius,
                                      float padding) {
  const Rect root = _root->LocalRect();
  // The last cell is inclusive, hence the minus one: from cell (2, 3), a size of (4, 1) ends at
  // (5, 3).
  const Rect hole = CellsIn(_root->Object(), *_cells, first, first + size - 1);
  // Both axes are divided by the root's height, so a square stays square. In a root 1000 wide and
  // 2000 high centred on 0, a 600 by 600 hole at (200, -400) gets the centre (0.6, 0.3) and the
  // half size (0.15, 0.15).
  return _overlay->SetCutoutProperties(
      CutoutIndex::Cutout1, active, 0.5f + (hole.Center() - root.Center()) / root.Height(),
      0.5f * hole.Size() / root.Height(), radius, padding, kCutoutFadeTime);
}

RectTransform* CoreOnboardingView::GetRectTransform(std::string_view rectTransformType) {
  // The map's default ordering cannot look up a `string_view`, so a string is made. An unknown
  // name gives null.
  const auto found = _targets.find(std::string(rectTransformType));
  return found == _targets.end() ? nullptr : &*found->second;
}

void CoreOnboardingView::Describe(Fields& f) {
  OnboardingView::Describe(f);
  f("Cells", _cells)("Targets", _targets);
}

}  // namespace tessary::puzzle
