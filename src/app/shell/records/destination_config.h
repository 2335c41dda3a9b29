// The renovation's content. The client property "DestinationsConfig" lists the keys of further
// properties, one for each destination.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/resources/key_amount_pair.h"

namespace tessary {

struct TasksConfig {
  std::string Id;
  std::string Name;
  KeyAmountPair Cost;

  void Describe(Fields& f);
};

struct LocationConfig {
  std::string Name;
  std::string MapIcon;
  std::string Template;
  bool ComingSoon = false;
  std::string PreviewImagePath;
  // For finishing the location.
  std::vector<KeyAmountPair> Rewards;
  std::vector<TasksConfig> Tasks;

  void Describe(Fields& f);
};

struct MapConfig {
  std::string Template;
  std::string Background;
  std::string BackgroundColorTint;

  void Describe(Fields& f);
};

struct DestinationConfig {
  std::string Name;
  std::optional<MapConfig> Map;
  std::vector<LocationConfig> Locations;

  bool Valid() const { return !Name.empty() && Map && !Locations.empty(); }
  void Describe(Fields& f);
};

struct DestinationsConfig {
  static constexpr std::string_view kKey = "DestinationsConfig";

  // In map order.
  std::vector<std::string> Destinations;
  std::string ComingSoonBackground;

  void Describe(Fields& f);
};

}  // namespace tessary
