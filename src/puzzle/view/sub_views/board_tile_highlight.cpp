/*
 * Places a highlight square unseen over a cell and fades it in and out. Placing it and starting
 * either fade first kill the tweens on its renderer, so two fades never fight over the alpha.
 */
#include "puzzle/view/sub_views/board_tile_highlight.h"

namespace tessary::puzzle {

void BoardTileHighlight::AddHighlightAtPosition(Cell cell, SceneObject& parent) {
  Object().SetParent(&parent);
  GetTransform().SetLocalPosition(Vec3{cell, 0.02f});
  SetRendererTransparency(0);
  KillTweens();
}

void BoardTileHighlight::FadeIn(float endAlpha, Seconds duration, Seconds delay) {
  KillTweens();
  Tween::Fade(_spriteRenderer, endAlpha, duration).With(Ease::OutSine).After(delay);
}

void BoardTileHighlight::FadeOut(Seconds duration, Done onComplete) {
  KillTweens();
  const Tween fade = Tween::Fade(_spriteRenderer, 0, duration).With(Ease::OutSine);
  // The callback is optional, and an empty one is not attached.
  if (onComplete) fade.OnComplete(*this, std::move(onComplete));
}

}  // namespace tessary::puzzle
