// A square that fades in over a cell, to mark the answer of an enlarged clue.
#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/graphic.h"
#include "puzzle/model/board/cell.h"
#include "puzzle/view/common/done.h"

namespace tessary::puzzle {

class BoardTileHighlight final : public Component {
 public:
  // Unseen until it fades in.
  void AddHighlightAtPosition(Cell cell, SceneObject& parent);
  void SetRendererTransparency(float alpha) { _spriteRenderer->SetAlpha(alpha); }
  void FadeIn(float endAlpha, Seconds duration, Seconds delay);
  void FadeOut(Seconds duration, Done onComplete = {});
  void KillTweens() { Tween::KillAll(_spriteRenderer); }
  void Release() { Object().Destroy(); }

  void Describe(Fields& f) override { f("SpriteRenderer", _spriteRenderer); }

 private:
  Handle<Graphic> _spriteRenderer;
};

}  // namespace tessary::puzzle
