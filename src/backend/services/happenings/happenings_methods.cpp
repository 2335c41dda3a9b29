#include "backend/services/happenings/happenings_methods.h"

#include "platform/core/time/clock.h"

namespace tessary::vantor {

HappeningsMethods::HappeningsMethods(const VantorMethodsParams& params, HappeningsSettings settings)
    : VantorMethods(params),
      _searchDuration(settings.SearchDuration),
      _happenings(params.GetEnvironment(), "happenings"),
      _cacheManager(settings.RefreshInterval, "Happenings") {}

Task<Happenings> HappeningsMethods::RequestListHappenings() {
  return RequestListHappenings(Clock::Today(), _searchDuration, false);
}

Task<Happenings> HappeningsMethods::RequestListHappenings(DateTime searchStart,
                                                          TimeSpan searchDuration,
                                                          bool forceRefresh) {
  const bool wasDue = _cacheManager.IsTimeToRefresh();
  Happenings happenings = co_await _cacheManager.Get(
      [&] { return Fetch(searchStart, searchDuration); }, _happenings, forceRefresh);
  if (wasDue) OnUpdated.RaiseGuarded(happenings);
  co_return happenings;
}

void HappeningsMethods::OnLogout(bool clearPersistence) {
  if (clearPersistence) _happenings.ClearMemoryAndFile();
}

Task<Happenings> HappeningsMethods::Fetch(DateTime searchStart, TimeSpan searchDuration) {
  co_return ToHappeningsList(co_await Send(orbell::HappeningsRequests::ListHappeningsRequest{
      .SearchStartEpochSecondsClientTimeZone = searchStart.ToUnixSeconds(),
      .ClientTimeZoneId = _utils.GetTimeZoneId(),
      .SearchDurationSeconds = searchDuration.WholeSeconds()}));
}

}  // namespace tessary::vantor
