// The one rule by which the economy's observable properties change: the value is stored first, and
// its event is raised only when it really differs.
#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/core/events/event.h"

namespace tessary::economy::ReactiveExtensions {

// NaN equals NaN here, so that replacing one with the other is no change.
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else {
    return a == b;
  }
}

template <class T, class Value>
void ChangeAndInvokeEventIfChanged(T& property, Value&& value, Event<T>& propertyChangedEvent) {
  if (SameValue<T>(property, value)) return;
  property = std::forward<Value>(value);
  propertyChangedEvent.Raise(property);
}

}  // namespace tessary::economy::ReactiveExtensions
