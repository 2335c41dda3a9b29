/*
 * Runs the lives of each family on top of the default inventory. The constructor groups the item
 * templates into families, ties each to an entry of the saved record, gives the initial lives,
 * catches up on renewal and then starts a loop that checks renewal at every update. Lives are
 * added and spent through the inventory, whose added and removed events set the families' item
 * pointers and raise the change events. The counts stay in the items; the record serves for the
 * next renewal time and for whether the initial lives were given.
 */
#include "framework/quenby/lives/lives_system.h"

#include <cmath>

#include "backend/services/inventory/i_inventory_methods.h"
#include "foundation/logging/core_logger.h"
#include "framework/quenby/lives/lives_debug_options.h"
#include "framework/quenby/time/time_system.h"
#include "framework/quenby/tracking/tracking_system.h"
#include "platform/core/async/waits.h"

namespace tessary::quenby {
namespace {

using economy::AddItemErrorCode;
using economy::IReadOnlyItemTemplate;
using economy::RemoveItemErrorCode;

bool IsLifeTemplate(const IReadOnlyItemTemplate& itemTemplate) {
  return itemTemplate.ContainsAttributeBundle(life::name);
}

// A template with both bundles counts as a life, so no template plays both roles.
bool IsInfiniteLifeTemplate(const IReadOnlyItemTemplate& itemTemplate) {
  return !IsLifeTemplate(itemTemplate) && itemTemplate.ContainsAttributeBundle(infinite_life::name);
}

// Expects a template that has one of the two bundles; the callers check this first.
std::string FamilyOf(const IReadOnlyItemTemplate& itemTemplate) {
  const auto& descriptor = IsLifeTemplate(itemTemplate) ? life::family : infinite_life::family;
  return itemTemplate.GetValue(descriptor).value_or("");
}

// Items without an expiry rank below all that have one; of equals the first stays.
bool ExpiresLater(const IReadOnlyItem& item, const IReadOnlyItem* than) {
  if (!than) return true;
  if (!item.ExpiresAtUtc()) return false;
  return !than->ExpiresAtUtc() || *item.ExpiresAtUtc() > *than->ExpiresAtUtc();
}

// The offset is in milliseconds since the Unix epoch. The record uses 0 for "no renewal pending",
// which this turns into the epoch itself, a time long past; Renew relies on that.
DateTime FromOffset(std::int64_t offset) {
  return DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(offset));
}

}  // namespace

LivesSystem::LivesSystem(economy::IInventoryApi& inventoryApi,
                         vantor::IInventoryMethods& inventoryMethods,
                         IUserStateSystem& userStateSystem, ITimeSystem& timeSystem,
                         ITrackingSystem& trackingSystem, IDebugSystem& debugSystem)
    : _inventoryApi(inventoryApi),
      _inventoryMethods(inventoryMethods),
      _trackingSystem(trackingSystem),
      _timeSystem(timeSystem),
      _stateHandler(userStateSystem.RegisterNamespace<LivesData>(
          *this, Namespace,
          [this] {
            // The record read here may order its entries differently or lack a family, so the
            // indices are bound again before it is used, and any added entries are written back.
            _data = _stateHandler.Read();
            BindRecord();
            WriteRecord();
          },
          LivesData{})) {
  const auto inventory = _inventoryApi.User().GetDefaultInventory();
  if (inventory.HasFailed()) {
    throw std::runtime_error(inventory.Error() == economy::GetInventoryErrorCode::UserIdNotAssigned
                                 ? "LivesSystem can't work without initial user login"
                                 : "LivesSystem unhandled error during initialization");
  }
  _defaultInventory = inventory.Value();
  // Subscribed before the initial lives and the first renewal are given, so that items created by
  // them reach the families through the handlers.
  _defaultInventory->ItemAdded.Subscribe(*this, &LivesSystem::OnItemAdded);
  _defaultInventory->ItemRemoved.Subscribe(*this, &LivesSystem::OnItemRemoved);

  for (const IReadOnlyItemTemplate* itemTemplate : _inventoryApi.Templates().Templates()) {
    if (!IsLifeTemplate(*itemTemplate) && !IsInfiniteLifeTemplate(*itemTemplate)) continue;
    const std::string name = FamilyOf(*itemTemplate);
    // The two templates of a family may come in either order, and one may be missing. If two
    // templates claim the same role in a family, the later one takes it.
    auto family = std::ranges::find(_families, name, &LifeFamily::Name);
    if (family == _families.end()) family = _families.insert(family, LifeFamily{.Name = name});
    (IsLifeTemplate(*itemTemplate) ? family->LifeTemplate : family->InfiniteLifeTemplate) =
        itemTemplate;
  }

  _data = _stateHandler.Read();
  // Has to come before the initial lives and the renewal, as both reach the record through the
  // index set here.
  bool changed = BindRecord();
  for (LifeFamily& family : _families) {
    for (const IReadOnlyItem* item : _defaultInventory->Items()) {
      // Finds the items held before this start; the first one of the life template is taken.
      if (!family.Life && &item->Template() == family.LifeTemplate) family.Life = item;
    }
    family.InfiniteLife = LatestInfiniteLife(family);
    changed |= GiveInitialLives(family);
  }
  // The write is held back here, so the initial lives and the renewal are saved together below.
  changed |= Renew(false);
  if (changed) WriteRecord();
  for (LifeFamily& family : _families) MergeInfiniteLives(family);

  RenewalLoop(_cancellationSource.Token()).Forget();
  // The page's constructor reads the family names, so the families must be complete by now.
  _debugPage = std::make_unique<LivesDebugOptions>(*this);
  debugSystem.Register(*_debugPage);
}

