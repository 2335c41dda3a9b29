#include "menu/hud/hud_components.h"

#include "platform/core/async/waits.h"

namespace tessary::menu {

void DifficultBotVisualContainer::Describe(Fields& f) {
  f("RedColor", RedColor)("RedFont", RedFont)("DifficultBotText", DifficultBotText);
}

Task<> RemoveComponentsOnStart::RemoveAfterAFrame() {
  co_await NextFrame();
  for (const Handle<Component>& component : _componentsToRemove) {
    if (component) component->Destroy();
  }
  Destroy();
}

void LookHereAnimation::Bob() {
  constexpr float kDip = -50;
  _bob = Sequence(*this)
             .Append(Tween::LocalMove(_target, Axis::Y, 0, 0.25s).With(Ease::InOutQuad))
             .Append(Tween::LocalMove(_target, Axis::Y, kDip, 0.5s).With(Ease::InOutQuad))
             .OnComplete(*this, [this] { Bob(); });
}

}  // namespace tessary::menu
