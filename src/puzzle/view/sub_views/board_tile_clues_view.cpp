/*
 * Picks the look of a clue cell and lets others read back what it shows. Setup tries the looks in
 * a fixed order: themed icon, two texts, then one clue as a picture or a text. The clue type it
 * records tells GetText and GetSprite which part to read; an icon or an empty cell leaves it at
 * None, and both then return empty values. Containers are only switched on here, so Setup counts
 * on a view in which they start hidden.
 */
#include "puzzle/view/sub_views/board_tile_clues_view.h"

#include "platform/core/text/unicode.h"
#include "puzzle/model/clues/clue_formatter.h"

namespace tessary::puzzle {

void BoardTileCluesView::Setup(const BoardTileClues* clues, const Palette& palette,
                               IClueSpriteSource& sprites) {
  Paint(palette);
  _isEmptyClueTile = !clues;
  // A cell without clues is painted and flagged, but keeps its default coordinates.
  if (!clues) return;
  _coords = clues->Coordinate;

  // A clue may have no text. An empty across clue beside a down clue with text fails the test for
  // two and goes to ShowSingleClue, which takes the across one.
  const auto hasText = [](const auto& clue) { return clue && !clue->Clue.empty(); };
  if (clues->CustomData) {
    ShowCustomIcon(*clues->CustomData);
  } else if (hasText(clues->Across) && hasText(clues->Down)) {
    ShowTwoClues(*clues->Across, *clues->Down);
  } else if (clues->Across || clues->Down) {
    ShowSingleClue(*clues, sprites);
  }
}

std::string BoardTileCluesView::GetText(bool upperHalf) const {
  switch (_clueType) {
    case ClueType::Single:
      return _singleClue->GetText();
    case ClueType::Double:
      // The half matters only here; the other types ignore the argument.
      return (upperHalf ? _horizontal : _vertical)->GetText();
    case ClueType::Image:
      return _imageClueName;
    case ClueType::None:
      break;
  }
  return {};
}

Sprite BoardTileCluesView::GetSprite() const {
  return _clueType == ClueType::Image ? _singleImageClue->GetSprite() : Sprite{};
}

void BoardTileCluesView::Describe(Fields& f) {
  BoardTileView::Describe(f);
  f("SingleClueContainer", _singleClueContainer)("SingleClue", _singleClue);
  f("SingleImageClue", _singleImageClue);
  f("SingleClueRightArrow", _singleClueRightArrow)("SingleClueDownArrow", _singleClueDownArrow);
  f("DoubleClueContainer", _doubleClueContainer)("Horizontal", _horizontal)("Vertical", _vertical);
  f("CustomIconContainer", _customIconContainer)("CustomIconSprite", _customIconSprite);
  f("CustomColorTint", _customColorTint);
  f("SingleMinWordLengthToSplitIfLongClue", _singleMinWordLengthToSplitIfLongClue);
  f("MultiMinWordLengthToSplitIfLongClue", _multiMinWordLengthToSplitIfLongClue);
}

void BoardTileCluesView::ShowCustomIcon(const BoardCustomData& look) {
  Background().SetTint(look.Color);
  _customIconContainer->SetActive(true);
  _customIconSprite->SetSprite(look.Sprite);
  _customColorTint->SetColor(look.ColorTint);
}

void BoardTileCluesView::ShowTwoClues(const BoardTileClue& across, const BoardTileClue& down) {
  _clueType = ClueType::Double;
  // Two clues have their own threshold, 6 by default, against 9 for a single text.
  const int split = _multiMinWordLengthToSplitIfLongClue;
  _horizontal->SetText(ClueFormatter::ImproveClue(across.Clue, split, across.Language));
  _vertical->SetText(ClueFormatter::ImproveClue(down.Clue, split, down.Language));
  _doubleClueContainer->SetActive(true);
}

void BoardTileCluesView::ShowSingleClue(const BoardTileClues& clues, IClueSpriteSource& sprites) {
  // Needs at least one of the two clues, which Setup has checked. Across wins if both are there.
  const BoardTileClue& clue = clues.Across ? *clues.Across : *clues.Down;
  _singleClueContainer->SetActive(true);
  // Each arrow follows its own clue, so the down arrow can show even when the across clue gives
  // the content.
  _singleClueRightArrow->SetActive(clues.Across && clues.Across->DisplaySingleClueDirection);
  _singleClueDownArrow->SetActive(clues.Down && clues.Down->DisplaySingleClueDirection);

  // A picture goes before a text if the clue has both.
  if (clue.ImageClue.empty()) {
    _clueType = ClueType::Single;
    _singleClue->SetText(ClueFormatter::ImproveClue(
        clue.Clue, _singleMinWordLengthToSplitIfLongClue, clue.Language));
    return;
  }
  _clueType = ClueType::Image;
  // Stored before the picture is asked for, so GetText can name it while it still loads.
  _imageClueName = ToLower(clue.ImageClue);
  _singleImageClue->Object().SetActive(true);
  sprites.GetSprite(_imageClueName, clue.Language)
      .Then(*this, [this](const Sprite& picture) { _singleImageClue->SetSprite(picture); })
      .Forget();
}

}  // namespace tessary::puzzle