void LivesSystem::Dispose() {
  // The destructor calls this too, so an earlier explicit call must make the second one do
  // nothing.
  if (_disposed) return;
  _disposed = true;
  _defaultInventory->ItemAdded.Unsubscribe(*this);
  _defaultInventory->ItemRemoved.Unsubscribe(*this);
  // The renewal loop works on this object, so it has to be told to stop before the object goes.
  _cancellationSource.Cancel();
}

bool LivesSystem::BindRecord() {
  bool added = false;
  // Entries are only added: those of families that the templates no longer name stay in the
  // record. With entries A and C and families A and B, B is appended and gets index 2.
  for (LifeFamily& family : _families) {
    const auto entry = std::ranges::find(_data.LifeFamilies, family.Name, &LifeFamilyData::Name);
    if (entry == _data.LifeFamilies.end()) {
      _data.LifeFamilies.push_back({.Name = family.Name});
      added = true;
    }
    // Searched again because push_back may have made `entry` invalid. An index is kept instead of
    // a pointer, since it survives the growth of the list.
    family.Data = static_cast<std::size_t>(
        std::ranges::find(_data.LifeFamilies, family.Name, &LifeFamilyData::Name) -
        _data.LifeFamilies.begin());
  }
  return added;
}

orbell::TrackVars LivesSystem::TrackVars() {
  return _trackingSystem.GetUserContext().ToTrackVars();
}

// The reference stays valid after construction, because the list of families is not resized from
// then on.
LivesSystem::LifeFamily& LivesSystem::Family(const std::string& name) {
  const auto family = std::ranges::find(_families, name, &LifeFamily::Name);
  if (family == _families.end()) throw std::out_of_range("There is no life family " + name);
  return *family;
}

std::vector<std::string> LivesSystem::FamilyNames() const {
  std::vector<std::string> names;
  for (const LifeFamily& family : _families) names.push_back(family.Name);
  return names;
}

// Returns true when the record has to be written.
bool LivesSystem::GiveInitialLives(LifeFamily& family) {
  LifeFamilyData& data = DataOf(family);
  if (data.InitialQuantityReceived || !family.LifeTemplate) return false;
  const std::int32_t quantity = family.LifeTemplate->GetValue(life::initial_quantity);
  // Nothing to give counts as received, so the question is settled for later starts.
  if (quantity < 1) {
    data.InitialQuantityReceived = true;
    return true;
  }
  const auto added = _inventoryApi.User().AddItemToInventory(
      family.LifeTemplate->Name(), quantity, _inventoryApi.User().DefaultInventoryNamespace(),
      TrackVars());
  // A failure is logged and leaves the flag false, so the next start tries again.
  if (added.HasFailed()) {
    CoreLogger::LogError(
        fmt::format("Failed to give initial lives. Error: {}", EnumName(added.Error())));
  }
  // Taken from `data` again: the addition raises ItemAdded, whose handlers may read the record.
  DataOf(family).InitialQuantityReceived = added.HasSucceeded();
  return true;
}

