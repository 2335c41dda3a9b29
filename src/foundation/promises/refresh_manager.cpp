#include "foundation/promises/refresh_manager.h"

#include "foundation/logging/core_logger.h"
#include "platform/core/text/format.h"
#include "platform/core/time/clock.h"

namespace tessary {
namespace {

constexpr std::string_view kMainTag = "PromiseRefreshManager";

}  // namespace

bool RefreshManager::IsTimeToRefresh() const {
  return RefreshInterval <= 0s ||
         (Clock::Now() - LastRefreshTime).TotalSeconds() >= RefreshInterval.count();
}

void RefreshManager::UpdateLastRefreshTime() { LastRefreshTime = Clock::Now(); }

void RefreshManager::NoteRefresh(Task<> refresh, const std::string& name) {
  const DateTime previous = LastRefreshTime;
  UpdateLastRefreshTime();
  CoreLogger::Log(
      Format("{0} - Last refresh time set from {1} to {2}", name, previous, LastRefreshTime),
      kMainTag);
  refresh.Finally(*this, [name] { CoreLogger::Log(name + " - Finished refreshing", kMainTag); })
      .IgnoreFailure();
}

}  // namespace tessary
