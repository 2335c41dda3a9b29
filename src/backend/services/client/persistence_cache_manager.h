// A shared refresh whose cached value lives in a persisted record.
#pragma once

#include "backend/services/client/persisted_data.h"
#include "foundation/promises/promise_cache_manager.h"

namespace tessary::vantor {

template <class T>
class PersistenceCacheManager : public PromiseCacheManager<T> {
 public:
  using PromiseCacheManager<T>::PromiseCacheManager;

  // `record` must outlive this manager.
  Task<T> Get(const typename PromiseCacheManager<T>::Refresher& refreshPromise,
              IPersistedData<T>& record, bool forceRefresh = false) {
    return PromiseCacheManager<T>::Get(
        refreshPromise, [&record] { return record.GetOrCreateNew(); },
        [&record](const T& value) { record.Set(value); }, forceRefresh);
  }
};

}  // namespace tessary::vantor
