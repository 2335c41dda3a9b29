/*
 * Downloads the files of happenings and keeps them in maps by the happening's definition id.
 * LoadAssets makes a manager, then LoadEach takes the happenings in turn: each new id gets a
 * HappeningsAssetLoad, which requests its files, sorts the answers by extension and counts them
 * down. When the count reaches zero or the wait runs out, the load's maps are published by
 * pointer, so files that arrive later still show up through the getters.
 */
#include "features/live_events/happenings/happenings_assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "app/ui/common/report_failure.h"
#include "platform/core/async/waits.h"

namespace tessary {
namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  // Keeps the subtraction below from wrapping around when the text is shorter than the ending.
  if (text.size() < end.size()) return false;
  return std::ranges::equal(text.substr(text.size() - end.size()), end, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// Removes every occurrence, not only one at the end: "a.png.png" becomes "a". The part must not be
// empty, because an empty one is always found and the loop would never end.
std::string WithoutAll(std::string text, std::string_view part) {
  for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
  return text;
}

}  // namespace

HappeningsAssetLoad::HappeningsAssetLoad(const std::vector<vantor::HappeningAsset>& resources,
                                         device::IAssetManagerApi& assetManager)
    : _assetsRemaining(static_cast<int>(resources.size())) {
  // The count already holds the number of resources here, so an answer that comes during the
  // request itself is counted correctly. The name is copied into the callback, which may run after
  // the list is gone.
  for (const vantor::HappeningAsset& resource : resources) {
    assetManager.GetAsset(resource.Url, *this,
                          [this, name = resource.Name](const device::RemoteAssetPtr& asset) {
                            OnAssetLoad(name, asset);
                          });
  }
}

bool HappeningsAssetLoad::IsPngFile(std::string_view name) {
  return EndsWithIgnoringCase(name, ".png");
}

bool HappeningsAssetLoad::IsJsonFile(std::string_view name) {
  return EndsWithIgnoringCase(name, ".json");
}

void HappeningsAssetLoad::OnAssetLoad(const std::string& name,
                                      const device::RemoteAssetPtr& asset) {
  if (!asset || asset->Status == device::AssetStatus::Error) {
    CDebug::LogError("[AssetLoad] Unable to load: '" + name + "'", this);
  } else if (IsPngFile(name)) {
    const std::string key = WithoutAll(name, ".png");
    (*ImageAssets)[key] = std::dynamic_pointer_cast<const device::ImageAsset>(asset);
    CDebug::Log("[AssetLoad] Happening sprite loaded: '" + key + "'", this);
  } else if (IsJsonFile(name)) {
    const std::string key = WithoutAll(name, ".json");
    (*TextAssets)[key] = std::dynamic_pointer_cast<const device::TextAsset>(asset);
    CDebug::Log("[AssetLoad] Happening JSON loaded: '" + key + "'", this);
  } else {
    CDebug::LogError(
        "[AssetLoadJob] Unsupported file extension for asset downloading: '" + name + "')", this);
  }
  // Failed and unsupported files count as answered too; otherwise one bad file would make the load
  // wait its full ten seconds.
  --_assetsRemaining;
}

Task<> HappeningsAssetLoad::WaitForLoad() {
  CancellationSource source;
  // Whichever finishes first ends the wait, and the cancel below stops the other. With no
  // resources the count starts at zero, so the condition holds from the start.
  co_await WhenAny(SuppressCancellation(Delay(kLongestWait, source.Token())),
                   SuppressCancellation(
                       WaitUntil(*this, [this] { return _assetsRemaining < 1; }, source.Token())));
  source.Cancel();
}

HappeningsAssets::HappeningsAssets(AssetManagerFactory factory) : _factory(std::move(factory)) {
  if (!_factory) _factory = [] { return std::make_unique<device::AssetManagerApi>(); };
}

Task<> HappeningsAssets::LoadAssets(std::vector<vantor::HappeningData> happenings,
                                    const device::AssetManagerConfig& config,
                                    std::function<void()> completed) {
  device::IAssetManagerApi& manager = *_managers.emplace_back(_factory());
  manager.Init(config);
  return LoadEach(std::move(happenings), &manager, std::move(completed));
}

Task<> HappeningsAssets::LoadEach(std::vector<vantor::HappeningData> happenings,
                                  device::IAssetManagerApi* manager,
                                  std::function<void()> completed) {
  try {
    std::set<std::int64_t> loaded;
    for (const vantor::HappeningData& happening : happenings) {
      // Runs of one happening share their files: ids 7, 7, 9 make two loads. An id kept from an
      // earlier call throws instead, which ends this pass.
      if (loaded.contains(happening.HappeningId)) continue;
      if (ImageAssets.contains(happening.HappeningId))
        throw std::logic_error(
            fmt::format("happening {} is loaded already", happening.HappeningId));
      HappeningsAssetLoad& load = *_loads.emplace_back(
          std::make_unique<HappeningsAssetLoad>(happening.Resources, *manager));
      co_await load.WaitForLoad();
      loaded.insert(happening.HappeningId);
      ImageAssets[happening.HappeningId] = load.ImageAssets;
      TextAssets[happening.HappeningId] = load.TextAssets;
    }
  } catch (const OperationCanceled&) {
    // Cancellation leaves here without running `completed`; other standard exceptions are reported
    // and go on to it.
    throw;
  } catch (const std::exception& error) {
    ReportFailure(std::string("Exception loading Happening assets: ") + error.what(), this);
  }
  if (completed) completed();
}

const HappeningImageAssets& HappeningsAssets::GetImageAssets(std::int64_t happeningId) const {
  static const HappeningImageAssets kNone;
  const auto found = ImageAssets.find(happeningId);
  return found != ImageAssets.end() ? *found->second : kNone;
}

const HappeningTextAssets& HappeningsAssets::GetTextAssets(std::int64_t happeningId) const {
  static const HappeningTextAssets kNone;
  const auto found = TextAssets.find(happeningId);
  return found != TextAssets.end() ? *found->second : kNone;
}

}  // namespace tessary
