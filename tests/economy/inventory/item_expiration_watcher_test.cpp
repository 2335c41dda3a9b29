/*
 * Checks when expired items are reported and how they are grouped, on virtual time that the tests
 * advance by hand. A small adapter holds real inventories and announces each new one. The fixture
 * turns each ItemsExpired call into a line such as "first: a b" and then removes the items, so
 * that later lines show newly expired items and not the same ones again.
 */
#include <gmock/gmock.h>

#include "economy/inventory/expiration/item_expiration_watcher.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/time/virtual_clock.h"

namespace tessary::economy {
namespace {

using testing::ElementsAre;

// Only the inventories, which the watcher reads.
class HeldInventories final : public IBackendAdapter {
 public:
  // The inventory is stored before the event is raised, so a listener that calls Inventories()
  // finds it there. The unique_ptr keeps the returned reference valid when _held grows.
  Inventory& Add(std::string inventoryNamespace) {
    Inventory& added = *_held.emplace_back(
        std::make_unique<Inventory>(InventoryId{OwnerType::User, "7", inventoryNamespace}));
    InventoryAdded.Raise(added);
    return added;
  }

  // As the adapter does with what the watcher reports.
  void Remove(const IReadOnlyInventory& from, const std::vector<const IReadOnlyItem*>& items) {
    // The report carries a const inventory, so the one that can be changed is found by its
    // address. Each item must still be in it, since the result of Find is dereferenced.
    for (const auto& inventory : _held) {
      if (inventory.get() != &from) continue;
      for (const IReadOnlyItem* item : items) inventory->RemoveItem(*inventory->Find(item->Id()));
    }
  }

  std::vector<const IReadOnlyInventory*> Inventories() const override {
    std::vector<const IReadOnlyInventory*> all;
    for (const auto& inventory : _held) all.push_back(inventory.get());
    return all;
  }
  const std::string& DefaultNamespace() const override { throw Unused(); }
  std::vector<const IReadOnlyItemTemplate*> Templates() const override { throw Unused(); }
  ExpectSuccess<> FetchTemplates() override { throw Unused(); }
  ExpectSuccess<> FetchInventory(const InventoryId&) override { throw Unused(); }
  const IReadOnlyInventory& GetInventory(const InventoryId&) override { throw Unused(); }
  ExpectSuccess<AddItemErrorCode> AddItem(const std::string&, std::int64_t, const Values&,
                                          const InventoryId&, TrackVars) override {
    throw Unused();
  }
  ExpectSuccess<AddItemErrorCode> AddItems(const std::vector<ItemAddition>&, const InventoryId&,
                                           std::function<void(bool)>, TrackVars) override {
    throw Unused();
  }
  ExpectSuccess<RemoveItemErrorCode> RemoveItem(const ItemId&, std::int64_t, TrackVars) override {
    throw Unused();
  }
  ExpectSuccess<UseItemErrorCode> UseItem(const ItemId&, std::int64_t, TrackVars) override {
    throw Unused();
  }
  ExpectSuccess<UseItemErrorCode> UseItem(const std::string&, std::int64_t, const InventoryId&,
                                          TrackVars) override {
    throw Unused();
  }
  ExpectSuccess<SetAttributeErrorCode> SetAttributes(const ItemId&, const Values&,
                                                     TrackVars) override {
    throw Unused();
  }
  Expect<std::vector<ItemId>, AddItemErrorCode> PredictItemAddition(const std::string&,
                                                                    std::int64_t, const Values&,
                                                                    const InventoryId&) override {
    throw Unused();
  }
  ExpectSuccess<AddItemErrorCode> PredictItemAddition(const std::string&, std::int64_t,
                                                      const std::vector<ItemId>&, const Values&,
                                                      const InventoryId&) override {
    throw Unused();
  }
  ExpectSuccess<RemoveItemErrorCode> PredictItemRemoval(const ItemId&, std::int64_t) override {
    throw Unused();
  }
  Expect<ItemId> GenerateItemId() override { throw Unused(); }

