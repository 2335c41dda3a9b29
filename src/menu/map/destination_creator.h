// Builds the pages of the destinations map from their templates, one screen height apart, and a
// coming-soon page after the last.
#pragma once

#include "menu/map/destination_view.h"

namespace tessary::menu {

class DestinationCreator final : public Component {
 public:
  // Replaces every page; raises AllMapsLoaded when the new ones are ready.
  Task<> SetupDestinationMaps(std::vector<DestinationConfig> destinations, int currentDestination,
                              int currentLocation);
  void DeleteCurrentMaps();
  void UpdateCompletedDestinations(int newDestination, int currentLocation);
  const std::vector<Handle<DestinationView>>& InstantiatedMaps() const { return _instantiatedMaps; }
  std::vector<Handle<RectTransform>> PageRects() const;

  void Describe(Fields& f) override;

  Event<> AllMapsLoaded;

 private:
  Task<Handle<DestinationView>> CreateDestinationView(std::string templateName, float offset);
  void SetupDestinationViews(const std::vector<DestinationConfig>& destinations,
                             int currentDestination, int currentLocation);
  void SetPreviousDestinationConfigs();

  std::string _pathToMaps;
  std::string _comingSoonTemplateName = "ComingSoon";
  std::vector<Handle<DestinationView>> _instantiatedMaps;
  int _builds = 0;
};

}  // namespace tessary::menu
