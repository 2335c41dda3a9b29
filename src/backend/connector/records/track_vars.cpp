#include "backend/connector/records/track_vars.h"

#include <stdexcept>

#include "backend/connector/support/connector_log.h"

namespace tessary::orbell {

TrackText ToTrackText(const Json& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return std::string(value.get_string());
  if (value.is_bool()) return ToText(value.get_bool());
  return value.is_double() ? ToText(value.get_double()) : WriteJson(value);
}

TrackVars& TrackVars::AddText(std::string key, TrackText value) {
  if (!_values.try_emplace(key, std::move(value)).second) {
    throw std::invalid_argument("The tracking variable " + key + " was added twice");
  }
  return *this;
}

TrackText GlobalTrackVar::Value() const {
  TrackText value;
  Guarded("", [&] { value = _getter(); });
  return value;
}

}  // namespace tessary::orbell