// Returns whether a renewal time changed. With `write` false the caller must save the record.
bool LivesSystem::Renew(bool write) {
  // Until the inventory data is there, a count of 0 could merely mean that the items are not
  // loaded; the record is left alone and a later update tries again.
  if (!_inventoryMethods.IsTemplatesPersistedDataSet() ||
      _inventoryMethods.PersistedInventories().empty()) {
    return false;
  }
  bool changed = false;
  for (LifeFamily& family : _families) {
    if (!family.LifeTemplate) continue;
    const std::int64_t quantity = family.Life ? family.Life->Quantity() : 0;
    const std::int64_t max = family.LifeTemplate->GetValue(life::max_renew_quantity);
    std::int64_t& offset = DataOf(family).NextRenewUnixEpochMsOffset;
    if (quantity >= max) {
      // A timer that is already cleared is passed over, which avoids an event and a write at every
      // update while the lives are full.
      if (offset == 0) continue;
      offset = 0;
      changed = true;
      FamilyNextRenewUtcChanged.Raise(family.Name, std::nullopt);
      continue;
    }

    const DateTime now = _timeSystem.UTCTime().UtcDateTime();
    // An offset of 0 gives the epoch, so a family with no timer running always gets past this
    // check and has one started below.
    if (now < FromOffset(offset)) continue;
    const TimeSpan period =
        TimeSpan::FromSeconds(family.LifeTemplate->GetValue(life::renew_rate_sec));
    const DateTime next = now + period;
    bool full = false;
    // Without a running timer no life is due yet: dropping below the maximum only starts the first
    // period.
    if (offset != 0) {
      const double elapsed = (now - FromOffset(offset)).TotalSeconds();
      // The number of periods past the due time is rounded to the nearest whole, and the life due
      // at that time itself adds one. With a period of 1800 s, 3600 s past due, 1 life and a
      // maximum of 5, periods is 2 and count is min(3, 4) = 3, which makes 4 lives and sets the
      // next renewal 1800 s from now.
      const auto periods =
          static_cast<std::int64_t>(std::nearbyint(elapsed / period.TotalSeconds()));
      const std::int64_t count = std::min(periods + 1, max - quantity);
      static_cast<void>(_inventoryApi.User().AddItemToInventory(
          family.LifeTemplate->Name(), count, _inventoryApi.User().DefaultInventoryNamespace(),
          TrackVars()));
      full = quantity + count >= max;
    }
    // The part of the period that has already run is dropped.
    offset = full ? 0 : (next - DateTime::UnixEpoch()).WholeMilliseconds();
    changed = true;
    FamilyNextRenewUtcChanged.Raise(family.Name,
                                    offset == 0 ? std::nullopt : std::optional(FromOffset(offset)));
  }
  if (changed && write) WriteRecord();
  return changed;
}

Task<> LivesSystem::RenewalLoop(CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    // Yielding first puts the loop's first check at a later update, as the constructor has just
    // made its own.
    co_await Yield(LoopTiming::Update, token);
    Renew(true);
  }
}

// Removed items are skipped, so this can be called while a removal is being reported. Of items
// with no expiry, 10:00, 12:00 and 12:00, the first 12:00 one is returned.
const IReadOnlyItem* LivesSystem::LatestInfiniteLife(const LifeFamily& family) const {
  const IReadOnlyItem* latest = nullptr;
  if (!family.InfiniteLifeTemplate) return latest;
  for (const IReadOnlyItem* item : _defaultInventory->Items()) {
    if (&item->Template() == family.InfiniteLifeTemplate && !item->IsRemoved() &&
        ExpiresLater(*item, latest)) {
      latest = item;
    }
  }
  return latest;
}

void LivesSystem::MergeInfiniteLives(LifeFamily& family) {
  if (!family.InfiniteLifeTemplate) return;
  // Collected beforehand, because removing items changes the list that is being walked.
  std::vector<const IReadOnlyItem*> held;
  for (const IReadOnlyItem* item : _defaultInventory->Items()) {
    if (&item->Template() == family.InfiniteLifeTemplate && !item->IsRemoved())
      held.push_back(item);
  }
  // With fewer than two items nothing is changed and no event raised, so callers must set the
  // family's item themselves.
  if (held.size() < 2) return;
  const IReadOnlyItem* kept = LatestInfiniteLife(family);
  const std::string name = family.Name;
  for (const IReadOnlyItem* item : held) {
    // The removals also lead to OnItemRemoved, which picks the same latest item, so the family is
    // not left without one in between.
    if (item != kept)
      static_cast<void>(_inventoryApi.User().RemoveItem(item->Id(), 1, TrackVars()));
  }
  Family(name).InfiniteLife = kept;
  FamilyInfiniteLifeItemChanged.Raise(name, kept);
}

void LivesSystem::OnItemAdded(const IReadOnlyItem& item) {
  const IReadOnlyItemTemplate& itemTemplate = item.Template();
  if (IsLifeTemplate(itemTemplate)) {
    const auto family = std::ranges::find(_families, FamilyOf(itemTemplate), &LifeFamily::Name);
    if (family == _families.end()) return;
    // The item pointer is updated before the event, so handlers that ask the system see the new
    // item.
    family->Life = &item;
    FamilyLifeItemChanged.Raise(family->Name, &item);
  } else if (IsInfiniteLifeTemplate(itemTemplate)) {
    const auto family = std::ranges::find(_families, FamilyOf(itemTemplate), &LifeFamily::Name);
    if (family == _families.end()) return;
    // Set before merging, which does nothing for a single item. Durations are not summed: with one
    // item until 12:00, adding one until 15:00 keeps the new item, and adding one until 11:00
    // keeps the old.
    family->InfiniteLife = LatestInfiniteLife(*family);
    MergeInfiniteLives(*family);
    FamilyInfiniteLifeItemChanged.Raise(family->Name, family->InfiniteLife);
  }
}

