// Gathers the variables of one event, checks them against the schema and puts them in the order in
// which they are sent and hashed: the context and the required arguments by name, then the required
// arguments with capitalised names as given, then the optional ones and the version by name.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tracking/core/tracked_variable.h"
#include "tracking/events/context_variables.h"
#include "tracking/events/event_arguments.h"
#include "tracking/events/variable_checks.h"

namespace tessary::tracking {

class EventPayload {
 public:
  // Starts with the common block, which every event carries.
  EventPayload(std::string_view eventName, const ITrackingParameters& provider,
               const ActiveHappenings& happenings);

  EventPayload& Context(std::span<const ContextVariable> variables);

  template <class T>
  EventPayload& Required(std::string_view name, const T& value) {
    const bool capitalised = name.front() >= 'A' && name.front() <= 'Z';
    return Add(capitalised ? _middle : _leading, Validate(name, value));
  }

  template <class T>
  EventPayload& Optional(std::string_view name, const T& value) {
    return Add(_trailing, Validate(name, value));
  }

  void Submit();

 private:
  using Run = std::vector<TrackedVariable>;

  EventPayload& Add(Run& run, std::optional<TrackedVariable> variable);

  std::string_view _eventName;
  const ITrackingParameters& _provider;
  Run _leading;
  Run _middle;
  Run _trailing;
};

}  // namespace tessary::tracking
