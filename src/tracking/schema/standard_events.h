// The import of the standard events from their schema files.
#pragma once

#include <string>
#include <vector>

#include "tracking/schema/tracking_config.h"

namespace tessary::tracking::StandardEvents {

inline constexpr char kStandardKey[] = "Standard";

struct Catalogue {
  std::vector<TrackingEvent> Events;
  std::vector<TrackingParameter> Parameters;
};

// Reloads the schemas and adds their events and parameters. Those of `previous` lend their ids, and
// the links that its events hold follow the schema's own.
void AddStandardEvents(Catalogue& catalogue, TrackingSchemas& schemas,
                       const Catalogue& previous = {});

}  // namespace tessary::tracking::StandardEvents
