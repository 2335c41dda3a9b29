/*
 * Fades the front image out over the new picture, then moves that picture to the front at full
 * opacity, ready for the next blend.
 */
#include "menu/hud/background_cross_fade.h"

namespace tessary::menu {

void BackgroundCrossFade::FadeToImage(Sprite sprite, Seconds duration) {
  _fade.Kill();
  _back->SetSprite(sprite);
  _fade = Tween::Fade(_front, 0, duration).OnComplete(*this, [this, sprite] {
    ChangeInstantly(sprite);
  });
}

void BackgroundCrossFade::FadeByAmount(Sprite sprite, float percentage) {
  // Completing, not killing, lets a running fade put its picture in front before the back is
  // replaced.
  _fade.Complete();
  _back->SetSprite(std::move(sprite));
  _front->SetAlpha(1 - Clamp01(percentage));
}

void BackgroundCrossFade::ChangeInstantly(Sprite sprite) {
  _fade.Kill();
  _front->SetSprite(std::move(sprite));
  _front->SetAlpha(1);
}

void BackgroundCrossFade::SetPreserveAspect(bool preserve) {
  for (const Handle<Image>& image : {_back, _front}) {
    image->SetFit(preserve ? ImageFit::Cover : ImageFit::Stretch);
  }
}

}  // namespace tessary::menu
