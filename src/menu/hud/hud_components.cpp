/*
 * Implements independent scene components: a safe area inset, a delayed removal of components and
 * an endless bobbing motion, besides the fields of a visual container.
 */
#include "menu/hud/hud_components.h"

#include "platform/core/async/waits.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/canvas.h"
#include "platform/engine/draw/screen.h"

namespace tessary::menu {

void DifficultBotVisualContainer::Describe(Fields& f) {
  f("RedColor", RedColor)("RedFont", RedFont)("DifficultBotText", DifficultBotText);
}

void SafeAreaContainer::Awake() {
  if (const Canvas* canvas = GetComponentInParent<Canvas>()) ApplyVerticalSafeArea(*canvas);
}

void SafeAreaContainer::ApplyVerticalSafeArea(const Canvas& canvas) {
  const Rect safe = Screen::SafeArea();
  const float height = Screen::Size().y;
  const float reference = canvas.ReferenceResolution().y;
  // Converts screen pixels to reference units. On a screen 2000 high with a reference of 1000, a
  // gap of 100 at the top becomes 50, times the amount.
  _bottomUnits = safe.Min.y / height * reference * _bottomAmount;
  _topUnits = (height - safe.Max.y) / height * reference * _topAmount;
  RectTransform& rect = _safeAreaRect ? *_safeAreaRect : GetTransform();
  rect.SetOffsets({rect.OffsetMin().x, _bottomUnits}, {rect.OffsetMax().x, -_topUnits});
}

void SafeAreaContainer::Describe(Fields& f) {
  f("SafeAreaRect", _safeAreaRect)("TopAmount", _topAmount)("BottomAmount", _bottomAmount);
}

Task<> RemoveComponentsOnStart::RemoveAfterAFrame() {
  co_await NextFrame();
  for (const Handle<Component>& component : _componentsToRemove) {
    // A component may already have been destroyed during the awaited frame.
    if (component) component->Destroy();
  }
  Destroy();
}

// Each completed sequence starts the next, a cycle of 0.75 seconds, until Kill stops it. Starting
// with a move to 0 avoids a jump from wherever the target is.
void LookHereAnimation::Bob() {
  constexpr float kDip = -50;
  _bob = Sequence(*this)
             .Append(Tween::LocalMove(_target, Axis::Y, 0, 0.25s).With(Ease::InOutQuad))
             .Append(Tween::LocalMove(_target, Axis::Y, kDip, 0.5s).With(Ease::InOutQuad))
             .OnComplete(*this, [this] { Bob(); });
}

}  // namespace tessary::menu
