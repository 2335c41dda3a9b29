// The player's lives: a count that playing spends and that comes back one period at a time up to a
// maximum, and infinite lives that make spending free until they expire. Both are items of the
// default inventory, in families named by their templates, whose attributes give every number.
#pragma once

#include <optional>
#include <string>

#include "economy/inventory/inventory_api.h"
#include "framework/quenby/debug/debug_system.h"
#include "framework/quenby/lives/lives_data.h"
#include "framework/quenby/user_state/user_state_system.h"
#include "platform/core/async/cancellation.h"

namespace tessary::vantor {
class IInventoryMethods;
}

namespace tessary::quenby {

class ITimeSystem;
class ITrackingSystem;

using economy::IReadOnlyItem;

class ILivesSystem {
 public:
  virtual ~ILivesSystem() = default;

  // Every family is one that the templates name; only GetLifeItem and GetLifeNextRenewUtc accept
  // another, and the others throw std::out_of_range for it.
  virtual economy::AddItemErrorCode AddLife(const std::string& family) = 0;
  virtual const IReadOnlyItem* GetLifeItem(const std::string& family) = 0;
  virtual std::optional<DateTime> GetLifeNextRenewUtc(const std::string& family) = 0;
  virtual economy::AddItemErrorCode AddInfiniteLife(const std::string& family) = 0;
  virtual const IReadOnlyItem* GetInfiniteLifeItem(const std::string& family) = 0;
  virtual std::int64_t GetLivesQuantity(const std::string& family) = 0;
  // Free while infinite lives are held.
  virtual economy::RemoveItemErrorCode SpendLife(const std::string& family) = 0;
  virtual bool HasInfiniteLives(const std::string& family) = 0;
  virtual std::optional<DateTime> GetInfiniteLivesExpirationTime(const std::string& family) = 0;

  Event<std::string, const IReadOnlyItem*> FamilyLifeItemChanged;
  Event<std::string, const IReadOnlyItem*> FamilyInfiniteLifeItemChanged;
  Event<std::string, std::optional<DateTime>> FamilyNextRenewUtcChanged;
};

class LivesSystem final : public ILivesSystem, public Owner {
 public:
  static constexpr const char* Namespace = "Lives";

  // Needs a logged-in player and the item templates; throws std::runtime_error without them.
  LivesSystem(economy::IInventoryApi& inventoryApi, vantor::IInventoryMethods& inventoryMethods,
              IUserStateSystem& userStateSystem, ITimeSystem& timeSystem,
              ITrackingSystem& trackingSystem, IDebugSystem& debugSystem);
  ~LivesSystem() override { Dispose(); }

  economy::AddItemErrorCode AddLife(const std::string& family) override;
  const IReadOnlyItem* GetLifeItem(const std::string& family) override;
  std::optional<DateTime> GetLifeNextRenewUtc(const std::string& family) override;
  economy::AddItemErrorCode AddInfiniteLife(const std::string& family) override;
  const IReadOnlyItem* GetInfiniteLifeItem(const std::string& family) override;
  std::int64_t GetLivesQuantity(const std::string& family) override;
  economy::RemoveItemErrorCode SpendLife(const std::string& family) override;
  bool HasInfiniteLives(const std::string& family) override;
  std::optional<DateTime> GetInfiniteLivesExpirationTime(const std::string& family) override;

  // Stops following the inventory and renewing; the debug page stays.
  void Dispose();
  // The family names, in order.
  std::vector<std::string> FamilyNames() const;
  // Takes away the infinite lives that the family holds.
  void RemoveInfiniteLife(const std::string& family);

 private:
  struct LifeFamily {
    std::string Name;
    const economy::IReadOnlyItemTemplate* LifeTemplate = nullptr;
    const economy::IReadOnlyItemTemplate* InfiniteLifeTemplate = nullptr;
    const IReadOnlyItem* Life = nullptr;
    const IReadOnlyItem* InfiniteLife = nullptr;
    std::size_t Data = 0;  // Its entry in _data.
  };

  LifeFamily& Family(const std::string& name);
  LifeFamilyData& DataOf(const LifeFamily& family) { return _data.LifeFamilies[family.Data]; }
  // True if anything was added to the record.
  bool BindRecord();
  bool GiveInitialLives(LifeFamily& family);
  bool Renew(bool write);
  Task<> RenewalLoop(CancellationToken token);
  const IReadOnlyItem* LatestInfiniteLife(const LifeFamily& family) const;
  void MergeInfiniteLives(LifeFamily& family);
  void OnItemAdded(const IReadOnlyItem& item);
  void OnItemRemoved(const IReadOnlyItem& item);
  void WriteRecord() { _stateHandler.Write(_data, true, false); }
  orbell::TrackVars TrackVars();

  economy::IInventoryApi& _inventoryApi;
  vantor::IInventoryMethods& _inventoryMethods;
  ITrackingSystem& _trackingSystem;
  ITimeSystem& _timeSystem;
  UserStateHandler<LivesData> _stateHandler;
  const economy::IReadOnlyInventory* _defaultInventory = nullptr;
  std::vector<LifeFamily> _families;  // In the order of the templates.
  LivesData _data;
  CancellationSource _cancellationSource;
  std::unique_ptr<IDebugOptions> _debugPage;
  bool _disposed = false;
};

}  // namespace tessary::quenby
