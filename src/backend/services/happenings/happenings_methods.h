// The happenings module: what the server has scheduled, fetched at most once per interval.
#pragma once

#include "backend/services/client/persistence_cache_manager.h"
#include "backend/services/client/vantor_methods.h"
#include "backend/services/happenings/happening_data.h"

namespace tessary::vantor {

using HappeningsPersistedData = VantorPersistedData<Happenings>;

struct HappeningsSettings {
  TimeSpan SearchDuration = std::chrono::days(2);
  Seconds RefreshInterval = 20s;
};

class HappeningsMethods final : public VantorMethods {
 public:
  explicit HappeningsMethods(const VantorMethodsParams& params, HappeningsSettings settings = {});

  // From the start of today.
  Task<Happenings> RequestListHappenings();
  // `searchStart` is a reading of the device's clock.
  Task<Happenings> RequestListHappenings(DateTime searchStart, TimeSpan searchDuration,
                                         bool forceRefresh);
  HappeningsPersistedData& PersistedData() { return _happenings; }

  void OnLogin(const LoginResult&) override { TryRefreshData(); }
  void TryRefreshData() override { RequestListHappenings().IgnoreFailure(); }
  void OnLogout(bool clearPersistence) override;

  // Raised for a request that came when the interval had passed.
  Event<Happenings> OnUpdated;

 private:
  Task<Happenings> Fetch(DateTime searchStart, TimeSpan searchDuration);

  TimeSpan _searchDuration;
  HappeningsPersistedData _happenings;
  PersistenceCacheManager<Happenings> _cacheManager;
};

}  // namespace tessary::vantor