void LivesSystem::OnItemRemoved(const IReadOnlyItem& item) {
  const IReadOnlyItemTemplate* itemTemplate = &item.Template();
  for (LifeFamily& family : _families) {
    if (family.LifeTemplate == itemTemplate) {
      // With no item the next renewal check counts the family as having 0 lives.
      family.Life = nullptr;
      FamilyLifeItemChanged.Raise(family.Name, nullptr);
      return;
    }
    if (family.InfiniteLifeTemplate == itemTemplate) {
      // Another infinite item still held takes over; if there is none, the pointer becomes null.
      family.InfiniteLife = LatestInfiniteLife(family);
      FamilyInfiniteLifeItemChanged.Raise(family.Name, family.InfiniteLife);
      return;
    }
  }
}

// Makes no comparison with the renewal maximum. Lives beyond it stop the renewal until the count
// is below the maximum again.
AddItemErrorCode LivesSystem::AddLife(const std::string& family) {
  const LifeFamily& found = Family(family);
  if (!found.LifeTemplate) return AddItemErrorCode::TemplateNotFound;
  const auto added = _inventoryApi.User().AddItemToInventory(
      found.LifeTemplate->Name(), 1, _inventoryApi.User().DefaultInventoryNamespace(), TrackVars());
  return added.HasSucceeded() ? AddItemErrorCode::None : added.Error();
}

AddItemErrorCode LivesSystem::AddInfiniteLife(const std::string& family) {
  const LifeFamily& found = Family(family);
  // The family's pointer is not set in this method: OnItemAdded picks the item and merges it with
  // one already held.
  if (!found.InfiniteLifeTemplate) return AddItemErrorCode::TemplateNotFound;
  const auto added = _inventoryApi.User().AddItemToInventory(
      found.InfiniteLifeTemplate->Name(), 1, _inventoryApi.User().DefaultInventoryNamespace(),
      TrackVars());
  return added.HasSucceeded() ? AddItemErrorCode::None : added.Error();
}

const IReadOnlyItem* LivesSystem::GetLifeItem(const std::string& family) {
  const auto found = std::ranges::find(_families, family, &LifeFamily::Name);
  if (found == _families.end()) {
    CoreLogger::LogWarning("GetLifeItem called before receiving inventory configuration");
    return nullptr;
  }
  return found->Life;
}

std::optional<DateTime> LivesSystem::GetLifeNextRenewUtc(const std::string& family) {
  const auto found = std::ranges::find(_families, family, &LifeFamily::Name);
  if (found == _families.end()) return std::nullopt;
  const std::int64_t offset = DataOf(*found).NextRenewUnixEpochMsOffset;
  // A stored 0 must come out as no value, or callers would see a renewal due in 1970.
  return offset == 0 ? std::nullopt : std::optional(FromOffset(offset));
}

const IReadOnlyItem* LivesSystem::GetInfiniteLifeItem(const std::string& family) {
  return Family(family).InfiniteLife;
}

std::int64_t LivesSystem::GetLivesQuantity(const std::string& family) {
  const IReadOnlyItem* item = Family(family).Life;
  return item ? item->Quantity() : 0;
}

RemoveItemErrorCode LivesSystem::SpendLife(const std::string& family) {
  const LifeFamily& found = Family(family);
  // Checked before the life item, so spending also succeeds for a family with no lives left, and
  // the count stays as it is.
  if (found.InfiniteLife) return RemoveItemErrorCode::None;
  if (!found.Life) return RemoveItemErrorCode::NotEnoughQuantity;
  const auto removed = _inventoryApi.User().RemoveItem(found.Life->Id(), 1, TrackVars());
  return removed.HasSucceeded() ? RemoveItemErrorCode::None : removed.Error();
}

bool LivesSystem::HasInfiniteLives(const std::string& family) {
  return GetInfiniteLivesExpirationTime(family).has_value();
}

// Empty both when no infinite item is held and when the held one has no expiry.
std::optional<DateTime> LivesSystem::GetInfiniteLivesExpirationTime(const std::string& family) {
  const IReadOnlyItem* item = Family(family).InfiniteLife;
  return item ? item->ExpiresAtUtc() : std::nullopt;
}

void LivesSystem::RemoveInfiniteLife(const std::string& family) {
  // Merging leaves one infinite item per family, so removing the current one is enough;
  // OnItemRemoved then updates the family.
  if (const IReadOnlyItem* item = Family(family).InfiniteLife)
    static_cast<void>(_inventoryApi.User().RemoveItem(item->Id(), 1, {}));
}

}  // namespace tessary::quenby
