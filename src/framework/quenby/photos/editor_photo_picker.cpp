/*
 * Moves a panel and its blocker's colour part of the way to a goal on each frame, and reports one
 * outcome through a callback. Everything turns on _isClosing: the first button press sets it,
 * which turns the goal round, shuts out later presses and lets Update destroy the object once the
 * panel is back near its start. Initialize has to come before a press, since a press with no
 * callback set closes the panel and reports nothing.
 */
#include "framework/quenby/photos/editor_photo_picker.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/async/main_loop.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/scene/rect_transform.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::quenby {
namespace {

constexpr float kSlideRate = 12;
constexpr float kFadeInRate = 8;
constexpr float kFadeOutRate = 12;
// Closer than this to its hidden place, the panel is gone.
constexpr float kGoneWithin = 5;

Color Toward(Color from, Color to, float t) {
  return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
          from.A + (to.A - from.A) * t};
}

}  // namespace

void EditorPhotoPicker::Describe(Fields& f) {
  f("BackgroundStartY", _backgroundStartY)("BackgroundEndY", _backgroundEndY);
  f("BlockerColor", _blockerColor)("TransparentColor", _transparentColor);
}

void EditorPhotoPicker::Initialize(std::function<void(const Bitmap&)> onPhotoSelected,
                                   std::function<void()> onClosed, std::function<void()> onError) {
  _onPhotoSelected = std::move(onPhotoSelected);
  _onClosed = std::move(onClosed);
  _onError = std::move(onError);
}

void EditorPhotoPicker::OnEnable() {
  _blockerImage = Object().GetComponent<Image>();
  SceneObject* content = Object().ChildCount() > 0 ? &Object().Child(0) : nullptr;
  _contentRect = content ? content->GetComponent<RectTransform>() : nullptr;
  // Without a child that has a RectTransform nothing slides, and closing destroys the object on
  // the next Update.
  if (_contentRect)
    _contentRect->SetAnchoredPosition({_contentRect->AnchoredPosition().x, _backgroundStartY});
}

float EditorPhotoPicker::Step(float rate, float seconds) {
  // At rate 12, a frame of 1/60 s covers 0.2 of the remaining way. A frame of 0.1 s would give
  // 1.2, and the clamp makes it land on the goal instead of past it.
  return std::clamp(rate * seconds, 0.0f, 1.0f);
}

void EditorPhotoPicker::Update() {
  const float seconds = static_cast<float>(MainLoop::Current().DeltaTime().count());
  const Vec2 goal{0, _isClosing ? _backgroundStartY : _backgroundEndY};
  if (_contentRect) {
    const Vec2 at = _contentRect->AnchoredPosition();
    _contentRect->SetAnchoredPosition(at + (goal - at) * Step(kSlideRate, seconds));
  }
  if (_blockerImage) {
    _blockerImage->SetColor(Toward(_blockerImage->GetColor(),
                                   _isClosing ? _transparentColor : _blockerColor,
                                   Step(_isClosing ? kFadeOutRate : kFadeInRate, seconds)));
  }
  // Each step covers a fraction of what is left, so the goal may never be met exactly. At 0.2 a
  // frame, 2000 units shrink below 5 after 27 frames.
  if (_isClosing &&
      (!_contentRect || glm::distance(_contentRect->AnchoredPosition(), goal) < kGoneWithin))
    Object().Destroy();
}

void EditorPhotoPicker::ButtonPressImage(const Image& image) {
  // The flag is set before the callback runs, so a press made from inside the callback is ignored.
  if (std::exchange(_isClosing, true)) return;
  if (_onPhotoSelected) _onPhotoSelected(image.GetSprite().ToBitmap());
}

void EditorPhotoPicker::ButtonPressClose() {
  if (std::exchange(_isClosing, true)) return;
  if (_onClosed) _onClosed();
}

void EditorPhotoPicker::ButtonPressThrowError() {
  if (std::exchange(_isClosing, true)) return;
  if (_onError) _onError();
}

}  // namespace tessary::quenby
