// Small records for asset files: a length of time by its parts, and a list of named values.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"
#include "platform/core/time/time_span.h"

namespace tessary::quenby {

// The parts are added as they are, so 90 minutes is an hour and a half.
struct SerializableTimeSpan {
  int Days = 0;
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;

  TimeSpan Value() const {
    return TimeSpan::FromDays(Days) + TimeSpan::FromHours(Hours) + TimeSpan::FromMinutes(Minutes) +
           TimeSpan::FromSeconds(Seconds);
  }
  void Describe(Fields& f) {
    f("Days", Days)("Hours", Hours)("Minutes", Minutes)("Seconds", Seconds);
  }
};

template <class V>
struct Property {
  std::string Name;
  V Value{};

  void Describe(Fields& f) { f("Name", Name)("Value", Value); }
};

template <class V>
using DynamicProperties = std::vector<Property<V>>;

}  // namespace tessary::quenby
