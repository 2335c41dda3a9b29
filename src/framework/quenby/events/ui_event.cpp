/*
 * Passes an event on to its registered listeners; a UIEventListener registers when enabled and
 * leaves when disabled. A listener is held once, however often it registers.
 */
#include "framework/quenby/events/ui_event.h"

#include <algorithm>

#include "platform/engine/assets/engine_fields.h"

namespace tessary::quenby {

bool UIEvent::Holds(const IEventListener* listener) const {
  return std::ranges::find(_eventListeners, listener, &Handle<IEventListener>::Get) !=
         _eventListeners.end();
}

void UIEvent::RegisterListener(IEventListener& listener) {
  if (!Holds(&listener)) _eventListeners.emplace_back(listener);
}

void UIEvent::UnregisterListener(IEventListener& listener) {
  std::erase_if(_eventListeners, [&](const auto& held) { return !held || held == &listener; });
}

void UIEvent::Raise() {
  // Newest first, and over a copy, because a listener may change the list while it is called. With
  // A, B and C registered, C comes first; if it removes A, only B follows.
  const std::vector listeners(_eventListeners.rbegin(), _eventListeners.rend());
  for (const auto& listener : listeners) {
    if (listener && Holds(listener.Get())) listener->OnEventRaised();
  }
}

void UIEventListener::Describe(Fields& f) { f("Event", _uiEvent); }

void UIEventListener::OnEnable() {
  if (_uiEvent) _uiEvent->RegisterListener(*this);
}

void UIEventListener::OnDisable() {
  if (_uiEvent) _uiEvent->UnregisterListener(*this);
}

}  // namespace tessary::quenby
