/*
 * Builds the map as a column of pages, one per valid destination, with a coming-soon page at the
 * end. SetupDestinationMaps clears the old pages, starts all the loads together, then gives the
 * finished pages their configs and raises AllMapsLoaded. Since it suspends while loading, a newer
 * call can overtake it; a build counter tells the older one to discard its pages.
 * UpdateCompletedDestinations later moves the progress flags without rebuilding.
 */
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
    // A page may have been destroyed elsewhere, which leaves its handle empty.
    if (page) page->Object().Destroy();
  }
  _instantiatedMaps.clear();
}

Task<> DestinationCreator::SetupDestinationMaps(std::vector<DestinationConfig> destinations,
                                                int currentDestination, int currentLocation) {
  // Each call takes a new number and compares it after waiting. If a second call raises the
  // counter to 2 while the first still loads, the first resumes with 1, sees the difference and
  // discards its pages.
  const int build = ++_builds;
  DeleteCurrentMaps();
  std::vector<DestinationConfig> valid;
  for (DestinationConfig& destination : destinations) {
    if (destination.Valid()) valid.push_back(std::move(destination));
  }
  const float pageHeight = GetTransform().Size().y;
  // All the pages load at once; each is taken in the order of its record.
  float offset = 0;
  std::vector<Task<Handle<DestinationView>>> loads;
  for (const DestinationConfig& destination : valid) {
    // Offsets grow by one page height: with a height of 1000, three destinations stand at 0, 1000
    // and 2000, and the coming-soon page at 3000.
    loads.push_back(CreateDestinationView(destination.Map->Template, offset));
    offset += pageHeight;
  }
  std::vector<Handle<DestinationView>> pages;
  std::string failure;
  // Every load is awaited even after one fails, so that the pages that did load are known and can
  // be destroyed. The first error is the one reported.
  for (const Task<Handle<DestinationView>>& load : loads) {
    try {
      pages.push_back(co_await load);
    } catch (const std::exception& error) {
      if (failure.empty()) failure = error.what();
    }
  }
  // Pages of a build that failed or was overtaken would stand unmanaged over the map.
  const auto discard = [](const std::vector<Handle<DestinationView>>& built) {
    for (const Handle<DestinationView>& page : built) {
      if (page) page->Object().Destroy();
    }
  };
  if (build != _builds) {
    discard(pages);
    co_return;
  }
  if (failure.empty()) {
    // The pages must be in the member before the next two calls, which work on it. The coming-soon
    // page joins only afterwards and so gets no config.
    _instantiatedMaps = pages;
    SetupDestinationViews(valid, currentDestination, currentLocation);
    SetPreviousDestinationConfigs();
    try {
      Handle<DestinationView> comingSoon =
          co_await CreateDestinationView(_comingSoonTemplateName, offset);
      if (build != _builds) {
        // Only this page is left to discard: the newer build has already deleted the others
        // through _instantiatedMaps.
        discard({comingSoon});
        co_return;
      }
      _instantiatedMaps.push_back(comingSoon);
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }
  if (!failure.empty()) {
    discard(pages);
    _instantiatedMaps.clear();
    CDebug::LogError(fmt::format("The map's pages could not be built: {}", failure));
    co_return;
  }
  AllMapsLoaded.Raise();
}

// The name is taken by value so that it lives in the coroutine while the load is pending.
Task<Handle<DestinationView>> DestinationCreator::CreateDestinationView(std::string templateName,
                                                                        float offset) {
  const std::string folder = _pathToMaps.empty() ? std::string(kMapsPath) : _pathToMaps;
  Handle<SceneObject> page =
      co_await AssetCatalog::Current().InstantiateAsync(folder + "/" + templateName, &Object());
  auto* view = page->GetComponent<DestinationView>();
  if (!view) {
    // The caller never receives this object, so it has to be destroyed before the throw.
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
    // With 4, 5 and 6 locations and current destination 1, the pages get 0, 4 and 9 previous
    // locations. The first flag is true for pages 0 and 1, the second for page 1 alone, and the
    // last for page 2.
    _instantiatedMaps[static_cast<std::size_t>(i)]->SetConfig(
        destination, currentDestination >= i, currentDestination == i, currentLocation,
        i >= count - 1, previousLocations);
    previousLocations += static_cast<int>(destination.Locations.size());
  }
}

void DestinationCreator::SetPreviousDestinationConfigs() {
  // Starts at 1 because the first page has no predecessor.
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
    // Skipped pages leave no gap, so an index here can differ from the page's own.
    if (page) rects.emplace_back(page->GetTransform());
  }
  return rects;
}

void DestinationCreator::Describe(Fields& f) {
  f("PathToMaps", _pathToMaps)("ComingSoonTemplateName", _comingSoonTemplateName);
}

}  // namespace tessary::menu
