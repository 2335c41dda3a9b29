/*
 * Draws the multiplier's badge, makes it pulse while highlighted, and can fly it to a cell, where
 * it hands over a multiplier and destroys itself. The highlight scales the inner container while
 * the flight moves and scales the badge itself, so the two can run together. Sprites and text
 * colours are picked with one shared index, which relies on the equal lengths that Validate
 * demands.
 */
#include "puzzle/view/sub_views/board_tile_multiplier_view.h"

#include "platform/engine/assets/asset_error.h"
#include "puzzle/model/settings/core_game_config.h"

namespace tessary::puzzle {

void BoardTileMultiplierView::SetMultiplier(int multiplier) {
  // The first look belongs to x2. With three sprites x4 takes the last one, x5 and above stay on
  // it, and x1 falls back to the first.
  const int look = std::clamp(multiplier - 2, 0, Count(_backgroundSprites) - 1);
  _multiplierText->SetText(fmt::format("x{0}", multiplier));
  // The alpha is set after the multiplication, so the text stays opaque whatever the factor.
  _multiplierText->SetColor((_textColors[look] * _textColorMultiplier).WithAlpha(1));
  _background->SetSprite(_backgroundSprites[look]);
}

void BoardTileMultiplierView::SetHighlight(bool highlighted) {
  // A repeat of the same state must not restart the pulse.
  if (std::exchange(_isHighlighted, highlighted) == highlighted) return;
  if (highlighted) _highlightParticleSystem->Object().SetActive(true);
  _highlightParticleSystem->SetEmitting(highlighted);
  _highlightSequence.Kill();
  // The kill can leave the container in the middle of a punch, so it eases back to full size
  // first. The endless pulse starts from there, and only if highlighted.
  _highlightSequence = Tween::Scale(_container, 1.0f, 0.25s).With(Ease::InOutCubic);
  if (!highlighted) return;
  _highlightSequence.OnComplete(*this, [this] {
    _highlightSequence = Sequence(this)
                             .Append(Tween::PunchScale(_container, Vec2{_amplitude}, _duration,
                                                       {_vibrato, _elasticity}))
                             .Wait(_interval)
                             .Loops(Tween::kForever);
  });
}

Seconds BoardTileMultiplierView::AnimateToTile(BoardTileLetter& cell, LevelData& level,
                                               Done onComplete) {
  // Read before the badge is shrunk, so the second step can bring it back to its own size.
  const Vec2 restScale = GetTransform().LocalScale();
  GetTransform().SetLocalScale(0.8f);
  Sequence(this)
      .Append(Tween::Scale(this, 1.6f, 0.182s).With(Ease::InCubic))
      .Append(Tween::Scale(this, restScale, 0.073s).With(Ease::InCubic))
      .Append(Tween::PunchScale(this, Vec2{0.2f}, 0.2s, {.Vibrato = 6}));

  const Vec3 hop{Vec2{GetTransform().LocalPosition()} + Vec2{0, 0.3f}, -1};
  // The scaling takes 0.455 seconds and runs beside this flight of 0.07 + 0.63 = 0.7 seconds,
  // whose length is what the caller gets.
  return Sequence(this)
      .Append(Tween::LocalMove(this, hop, 0.07s).With(Ease::Linear))
      .Append(Tween::LocalMove(this, Vec3{cell.Coordinate, 0}, 0.63s).With(Ease::OutCubic))
      .OnComplete(*this,
                  [this, &cell, &level, onComplete] {
                    // Runs on landing, so the cell and the level, both held by reference, must
                    // live until then. The multiplier is in place before the callback, and the
                    // badge goes last.
                    level.AddAddon(cell.AddMultiplier(StreakSettings::kRewardMultiplier));
                    if (onComplete) onComplete();
                    Object().Destroy();
                  })
      .Duration();
}

void BoardTileMultiplierView::Describe(Fields& f) {
  f("MultiplierText", _multiplierText)("Background", _background)("Container", _container);
  f("HighlightParticleSystem", _highlightParticleSystem);
  f("BackgroundSprites", _backgroundSprites)("TextColors", _textColors);
  f("TextColorMultiplier", _textColorMultiplier)("Interval", _interval)("Amplitude", _amplitude);
  f("Duration", _duration)("Vibrato", _vibrato)("Elasticity", _elasticity);
}

void BoardTileMultiplierView::Validate() {
  // An empty list would leave SetMultiplier's clamp without a valid range, and a shorter colour
  // list would be read past its end.
  if (_backgroundSprites.empty() || _textColors.size() != _backgroundSprites.size()) {
    throw AssetError("a multiplier badge needs sprites, and a text colour for each");
  }
}

}  // namespace tessary::puzzle
