// An enlarged copy of a clue over the dimmed screen, on which the cells of its answers stay lit.
#pragma once

#include <array>
#include <vector>

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/cutout_overlay.h"
#include "puzzle/model/board/board_tile.h"

namespace tessary::puzzle {

class BoardTileCluesView;
class BoardTileHighlight;

class ClueZoomView final : public Component {
 public:
  bool IsOpen() const { return static_cast<bool>(_currentClueView); }
  void Show(BoardTileCluesView& clue, const LetterCells& letters);
  void Hide();

  void Describe(Fields& f) override;

 private:
  // The board may be zoomed and panned beneath.
  void LateUpdate() override;
  void CopyClue(const BoardTileCluesView& clue);
  void SetHighlights(const LetterCells& letters);
  void ClearHighlights();
  void KillTweens();

  Handle<SceneObject> _clueParent;
  Handle<SceneObject> _clueContainer;
  Handle<SceneObject> _highlightContainer;
  Handle<CutoutOverlay> _background;
  Handle<Graphic> _shadow;
  Handle<BoardTileHighlight> _clueLetterHighlight;
  Ease _showEase = Ease::OutBack;
  Ease _hideEase = Ease::InQuad;
  float _easePeriod = 1;
  float _easeOvershootOrAmplitude = 1;
  Seconds _showDuration = 0.15s;
  Seconds _hideDuration = 0.15s;

  Handle<BoardTileCluesView> _currentClueView;
  Handle<SceneObject> _cells;
  Cell _clueCell{};
  // The last cell of the across answer and of the down answer; the clue's own where there is none.
  std::array<Cell, 2> _answerEnds{};
  std::vector<Handle<BoardTileHighlight>> _currentClueLetterHighlights;
};

}  // namespace tessary::puzzle
