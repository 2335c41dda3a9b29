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
  // Every press comes here, with the clue it hit or with none. An open zoom closes, whatever was
  // pressed. Otherwise a clue opens, unless the last zoom is still closing: then the clue is kept
  // without being shown, so that the next press closes again. True when a zoom opened.
  bool SetState(BoardTileCluesView* clue, const LetterCells& letters);

  void Describe(Fields& f) override;

 private:
  void Show(BoardTileCluesView& clue, const LetterCells& letters);
  void Hide();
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

  // The clue that is zoomed, or that was tapped while the zoom closed.
  Handle<BoardTileCluesView> _currentClueView;
  Handle<SceneObject> _cells;
  Cell _clueCell{};
  // The last cell of the across answer and of the down answer; the clue's own where there is none.
  std::array<Cell, 2> _answerEnds{};
  std::vector<Handle<BoardTileHighlight>> _currentClueLetterHighlights;
};

}  // namespace tessary::puzzle
