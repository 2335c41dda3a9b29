// Waits for the earliest expiry among all items of all inventories, then reports every item whose
// expiry has passed, inventory by inventory, and waits for the next. It removes nothing itself.
#pragma once

#include <vector>

#include "economy/inventory/backend/i_backend_adapter.h"
#include "platform/core/async/cancellation.h"

namespace tessary::economy {

class IItemExpirationWatcher {
 public:
  virtual ~IItemExpirationWatcher() = default;

  virtual void BeginWatch() = 0;
  virtual void StopWatch() = 0;

  Event<const IReadOnlyInventory&, std::vector<const IReadOnlyItem*>> ItemsExpired;
};

class ItemExpirationWatcher final : public IItemExpirationWatcher, public Owner {
 public:
  // Starts no wait: the first refresh does.
  explicit ItemExpirationWatcher(IBackendAdapter& backendAdapter);

  void BeginWatch() override { RefreshWatch(); }
  void RefreshWatch();
  void StopWatch() override { _wait.Cancel(); }

 private:
  Task<> Wait(CancellationToken token);
  void Follow(const IReadOnlyInventory& inventory);
  void Follow(const IReadOnlyItem& item);

  CancellationSource _wait;
  IBackendAdapter& _backendAdapter;
};

}  // namespace tessary::economy
