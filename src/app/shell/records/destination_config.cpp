/*
 * Binds the renovation's records to their keys, from the list of destinations down to the cost of
 * a task.
 */
#include "app/shell/records/destination_config.h"

namespace tessary {

void TasksConfig::Describe(Fields& f) { f("Id", Id)("Name", Name)("Cost", Cost); }

// A template may be named by either of two keys.
void LocationConfig::Describe(Fields& f) {
  f("Name", Name)("MapIcon", MapIcon)("Template", Template)("Prefab", Template)("ComingSoon",
                                                                                ComingSoon);
  f("PreviewImagePath", PreviewImagePath)("Rewards", Rewards)("Tasks", Tasks);
}

void MapConfig::Describe(Fields& f) {
  // As with a location, both keys fill the same member, so the rest of the code reads Template
  // whichever key the content uses.
  f("Template", Template)("Prefab", Template)("Background", Background)("BackgroundColorTint",
                                                                        BackgroundColorTint);
}

void DestinationConfig::Describe(Fields& f) { f("Name", Name)("Map", Map)("Locations", Locations); }

void DestinationsConfig::Describe(Fields& f) {
  f("Destinations", Destinations)("ComingSoonBackground", ComingSoonBackground);
}

}  // namespace tessary
