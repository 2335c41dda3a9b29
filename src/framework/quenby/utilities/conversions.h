// Lenient readings for actions: an enumerator from a text, and a backend answer as a frame's task.
#pragma once

#include <string_view>

#include "platform/core/async/waits.h"
#include "platform/core/data/enum_names.h"

namespace tessary::quenby {

namespace EnumUtils {

// The name has to match exactly.
template <NamedEnum E>
E Parse(std::string_view text, E defaultValue) {
  const auto value = ParseEnum<E>(text);
  return value && EnumName(*value) == text ? *value : defaultValue;
}

}  // namespace EnumUtils

namespace PromiseUtils {

// Ends as `promise` does, but at the next update, never inside the call that settled it.
template <class T>
Task<T> ToAsyncTask(Task<T> promise) {
  co_await WaitUntil([&] { return promise.IsDone(); });
  co_return promise.Result();
}

}  // namespace PromiseUtils
}  // namespace tessary::quenby
