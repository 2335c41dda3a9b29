// Backdrops: a picture that covers the screen, and one washed in the colours of a palette.
#pragma once

#include "app/shell/game/core_meta_config.h"
#include "platform/engine/draw/camera.h"

namespace tessary::puzzle {

// Its object has the image, and is centred on the camera.
class SpriteScreenFit final : public Component {
 public:
  void SetSprite(const Sprite& sprite);
  void Describe(Fields& f) override { f("Camera", _camera)("SetSpriteOnStart", _setSpriteOnStart); }

 private:
  void Start() override;
  void Fit();

  Handle<Camera> _camera;
  bool _setSpriteOnStart = false;
};

class CustomSpriteEffect final : public Component {
 public:
  // Blurs the picture (without one, the image's own) and lays the palette's gradient over it. The
  // result is a plain picture, which costs no more to draw than any other.
  void SetSprite(Sprite sprite, const Palette& palette);
  void Describe(Fields& f) override { f("ScreenFit", _screenFit)("Look", _look); }

 private:
  void Start() override;

  Handle<SpriteScreenFit> _screenFit;
  // When given, its picture and palette are shown from the start.
  std::shared_ptr<CoreMetaConfig> _look;
};

}  // namespace tessary::puzzle
