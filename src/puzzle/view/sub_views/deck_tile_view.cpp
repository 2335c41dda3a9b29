/*
 * Keeps a tile's letter, score and looks in step with its DeckTile. SetData subscribes to the
 * tile's events: an update rewrites the texts, and a raised score sets off the particles. The wild
 * look can come before the data says so, and a flag then keeps later updates from bringing the
 * letter back.
 */
#include "puzzle/view/sub_views/deck_tile_view.h"

namespace tessary::puzzle {

void DeckTileView::Setup(std::shared_ptr<DeckTile> tile) {
  if (!tile) return;
  SetData(std::move(tile));
  if (_data->IsWildTile) MakeWildTile();
}

void DeckTileView::SetData(std::shared_ptr<DeckTile> tile) {
  // Lets go of the former tile first, or its events would go on changing this view.
  UnregisterEvents();
  _data = std::move(tile);
  _data->OnUpdated.Subscribe(*this, [this] { RefreshTexts(); });
  _data->OnScoreValueIncreased.Subscribe(*this, [this] { Sparkle(); });
  RefreshTexts();
}

void DeckTileView::UnregisterEvents() {
  if (!_data) return;
  _data->OnUpdated.Unsubscribe(*this);
  _data->OnScoreValueIncreased.Unsubscribe(*this);
}

void DeckTileView::MakeWildTile() {
  _data->MakeWildTile();
  MakeWildTileVisually();
}

void DeckTileView::MakeWildTileVisually() {
  // From here on RefreshTexts leaves the letter alone, so the blank below outlasts updates. The
  // score text is still refreshed.
  _pendingWildTile = true;
  if (_wildTileVisuals) _wildTileVisuals->SetActive(true);
  _letter->SetText("");
  _value->SetColor(_wildTileLetterColor);
}

void DeckTileView::MakeMisplacedVisually() {
  _misplacedVisuals->SetActive(true);
  _letter->SetColor(_misplacedTileLetterColor);
  _value->SetColor(_misplacedTileLetterColor);
}

void DeckTileView::Shake() { Tween::Shake(this, 0.1f, 0.28s, {.Vibrato = 15, .FadeOut = false}); }

Task<> DeckTileView::PunchDown(Seconds duration) {
  constexpr Seconds kStamp = 0.05s;
  // Both targets are reckoned from the starting z: first 0.4 below it, then back to 0.05 below it.
  // The duration has to exceed the stamp's 0.05 s.
  const float z = GetTransform().Position().z;
  return Sequence(this)
      .Append(Tween::Move(this, Axis::Z, z - 0.4f, duration - kStamp).With(Ease::InOutQuad))
      .Append(Tween::Move(this, Axis::Z, z - 0.05f, kStamp).With(Ease::OutBack))
      .Finished();
}

Task<> DeckTileView::AnimateToTarget(Vec3 worldPosition, Seconds duration, Seconds delay,
                                     Easing easing) {
  // Scaling starts at once, even when the move is delayed, and the returned task follows the move
  // alone.
  Tween::Scale(this, 1.0f, duration);
  return Tween::Move(this, worldPosition, duration).After(delay).With(easing).Finished();
}

void DeckTileView::Describe(Fields& f) {
  f("Letter", _letter)("Value", _value)("Receiver", _receiver);
  f("ScoreParticleSystem", _scoreParticleSystem)("MultiplierPSColors", _multiplierPSColors);
  f("MisplacedVisuals", _misplacedVisuals)("MisplacedTileLetterColor", _misplacedTileLetterColor);
  f("WildTileVisuals", _wildTileVisuals)("WildTileLetterColor", _wildTileLetterColor);
}

void DeckTileView::RefreshTexts() {
  _value->SetText(_data->HasLetter() ? std::to_string(_data->GetScore()) : "");
  if (!IsWildTile()) _letter->SetText(_data->Letter());
}

void DeckTileView::Sparkle() {
  if (!_multiplierPSColors.empty()) {
    // The colours start at x1: with three of them, x2 takes index 1 and x5 is held to index 2.
    const int multiplier = std::clamp(_data->GetLetterMultiplier(), 1, Count(_multiplierPSColors));
    _scoreParticleSystem->SetColor(_multiplierPSColors[multiplier - 1]);
  }
  _scoreParticleSystem->Play();
}

}  // namespace tessary::puzzle
