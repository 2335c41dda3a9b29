#include "app/shell/records/destination_config.h"

namespace tessary {

void TasksConfig::Describe(Fields& f) { f("Id", Id)("Name", Name)("Cost", Cost); }

void LocationConfig::Describe(Fields& f) {
  f("Name", Name)("MapIcon", MapIcon)("Prefab", Prefab)("ComingSoon", ComingSoon);
  f("PreviewImagePath", PreviewImagePath)("Rewards", Rewards)("Tasks", Tasks);
}

void MapConfig::Describe(Fields& f) {
  f("Prefab", Prefab)("Background", Background)("BackgroundColorTint", BackgroundColorTint);
}

void DestinationConfig::Describe(Fields& f) { f("Name", Name)("Map", Map)("Locations", Locations); }

void DestinationsConfig::Describe(Fields& f) {
  f("Destinations", Destinations)("ComingSoonBackground", ComingSoonBackground);
}

}  // namespace tessary
