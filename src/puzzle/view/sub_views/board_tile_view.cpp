/*
 * Turns the state of a cell, or of a quarter of one, into the sprite and rotation of its
 * background image by way of a table. Tints go straight to that same image, at once or as tweens,
 * so stopping a pulse kills whatever tweens are running on it.
 */
#include "puzzle/view/sub_views/board_tile_view.h"

#include "foundation/logging/cdebug.h"
#include "puzzle/model/board/cell.h"

namespace tessary::puzzle {

const BoardTileVisualsState* BoardTileBackgroundMap::GetMap(int state) const {
  const auto row = std::ranges::find(States, state, &BoardTileVisualsState::State);
  if (row != States.end()) return &*row;
  CDebug::LogError(fmt::format("No map found for state {0}", state));
  return nullptr;
}

Sprite BoardTileBackgroundMap::GetSpriteForState(int state) const {
  const BoardTileVisualsState* row = GetMap(state);
  if (!row) return {};
  // A row can point outside the sprite list, so the index is checked apart from the state. Either
  // failure logs an error and yields an empty sprite.
  if (row->SpriteIndex >= 0 && row->SpriteIndex < Count(Sprites))
    return Sprites.at(row->SpriteIndex);
  CDebug::LogError(fmt::format("No sprite found for state {0}", state));
  return {};
}

int BoardTileBackgroundMap::GetRotationForState(int state) const {
  const BoardTileVisualsState* row = GetMap(state);
  return row ? row->Rotation : 0;
}

void BoardTileViewBackground::SetState(int state, int corner) {
  if (!_bgBackgroundMap) return;
  _background->SetSprite(_bgBackgroundMap->GetSpriteForState(state));
  // The corner and the table's turns add up, and the minus below makes them clockwise: corner 1
  // with rotation 2 gives 3 turns, or -270 degrees.
  const int turns = corner + _bgBackgroundMap->GetRotationForState(state);
  _background->GetTransform().SetLocalRotation(-90.0f * turns);
}

Tween BoardTileViewBackground::AnimatedTint(Color color, Seconds duration) {
  return Tween::Tint(_background, color, duration);
}

void BoardTileViewBackground::PulsateTint(Color color, Seconds halfCycle) {
  AnimatedTint(color, halfCycle).Loops(Tween::kForever, LoopType::Yoyo);
}

void BoardTileView::AnimateIn(Seconds delay) {
  // Zero at once, so that the tile stays unseen during the delay.
  GetTransform().SetLocalScale(0);
  Tween::Scale(this, 1.0f, 0.175s).With(Ease::OutBack).After(delay);
}

void BoardTileView::Paint(const Palette& palette) {
  for (const Handle<Graphic>& graphic : _toTint1) graphic->SetColor(palette.Color_2);
  for (const Handle<Graphic>& graphic : _toTint2) graphic->SetColor(palette.Color_3);
}

void BoardBackgroundTileView::Setup(const Palette& palette) {
  // The same colour without alpha, so that the tween changes the opacity alone.
  Background().SetTint(palette.Color_1.WithAlpha(0));
  Background().AnimatedTint(palette.Color_1, 0.3s).With(Ease::InQuad);
}

}  // namespace tessary::puzzle
