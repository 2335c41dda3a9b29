/*
 * Fades in a dark overlay with one clue cut out of it, changes its text once the clue is open, and
 * fades away at the end. ShowStart stores the cell and its container, and LateUpdate places the
 * cutout and the tap icon from them in each frame, so both follow the board when it moves.
 */
#include "puzzle/view/clue_zoom/clue_zoom_tutorial_view.h"

#include "platform/engine/animation/tween.h"
#include "puzzle/view/common/board_projection.h"

namespace tessary::puzzle {

void ClueZoomTutorialView::ShowStart(SceneObject& cells, Cell clue) {
  _cells = cells;
  _clue = clue;
  Object().SetActive(true);
  _group->SetAlpha(0);
  Tween::Fade(_group, 1, 0.25s).After(0.3s);
}

void ClueZoomTutorialView::ShowClose() {
  _tapIconParent->SetActive(false);
  _startText->SetActive(false);
  _closeText->SetActive(true);
  // The zoom darkens the screen itself, and lights the answer.
  Tween::Fade(_background, 0, 0.2s);
}

void ClueZoomTutorialView::Hide() {
  // Stops a fade-in that is still waiting or running, so that it cannot work against the fade-out.
  Tween::KillAll(_group);
  Tween::Fade(_group, 0, 0.2s).OnComplete(*this, [this] { Object().SetActive(false); });
}

void ClueZoomTutorialView::LateUpdate() {
  constexpr float kCutoutRadius = 20;
  // There is nothing to point at before ShowStart has supplied the container.
  if (!_cells) return;
  const Rect clue = CellsIn(Object(), *_cells, _clue, _clue);
  _background->SetCutout(0, {.Bounds = clue, .Radius = kCutoutRadius, .Alpha = 1});
  _tapIconParent->GetTransform().SetLocalPosition(Vec2{clue.Center().x, clue.Min.y});
}

void ClueZoomTutorialView::Describe(Fields& f) {
  f("Group", _group)("Background", _background)("TapIconParent", _tapIconParent);
  f("StartText", _startText)("CloseText", _closeText);
}

}  // namespace tessary::puzzle
