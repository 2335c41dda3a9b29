/*
 * Keeps the look of an answer cell in step with its record. Setup paints the cell, draws the state
 * the record is in and then subscribes, after which the record's events drive all changes. The
 * current hint is shared state: ShowHint sets it, and RefreshLetter reads it to choose the text
 * and the filled look. The multiplier's badge can be destroyed while the cell lives on, so its
 * handle is tested before each use.
 */
#include "puzzle/view/sub_views/board_tile_letter_view.h"

namespace tessary::puzzle {

namespace {

// Where the multiplier's badge goes to make room for a hint.
constexpr Vec2 kBadgeCorner{0.29f, 0.29f};
constexpr float kCorneredBadgeScale = 0.55f;

}  // namespace

void BoardTileLetterView::Setup(BoardTileLetter& cell, const Palette& palette) {
  _data = &cell;
  Paint(palette);
  if (cell.CustomData) Background().SetTint(cell.CustomData->Color);
  // Taken after the board's own colour, so that a hint that goes leaves a themed cell themed.
  _originalBackgroundColor = Background().GetColor();
  // The palette overrides the colour that came with the hint's visuals, and does so before a hint
  // can be shown.
  _hintVisuals.Color = palette.Color_4;
  _nextIsWhitespaceIndicatorRight->SetActive(cell.LetterData.NextIsWhitespaceRight);
  _nextIsWhitespaceIndicatorDown->SetActive(cell.LetterData.NextIsWhitespaceDown);

  if (cell.HasMultiplier()) {
    // A cell whose letter is already visible loses its badge; otherwise the badge shows the value.
    cell.VisibleLetter ? RemoveMultiplier() : ShowMultiplier(cell.GetMultiplierValue());
  }
  Apply(_defaultVisuals);
  RefreshLetter();
  Subscribe();
}

void BoardTileLetterView::Describe(Fields& f) {
  BoardTileView::Describe(f);
  f("Letter", _letter)("Filled", _filled)("MultiplierView", _multiplierView);
  f("DefaultVisuals", _defaultVisuals)("HintVisuals", _hintVisuals);
  f("AlternativeHintLetterVisuals", _alternativeHintLetterVisuals);
  f("NextIsWhitespaceIndicatorRight", _nextIsWhitespaceIndicatorRight);
  f("NextIsWhitespaceIndicatorDown", _nextIsWhitespaceIndicatorDown);
  f("AlternativeHintBackgroundColor", _alternativeHintBackgroundColor);
  f("AlternativeHintPulsateColor", _alternativeHintPulsateColor);
  f("AnimateInDuration", _animateInDuration)("AnimateOutDuration", _animateOutDuration);
  f("PulsateDuration", _pulsateDuration);
}

void BoardTileLetterView::Subscribe() {
  _data->OnLetterVisibilityChanged.Subscribe(*this, [this] { RefreshLetter(); });
  _data->OnLetterShouldReveal.Subscribe(*this, [this] { Reveal(); });
  _data->OnHintVisibilityChanged.Subscribe(
      *this, [this](bool visible, HintType type) { ShowHint(visible, type); });
  _data->OnMultiplierUpdated.Subscribe(*this, [this](int value) { ShowMultiplier(value); });
  _data->OnMultiplierHighlightUpdated.Subscribe(*this, [this](bool highlighted) {
    if (_multiplierView) _multiplierView->SetHighlight(highlighted);
  });
  _data->OnScoreEmitted.Subscribe(*this, [this] {
    RemoveMultiplier();
    // The hint goes before the refresh, which can then put the real letter back and show the
    // filled look. The type is passed by value, so it outlasts the clearing of the stored hint.
    if (_hint) ShowHint(false, *_hint);
    RefreshLetter();
  });
}

void BoardTileLetterView::Apply(const LetterVisuals& visuals) {
  // A fade or scale still running would write over the colour and scale set below.
  Tween::KillAll(_letter);
  _letter->SetFont(visuals.Font);
  _letter->SetColor(visuals.Color);
  _letter->GetTransform().SetLocalScale(visuals.Scale);
}

void BoardTileLetterView::RefreshLetter() {
  // With no hint the comparison is false, so the letter itself is used.
  _letter->SetText(_hint == HintType::Alternative ? "?" : _data->Letter());
  _letter->Object().SetActive(_data->VisibleLetter);
  // A hint or a themed cell keeps its own background, so the filled look stays off for both.
  _filled->SetActive(_data->VisibleLetter && !_hint && !_data->CustomData);
}

void BoardTileLetterView::Reveal() {
  // Sets the text and switches the letter on before it is made transparent and small for the
  // animation.
  RefreshLetter();
  _letter->SetAlpha(0);
  _letter->GetTransform().SetLocalScale(0.5f);
  Tween::Fade(_letter, 1, 0.5s);
  Tween::Scale(_letter, 1.0f, 0.5s).With(Ease::OutBack);
}

void BoardTileLetterView::ShowHint(bool visible, HintType type) {
  _hint = visible ? std::optional(type) : std::nullopt;
  // Both ways start from the default look, so a hint that goes leaves it behind and one that
  // replaces another does not mix with it.
  Apply(_defaultVisuals);
  // The type counts when hiding too, since only the alternative hint has a background to undo.
  if (type == HintType::Alternative) {
    ShowAlternativeHint(visible);
  } else if (visible) {
    Apply(_hintVisuals);
    _letter->GetTransform().SetLocalScale(0.5f);
    Tween::Scale(_letter, _hintVisuals.Scale, 0.3s).With(Ease::OutBack, 3);
  }
  if (!_multiplierView) return;
  // The badge shrinks into the corner for a hint and returns to the centre at full size after it.
  Tween::LocalMove(_multiplierView, visible ? kBadgeCorner : Vec2{0}, _animateInDuration);
  Tween::Scale(_multiplierView, visible ? kCorneredBadgeScale : 1.0f, _animateInDuration);
}

void BoardTileLetterView::ShowAlternativeHint(bool visible) {
  // Stopped in both cases, or the old pulse would compete with the tint that follows.
  Background().StopPulsateTint();
  if (!visible) {
    Background().AnimatedTint(_originalBackgroundColor, _animateOutDuration);
    return;
  }
  Apply(_alternativeHintLetterVisuals);
  Background()
      .AnimatedTint(_alternativeHintBackgroundColor, _animateInDuration)
      .OnComplete(*this, [this] {
        // Starts only when the tint has arrived, so the two do not drive the colour at once.
        Background().PulsateTint(_alternativeHintPulsateColor, _pulsateDuration);
      });
}

void BoardTileLetterView::ShowMultiplier(int multiplier) {
  if (!_multiplierView) return;
  _multiplierView->Object().SetActive(true);
  _multiplierView->SetMultiplier(multiplier);
}

void BoardTileLetterView::RemoveMultiplier() {
  if (_multiplierView) _multiplierView->Object().Destroy();
}

}  // namespace tessary::puzzle
