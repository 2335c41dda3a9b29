// A clue cell: one text, two texts, a picture, or the icon of the board's theme.
#pragma once

#include <string>

#include "app/shell/game/clue_sprite_source.h"
#include "app/ui/components/color_tint_apply.h"
#include "platform/engine/text/text.h"
#include "puzzle/model/board/board_tile.h"
#include "puzzle/view/sub_views/board_tile_view.h"

namespace tessary::puzzle {

enum class ClueType { None, Single, Double, Image };

class BoardTileCluesView final : public BoardTileView {
 public:
  // Without clues the cell stays empty.
  void Setup(const BoardTileClues* clues, const Palette& palette, IClueSpriteSource& sprites);

  bool IsEmptyClueTile() const { return _isEmptyClueTile; }
  Cell GetCoords() const { return _coords; }
  // As shown, soft hyphens included; of a picture clue, the picture's name. The upper of two clues
  // is the across one.
  std::string GetText(bool upperHalf) const;
  // Of a picture clue, once it has been loaded.
  Sprite GetSprite() const;

  void Describe(Fields& f) override;

 private:
  void ShowCustomIcon(const BoardCustomData& look);
  void ShowTwoClues(const BoardTileClue& across, const BoardTileClue& down);
  void ShowSingleClue(const BoardTileClues& clues, IClueSpriteSource& sprites);

  Handle<SceneObject> _singleClueContainer;
  Handle<Text> _singleClue;
  Handle<Image> _singleImageClue;
  Handle<SceneObject> _singleClueRightArrow;
  Handle<SceneObject> _singleClueDownArrow;
  Handle<SceneObject> _doubleClueContainer;
  Handle<Text> _horizontal;
  Handle<Text> _vertical;
  Handle<SceneObject> _customIconContainer;
  Handle<Image> _customIconSprite;
  Handle<ColorTintApply> _customColorTint;
  int _singleMinWordLengthToSplitIfLongClue = 9;
  int _multiMinWordLengthToSplitIfLongClue = 6;

  bool _isEmptyClueTile = false;
  ClueType _clueType = ClueType::None;
  Cell _coords{};
  std::string _imageClueName;
};

}  // namespace tessary::puzzle
