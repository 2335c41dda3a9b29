#include "menu/map/destination_creator.h"

#include <fmt/format.h>

#include "foundation/logging/cdebug.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary::menu {
namespace {

constexpr std::string_view kMapsPath = "renovation/maps";

}  // namespace

void DestinationCreator::DeleteCurrentMaps() {
  for (const Handle<DestinationView>& page : _instantiatedMaps) {
    if (page) page->Object().Destroy();
  }
  _instantiatedMaps.clear();
}

Task<> DestinationCreator::SetupDestinationMaps(std::vector<DestinationConfig> destinations,
                                                int currentDestination, int currentLocation) {
  const int build = ++_builds;
  DeleteCurrentMaps();
  std::vector<DestinationConfig> valid;
  for (DestinationConfig& destination : destinations) {
    if (destination.Valid()) valid.push_back(std::move(destination));
  }
  const float pageHeight = GetTransform().Size().y;
  std::vector<Handle<DestinationView>> pages;
  try {
    float offset = 0;
    for (const DestinationConfig& destination : valid) {
      pages.push_back(co_await CreateDestinationView(destination.Map->Template, offset));
      offset += pageHeight;
    }
    if (build != _builds) {
      for (const Handle<DestinationView>& page : pages) page->Object().Destroy();
      co_return;
    }
    _instantiatedMaps = pages;
    SetupDestinationViews(valid, currentDestination, currentLocation);
    SetPreviousDestinationConfigs();
    _instantiatedMaps.push_back(co_await CreateDestinationView(_comingSoonTemplateName, offset));
  } catch (const std::exception& failure) {
    CDebug::LogError(fmt::format("The map's pages could not be built: {}", failure.what()));
    co_return;
  }
  AllMapsLoaded.Raise();
}

Task<Handle<DestinationView>> DestinationCreator::CreateDestinationView(std::string templateName,
                                                                        float offset) {
  const std::string folder = _pathToMaps.empty() ? std::string(kMapsPath) : _pathToMaps;
  Handle<SceneObject> page =
      co_await AssetCatalog::Current().InstantiateAsync(folder + "/" + templateName, &Object());
  auto* view = page->GetComponent<DestinationView>();
  if (!view) {
    page->Destroy();
    throw std::runtime_error(fmt::format("The page {} has no DestinationView", templateName));
  }
  page->GetTransform().SetLocalPosition(Vec3{0, offset, 0});
  page->SetName(templateName);
  co_return Handle<DestinationView>(*view);
}

void DestinationCreator::SetupDestinationViews(const std::vector<DestinationConfig>& destinations,
                                               int currentDestination, int currentLocation) {
  int previousLocations = 0;
  const int count = static_cast<int>(destinations.size());
  for (int i = 0; i < count; ++i) {
    const DestinationConfig& destination = destinations[static_cast<std::size_t>(i)];
    _instantiatedMaps[static_cast<std::size_t>(i)]->SetConfig(
        destination, currentDestination >= i, currentDestination == i, currentLocation,
        i >= count - 1, previousLocations);
    previousLocations += static_cast<int>(destination.Locations.size());
  }
}

void DestinationCreator::SetPreviousDestinationConfigs() {
  for (std::size_t i = 1; i < _instantiatedMaps.size(); ++i) {
    if (const DestinationConfig* previous = _instantiatedMaps[i - 1]->GetConfig())
      _instantiatedMaps[i]->SetupPreviousDestination(*previous);
  }
}

void DestinationCreator::UpdateCompletedDestinations(int newDestination, int currentLocation) {
  for (int i = 0; i < std::ssize(_instantiatedMaps); ++i) {
    if (const Handle<DestinationView>& page = _instantiatedMaps[static_cast<std::size_t>(i)])
      page->SetUnlockedAndCurrent(newDestination >= i, newDestination == i, currentLocation);
  }
}

std::vector<Handle<RectTransform>> DestinationCreator::PageRects() const {
  std::vector<Handle<RectTransform>> rects;
  for (const Handle<DestinationView>& page : _instantiatedMaps) {
    if (page) rects.emplace_back(page->GetTransform());
  }
  return rects;
}

void DestinationCreator::Describe(Fields& f) {
  f("PathToMaps", _pathToMaps)("ComingSoonTemplateName", _comingSoonTemplateName);
}

}  // namespace tessary::menu
