// Tracking variables: texts that callers attach to requests and analytics events.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/data/json_text.h"
#include "platform/core/data/ordered_map.h"
#include "platform/core/text/format.h"

namespace tessary::orbell {

using TrackText = std::optional<std::string>;

// The same on every device: "True", "0.5". An absent value stays null.
TrackText ToTrackText(const Json& value);
template <class T>
TrackText ToTrackText(const T& value) {
  if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>) {
    return std::nullopt;
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ToTrackText(*value) : std::nullopt;
  } else {
    return ToText(value);
  }
}

class TrackVars {
 public:
  static TrackVars Create() { return {}; }

  // Throws std::invalid_argument for a key that is there already.
  template <class T>
  TrackVars& Add(std::string key, const T& value) {
    return AddText(std::move(key), ToTrackText(value));
  }

  const OrderedMap<std::string, TrackText>& BackingMap() const { return _values; }
  OrderedMap<std::string, TrackText>& BackingMap() { return _values; }

 private:
  TrackVars& AddText(std::string key, TrackText value);

  OrderedMap<std::string, TrackText> _values;
};

// A variable that goes with every request and is read anew for each.
class GlobalTrackVar {
 public:
  template <class ValueOrGetter>
  GlobalTrackVar(std::string key, ValueOrGetter source) : Key(std::move(key)) {
    if constexpr (std::is_invocable_v<ValueOrGetter>) {
      _getter = [source = std::move(source)] { return ToTrackText(source()); };
    } else {
      _getter = [text = ToTrackText(source)] { return text; };
    }
  }

  // Null when the getter fails, which is logged.
  TrackText Value() const;

  std::string Key;

 private:
  std::function<TrackText()> _getter;
};

}  // namespace tessary::orbell
