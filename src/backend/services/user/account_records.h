// What comes with every answer about the player's account, each kept in a record of its own: the
// items, the test groups, the segmentation tags and the social link.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/connector/records/user.h"
#include "backend/services/client/persisted_data.h"

namespace tessary::vantor {

// One stack of an item. The texts in Describe are given apart from the member names, so renaming a
// member does not change them.
struct InventoryItemData {
  std::string Name;
  int Quantity = 0;
  void Describe(Fields& f) { f("_name", Name)("_quantity", Quantity); }
};

struct InventoryData {
  std::vector<InventoryItemData> Items;  // At most one per name.

  // Adds the quantity passed in and ignores item.Count; SetItems passes the count itself. Throws
  // std::overflow_error if the sum does not fit an int.
  void AddItem(const orbell::Item& item, int quantity);
  void SetItems(const std::vector<orbell::Item>& items);
  void ClearItems() { Items.clear(); }
  void Describe(Fields& f) { f("_items", Items); }
};

// The text given to the base names this record, and differs from those of the other records here.
class InventoryPersistedData final : public VantorPersistedData<InventoryData> {
 public:
  explicit InventoryPersistedData(Environment environment)
      : VantorPersistedData(environment, "inventory") {}

  // Returns a copy, so later changes to the inventory do not show in it.
  std::vector<InventoryItemData> GetItems() const { return GetOrCreateNew().Items; }
  void Add(const orbell::Item& item, int quantity);
  void AddOne(const orbell::Item& item) { Add(item, 1); }
  using VantorPersistedData::Set;
  // Replaces the whole inventory. The using line above is needed because declaring a Set here
  // would otherwise hide the inherited one.
  void Set(const std::vector<orbell::Item>& items);
};

// Adds a description to the wire type but no members, so an ABTest in braces is enough to build
// one.
struct ABTestEntryData : orbell::ABTest {
  void Describe(Fields& f) { f("_data", Data)("_group", Group)("_name", Name); }
};

struct ABTestData {
  std::vector<ABTestEntryData> ABTests;

  bool HasTests() const { return !ABTests.empty(); }
  void Describe(Fields& f) { f("_abTests", ABTests); }
};

class ABTestPersistedData final : public VantorPersistedData<ABTestData> {
 public:
  explicit ABTestPersistedData(Environment environment)
      : VantorPersistedData(environment, "ab_tests") {}

  bool HasTests() const { return GetOrCreateNew().HasTests(); }
  bool ContainsTest(std::string_view name, std::string_view group) const;
  using VantorPersistedData::Set;
  // Replaces all tests with the given ones; an empty list leaves none, and HasTests is then false.
  void Set(const std::vector<orbell::ABTest>& tests);
};

struct SegmentationTagData {
  std::vector<std::string> Tags;
  void Describe(Fields& f) { f("_tags", Tags); }
};

// Declares no Set of its own, so nothing hides the inherited one and no using line is needed.
class SegmentationPersistedData final : public VantorPersistedData<SegmentationTagData> {
 public:
  explicit SegmentationPersistedData(Environment environment)
      : VantorPersistedData(environment, "segmentation") {}

  // Compares whole tags and case counts: "vip" does not match "vip_1" or "VIP".
  bool ContainsTag(std::string_view tag) const;
  bool AnyTagEndsWith(std::string_view tagEnd) const;
};

// Like ABTestEntryData, it only describes a wire type, and is built from one in braces.
struct FacebookIdsForBusinessData : orbell::FacebookIdsForBusiness {
  void Describe(Fields& f) { f("_appId", AppId)("_appScopedUserId", AppScopedUserId); }
};

struct FacebookData {
  std::string Id;
  bool UseImage = false;
  std::string AccessToken;
  std::string TokenForBusiness;
  std::string Name;
  // Unlike the other fields, this survives a Set from a user whose own list is empty.
  std::vector<FacebookIdsForBusinessData> IdsForBusiness;

  void Set(const orbell::SessionUser& user);
  void Describe(Fields& f);
};

// The two single setters change one field each and keep the rest, whereas Set takes over the whole
// link from a session user, including the image choice and the id.
class FacebookPersistedData final : public VantorPersistedData<FacebookData> {
 public:
  explicit FacebookPersistedData(Environment environment)
      : VantorPersistedData(environment, "facebook") {}

  bool IsUsingImage() const { return GetOrCreateNew().UseImage; }
  std::string GetId() const { return GetOrCreateNew().Id; }
  std::string GetAccessToken() const { return GetOrCreateNew().AccessToken; }
  void SetUseImage(bool useImage);
  void SetFacebookId(const std::string& id);
  using VantorPersistedData::Set;
  void Set(const orbell::SessionUser& user);
};

}  // namespace tessary::vantor
