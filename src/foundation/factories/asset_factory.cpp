/*
 * Tracks the loads a factory has begun, by key, and the number of components in use. LoadAll
 * prepares the assets ahead of time, Prepare checks a key before use and warns if its load was not
 * begun or not finished, and CountReleased and Dispose watch the count.
 */
#include "foundation/factories/asset_factory.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "foundation/logging/core_logger.h"
#include "platform/core/async/waits.h"

namespace tessary {
namespace {

constexpr std::string_view kLogTag = "AssetFactory";

}  // namespace

Task<> AssetFactoryBase::LoadAll() {
  for (const std::string& key : Keys()) {
    // A key that already has an entry keeps it, so calling LoadAll again starts no second load.
    if (!_loads.contains(key)) _loads.emplace(key, LoadLater(key));
  }
  std::vector<Task<>> loads;
  for (const auto& [key, load] : _loads) loads.push_back(load);
  return WhenAll(std::move(loads));
}

// The key is taken by value, since the coroutine still needs it a frame later.
Task<> AssetFactoryBase::LoadLater(std::string key) {
  co_await NextFrame();
  Load(key);
}

std::string AssetFactoryBase::Prepare(std::string_view key) {
  const std::vector<std::string> keys = Keys();
  // An empty key stands for the first one. If there are no keys at all, begin equals end and this
  // throws too.
  const auto found = key.empty() ? keys.begin() : std::ranges::find(keys, key);
  if (found == keys.end())
    throw std::invalid_argument(fmt::format("Key {} not found in keys list!", key));

  // The entry is made even when warnings are silenced. It marks the key as used, so the first
  // warning comes at most once per key.
  const auto [load, isFirstUse] = _loads.try_emplace(*found);
  if (SilentWarnings()) return *found;
  if (isFirstUse) {
    CoreLogger::LogWarning(
        "Prewarm component before creating it! Instead it will be loaded synchronously and may "
        "cause performance issues.",
        kLogTag);
  } else if (load->second.IsPending()) {
    CoreLogger::LogWarning(
        "Prewarm component not completed before creating it! Loading would be finished "
        "synchronously and may cause performance issues.",
        kLogTag);
  }
  return *found;
}

void AssetFactoryBase::CountReleased() {
  if (_referenceCount > 0) {
    --_referenceCount;
    return;
  }
  CoreLogger::LogError(
      "You are releasing more components than created! Maybe object that you are trying to release "
      "was created by another factory.",
      kLogTag);
}

void AssetFactoryBase::Dispose() {
  // The count is zeroed before the warning, so a second Dispose stays quiet.
  if (std::exchange(_referenceCount, 0) > 0) {
    CoreLogger::LogWarning(
        "You are disposing factory with active components! It may cause unpredictable behaviour!",
        kLogTag);
  }
}

}  // namespace tessary