 private:
  // Thrown by the overrides that the watcher has no need of, so that an unexpected call fails the
  // test instead of passing on a made-up answer.
  static std::logic_error Unused() { return std::logic_error("not for the watcher"); }

  std::vector<std::unique_ptr<Inventory>> _held;
};

class ItemExpirationWatcherTest : public LoopTest {
 protected:
  ItemExpirationWatcherTest() {
    watcher.ItemsExpired.Subscribe(owner, [this](const IReadOnlyInventory& inventory,
                                                 std::vector<const IReadOnlyItem*> items) {
      // The line is built before the removal, because the item pointers are not to be used once
      // Remove has run.
      std::string call = inventory.Id().Namespace + ":";
      for (const IReadOnlyItem* item : items) call += " " + names.at(item);
      reports.push_back(call);
      inventories.Remove(inventory, items);
    });
  }

  // Without an expiry when `after` is none.
  void Give(Inventory& inventory, std::string name, std::optional<TimeSpan> after) {
    // The expiry is an instant counted from the virtual now: given at 1s with `after` of 5s, it
    // falls at 6s.
    auto item = std::make_unique<Item>(
        ItemId::FromGuid(Guid::NewGuid()), 1,
        after ? std::optional(Clock::UtcNow() + *after) : std::nullopt, AttributeList(), kind);
    // Recorded while `item` still owns the object: the pointer is the key, and the move below
    // leaves it null.
    names[item.get()] = std::move(name);
    inventory.AddItem(std::move(item));
  }

  VirtualClock clock;
  ItemTemplate kind{"clover", true, false, UseAction::Consume, std::nullopt, {}, {}};
  HeldInventories inventories;
  // By the order of the members it is built after the adapter it reads and destroyed before it.
  ItemExpirationWatcher watcher{inventories};
  std::map<const IReadOnlyItem*, std::string> names;
  std::vector<std::string> reports;
};

TEST_F(ItemExpirationWatcherTest, ReportsWhatHasPassedInventoryByInventory) {
  Inventory& first = inventories.Add("first");
  Inventory& second = inventories.Add("second");
  Give(first, "a", 10s);
  Give(first, "b", 10s);
  Give(second, "c", 10s);
  Give(second, "lasting", std::nullopt);
  Give(second, "later", 60s);

  // At 9s nothing is due. At 11s the three items of 10s are, in one report for each inventory. At
  // 61s "later" follows, and the item without an expiry stays.
  loop.Advance(9s);
  EXPECT_TRUE(reports.empty());
  loop.Advance(2s);
  EXPECT_THAT(reports, ElementsAre("first: a b", "second: c"));
  loop.Advance(50s);
  EXPECT_THAT(reports, ElementsAre("first: a b", "second: c", "second: later"));
}

TEST_F(ItemExpirationWatcherTest, AnEarlierItemShortensTheWaitAndAStopEndsIt) {
  Inventory& inventory = inventories.Add("default");
  Give(inventory, "late", 60s);
  loop.Advance(1s);
  Give(inventory, "soon", 5s);
  // From 1s to 7s: "soon" fell due at 6s, long before the 60s of the item given first.
  loop.Advance(6s);
  EXPECT_THAT(reports, ElementsAre("default: soon"));

  watcher.StopWatch();
  // The time is now 67s, past the expiry of "late", which goes unreported until RefreshWatch takes
  // up the overdue item.
  loop.Advance(60s);
  EXPECT_THAT(reports, ElementsAre("default: soon"));
  watcher.RefreshWatch();
  loop.Advance(1s);
  EXPECT_THAT(reports, ElementsAre("default: soon", "default: late"));
}

TEST_F(ItemExpirationWatcherTest, AnExpiryOfExactlyNowWaitsOneMoreFrame) {
  Inventory& inventory = inventories.Add("default");
  // A zero span is still an expiry, unlike none. One frame of 1/30 second is enough for its single
  // report.
  Give(inventory, "now", TimeSpan());
  loop.Advance(Seconds(1.0 / 30));
  EXPECT_THAT(reports, ElementsAre("default: now"));
  EXPECT_THAT(log.Errors(), ElementsAre());
}

}  // namespace
}  // namespace tessary::economy
