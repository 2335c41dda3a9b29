// An answer cell. It follows its record: the letter, hints, the multiplier and word breaks.
#pragma once

#include <optional>

#include "puzzle/view/sub_views/board_tile_multiplier_view.h"
#include "puzzle/view/sub_views/board_tile_view.h"

namespace tessary::puzzle {

// Setup has to come before GetCoords, and before HasMultiplier on a cell with a badge, because
// both read the record.
class BoardTileLetterView final : public BoardTileView {
 public:
  // The font, colour and scale that Apply gives the letter in one go.
  struct LetterVisuals {
    void Describe(Fields& f) { f("Color", Color)("Font", Font)("Scale", Scale); }

    // The type is qualified because the member has the same name and hides it inside the struct.
    tessary::Color Color;
    FontName Font;
    Vec2 Scale{1};
  };

  void Setup(BoardTileLetter& cell, const Palette& palette);
  Cell GetCoords() const { return _data->Coordinate; }
  // The record alone is not enough: the badge may have been destroyed already.
  bool HasMultiplier() const { return _multiplierView && _data->HasMultiplier(); }
  void Describe(Fields& f) override;

 private:
  using HintType = BoardTileLetter::HintType;

  void Subscribe();
  void Apply(const LetterVisuals& visuals);
  void RefreshLetter();
  void Reveal();
  void ShowHint(bool visible, HintType type);
  void ShowAlternativeHint(bool visible);
  void ShowMultiplier(int multiplier);
  void RemoveMultiplier();

  Handle<Text> _letter;
  LetterVisuals _defaultVisuals;
  // Setup replaces the colour with one from the palette.
  LetterVisuals _hintVisuals;
  LetterVisuals _alternativeHintLetterVisuals;
  // Shown once the letter is there to stay.
  Handle<SceneObject> _filled;
  Handle<SceneObject> _nextIsWhitespaceIndicatorRight;
  Handle<SceneObject> _nextIsWhitespaceIndicatorDown;
  Handle<BoardTileMultiplierView> _multiplierView;
  Color _alternativeHintBackgroundColor;
  Color _alternativeHintPulsateColor;
  Seconds _animateInDuration = 0.2s;
  Seconds _animateOutDuration = 0.2s;
  Seconds _pulsateDuration = 0.8s;

  // Not owned. The record has to outlive the use of this view.
  BoardTileLetter* _data = nullptr;
  // The colour the background returns to when an alternative hint goes.
  Color _originalBackgroundColor;
  // Empty while no hint is shown.
  std::optional<HintType> _hint;
};

}  // namespace tessary::puzzle
