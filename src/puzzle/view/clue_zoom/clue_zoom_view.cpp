/*
 * Flies a copy of a clue from its place on the board to the middle of its container's parent,
 * enlarged, and back again. SetState decides between Show and Hide. Show stores the clue's cell
 * and the board's container, and Hide and LateUpdate work from these, not from the clue view. The
 * object stays active until the closing animation ends, and SetState reads that as a zoom still on
 * its way out. LateUpdate keeps highlights and cutouts on the board's cells in the meantime.
 */
#include "puzzle/view/clue_zoom/clue_zoom_view.h"

#include <glm/common.hpp>

#include "platform/engine/ui/events/box_collider.h"
#include "puzzle/view/common/board_projection.h"
#include "puzzle/view/sub_views/board_tile_clues_view.h"
#include "puzzle/view/sub_views/board_tile_highlight.h"
#include "tracking/events/tracking_api.h"

namespace tessary::puzzle {
namespace {

constexpr float kZoom = 3;
constexpr float kDimAlpha = 0.6f;
constexpr Seconds kFade = 0.1s;
constexpr float kCutoutRadius = 20;

}  // namespace

bool ClueZoomView::SetState(BoardTileCluesView* clue, const LetterCells& letters) {
  if (_currentClueView) {
    Hide();
    return false;
  }
  _currentClueView = clue;
  // Still active here means that the last zoom is shrinking; the clue was stored above so that the
  // next press takes the closing branch.
  if (!clue || Object().IsActiveSelf()) return false;
  Show(*clue, letters);
  return true;
}

void ClueZoomView::Show(BoardTileCluesView& clue, const LetterCells& letters) {
  KillTweens();
  Object().SetActive(true);
  _cells = clue.Object().Parent();
  _clueCell = clue.GetCoords();
  CopyClue(clue);
  SetHighlights(letters);

  // The container starts exactly over the clue on the board, and the tweens carry it from there to
  // scale 3 at its parent's origin.
  MatchOnScreen(*_clueContainer, clue.Object());
  Tween::Scale(_clueContainer, kZoom, _showDuration)
      .With(_showEase, _easeOvershootOrAmplitude, _easePeriod);
  Tween::LocalMove(_clueContainer, Vec2{0}, _showDuration).With(_showEase);
  for (Graphic* shade : {static_cast<Graphic*>(&*_background), &*_shadow}) {
    shade->SetAlpha(0);
    // The shades stay clear for 0.1 s and then take another 0.1 s to reach 0.6.
    Tween::Fade(shade, kDimAlpha, kFade).After(kFade);
  }
  tracking::TrackingApi::Trackgui_interaction(
      {.GuiElement = "zoom_clue", .GuiScreen = "Game", .GuiValue = "clicked"});
}

// Also from a zoom that is closing already: it goes on shrinking towards the clue it shows.
void ClueZoomView::Hide() {
  _currentClueView = {};
  KillTweens();
  Tween::Fade(_background, 0, kFade);
  Tween::Fade(_shadow, 0, kFade);
  for (const auto& highlight : _currentClueLetterHighlights) highlight->FadeOut(kFade, {});

  // The way back ends at the cell's present place, which may have changed since the zoom opened if
  // the board was moved.
  const Rect home = CellsIn(*_clueContainer->Parent(), *_cells, _clueCell, _clueCell);
  Tween::LocalMove(_clueContainer, home.Center(), _hideDuration).With(_hideEase);
  Tween::Scale(_clueContainer, home.Size(), _hideDuration)
      .With(_hideEase)
      .OnComplete(*this, [this] {
        // The copy and the highlights must last until the container has shrunk, so they are
        // removed on completion. Only then does the object go inactive, which lets SetState open a
        // zoom again.
        _clueParent->DestroyChildren();
        ClearHighlights();
        Object().SetActive(false);
      });
}

void ClueZoomView::CopyClue(const BoardTileCluesView& clue) {
  _clueParent->DestroyChildren();
  SceneObject& copy = clue.Object().Clone(&*_clueParent);
  // Neutral position and scale leave the container's transform alone to place the copy.
  copy.GetTransform().SetLocalPosition(Vec3{0});
  copy.GetTransform().SetLocalScale(1);
  copy.SetLayerRecursively(Object().Layer());
  // Without its collider the copy cannot be hit as if it were a clue on the board.
  if (auto* collider = copy.GetComponent<BoxCollider>()) collider->Destroy();
}

void ClueZoomView::SetHighlights(const LetterCells& letters) {
  ClearHighlights();
  // Both ends start at the clue itself, so a missing answer lights just the clue's cell.
  _answerEnds = {_clueCell, _clueCell};
  for (const BoardTileLetter* letter : letters) {
    // Letters in the clue's row belong to the across answer, the others to the down answer. Each
    // letter overwrites the one before: for a clue at (0, 3), the letters (1, 3) and (2, 3) leave
    // (2, 3) as the across end. The result therefore depends on the order of the letters.
    _answerEnds[letter->Coordinate.y == _clueCell.y ? 0 : 1] = letter->Coordinate;
    BoardTileHighlight& highlight = Clone(*_clueLetterHighlight, &*_highlightContainer);
    highlight.AddHighlightAtPosition(letter->Coordinate, *_highlightContainer);
    highlight.Object().SetLayerRecursively(Object().Layer());
    highlight.FadeIn(1, kFade, kFade);
    _currentClueLetterHighlights.emplace_back(highlight);
  }
}

void ClueZoomView::ClearHighlights() {
  _highlightContainer->DestroyChildren();
  _currentClueLetterHighlights.clear();
}

void ClueZoomView::LateUpdate() {
  if (!_cells) return;
  MatchOnScreen(*_highlightContainer, *_cells);
  int index = 0;
  for (const Cell end : _answerEnds) {
    // An end may lie below the clue in y, so the corners are sorted: clue (0, 3) and end (0, 1)
    // give low (0, 1) and high (0, 3).
    const Rect answer =
        CellsIn(_background->Object(), *_cells, glm::min(_clueCell, end), glm::max(_clueCell, end));
    _background->SetCutout(index++, {.Bounds = answer, .Radius = kCutoutRadius, .Alpha = 1});
  }
}

void ClueZoomView::KillTweens() {
  Tween::KillAll(_background);
  Tween::KillAll(_shadow);
  Tween::KillAll(_clueContainer);
}

void ClueZoomView::Describe(Fields& f) {
  f("ClueParent", _clueParent)("ClueContainer", _clueContainer);
  f("HighlightContainer", _highlightContainer)("ClueLetterHighlight", _clueLetterHighlight);
  f("Background", _background)("Shadow", _shadow);
  f("ShowEase", _showEase)("HideEase", _hideEase)("EasePeriod", _easePeriod);
  f("EaseOvershootOrAmplitude", _easeOvershootOrAmplitude);
  f("ShowDuration", _showDuration)("HideDuration", _hideDuration);
}

}  // namespace tessary::puzzle
