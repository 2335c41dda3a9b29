/*
 * Keeps a wait running towards the next expiry and starts it afresh when inventories come or go,
 * when items that can expire do, or when a followed item's expiry changes. The subscriptions lead
 * to RefreshWatch, which starts Wait with a token from the shared source. Wait scans, sleeps,
 * reports and then starts itself again while unexpired items remain.
 */
#include "economy/inventory/expiration/item_expiration_watcher.h"

#include "platform/core/async/waits.h"
#include "platform/core/time/clock.h"

namespace tessary::economy {

ItemExpirationWatcher::ItemExpirationWatcher(IBackendAdapter& backendAdapter)
    : _backendAdapter(backendAdapter) {
  backendAdapter.InventoryAdded.Subscribe(*this, [this](const IReadOnlyInventory& inventory) {
    Follow(inventory);
    RefreshWatch();
  });
  backendAdapter.InventoryRemoved.Subscribe(*this, [this](const IReadOnlyInventory& inventory) {
    inventory.ItemAdded.Unsubscribe(*this);
    inventory.ItemRemoved.Unsubscribe(*this);
    RefreshWatch();
  });
}

void ItemExpirationWatcher::RefreshWatch() { Wait(_wait.Restart()).Forget(); }

void ItemExpirationWatcher::Follow(const IReadOnlyInventory& inventory) {
  inventory.ItemAdded.Subscribe(*this, [this](const IReadOnlyItem& item) {
    Follow(item);
    if (item.ExpiresAtUtc()) RefreshWatch();
  });
  inventory.ItemRemoved.Subscribe(*this, [this](const IReadOnlyItem& item) {
    item.ExpiresAtUtcChanged.Unsubscribe(*this);
    if (item.ExpiresAtUtc()) RefreshWatch();
  });
}

void ItemExpirationWatcher::Follow(const IReadOnlyItem& item) {
  item.ExpiresAtUtcChanged.Subscribe(*this, [this] { RefreshWatch(); });
}

Task<> ItemExpirationWatcher::Wait(CancellationToken token) {
  std::optional<DateTime> earliest;
  for (const IReadOnlyInventory* inventory : _backendAdapter.Inventories()) {
    for (const IReadOnlyItem* item : inventory->Items()) {
      const auto& expiry = item->ExpiresAtUtc();
      if (expiry && (!earliest || *expiry < *earliest)) earliest = expiry;
    }
  }
  if (!earliest) co_return;

  const TimeSpan delay = *earliest - Clock::UtcNow();
  // Yields even when the delay is zero or negative, so ItemsExpired is not raised inside the event
  // handler that refreshed the watch.
  co_await Yield(LoopTiming::Update, token);
  if (delay > TimeSpan()) co_await UnscaledDelay(Seconds(delay.TotalSeconds()), token);
  if (token.IsCancellationRequested()) co_return;

  bool remain = false;
  for (const IReadOnlyInventory* inventory : _backendAdapter.Inventories()) {
    std::vector<const IReadOnlyItem*> expired;
    for (const IReadOnlyItem* item : inventory->Items()) {
      const auto& expiry = item->ExpiresAtUtc();
      if (!expiry) continue;
      // An expiry exactly equal to the current time still counts as remaining and is left to the
      // next wait.
      if (*expiry < Clock::UtcNow()) {
        expired.push_back(item);
      } else {
        remain = true;
      }
    }
    if (!expired.empty()) ItemsExpired.Raise(*inventory, expired);
  }
  // Expired items alone do not start another wait, which would report them again at once. The
  // token is tested again because a handler may have called StopWatch during the raise.
  if (remain && !token.IsCancellationRequested()) Wait(token).Forget();
}

}  // namespace tessary::economy
