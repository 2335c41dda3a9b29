// A development build's stand-in for the device's gallery: a panel of preset pictures that slides
// in over a dimmed screen, and slides out again once one is chosen, the panel is closed or an error
// is asked for. Each of its buttons works once.
#pragma once

#include <functional>

#include "platform/engine/draw/bitmap.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/component.h"

namespace tessary {
class Image;
class RectTransform;
}  // namespace tessary

namespace tessary::quenby {

class EditorPhotoPicker final : public Component {
 public:
  void Initialize(std::function<void(const Bitmap&)> onPhotoSelected,
                  std::function<void()> onClosed, std::function<void()> onError);

  void ButtonPressImage(const Image& image);
  void ButtonPressClose();
  void ButtonPressThrowError();

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void Update() override;

  // How far the panel and the dimming move toward their goal in a frame of `seconds`.
  static float Step(float rate, float seconds);

  float _backgroundStartY = -2000;
  float _backgroundEndY = 0;
  bool _isClosing = false;
  std::function<void(const Bitmap&)> _onPhotoSelected;
  std::function<void()> _onClosed;
  std::function<void()> _onError;
  RectTransform* _contentRect = nullptr;
  Image* _blockerImage = nullptr;
  Color _blockerColor{0, 0, 0, 0.98f};
  Color _transparentColor{0, 0, 0, 0};
};

}  // namespace tessary::quenby
