/*
 * Takes account data from the backend's answers into the player's stored records and answers
 * simple questions about them. The plain data structs hold the rules for merging, and the
 * persisted classes apply those rules inside UpdateData or replace a record whole through Set.
 * Questions read the current record through GetOrCreateNew.
 */
#include "backend/services/user/account_records.h"

#include <algorithm>

namespace tessary::vantor {

void InventoryData::AddItem(const orbell::Item& item, int quantity) {
  // The search by name keeps one entry per name: 3 held and 2 added give one entry of 5.
  const auto held = std::ranges::find(Items, item.Name, &InventoryItemData::Name);
  if (held == Items.end()) {
    Items.push_back({item.Name, quantity});
  } else if (__builtin_add_overflow(held->Quantity, quantity, &held->Quantity)) {
    // The builtin returns true when the sum does not fit an int, as with 2147483647 held and 1
    // added.
    throw std::overflow_error("Too many of " + item.Name);
  }
}

// The old items go first, so the list replaces them. A name listed twice, with counts 2 and 3,
// ends as one entry of 5.
void InventoryData::SetItems(const std::vector<orbell::Item>& items) {
  ClearItems();
  for (const orbell::Item& item : items) AddItem(item, item.Count);
}

void InventoryPersistedData::Add(const orbell::Item& item, int quantity) {
  UpdateData([&](InventoryData& data) { data.AddItem(item, quantity); });
}

void InventoryPersistedData::Set(const std::vector<orbell::Item>& items) {
  UpdateData([&](InventoryData& data) { data.SetItems(items); });
}

bool ABTestPersistedData::ContainsTest(std::string_view name, std::string_view group) const {
  return std::ranges::any_of(GetOrCreateNew().ABTests, [&](const auto& test) {
    // Name and group must match in the same test; the name of one and the group of another do not
    // count.
    return test.Name == name && test.Group == group;
  });
}

void ABTestPersistedData::Set(const std::vector<orbell::ABTest>& tests) {
  ABTestData data;
  for (const orbell::ABTest& test : tests) data.ABTests.push_back({test});
  // The argument is an ABTestData, so this picks the inherited Set and does not call itself.
  Set(std::move(data));
}

bool SegmentationPersistedData::ContainsTag(std::string_view tag) const {
  return std::ranges::count(GetOrCreateNew().Tags, tag) > 0;
}

bool SegmentationPersistedData::AnyTagEndsWith(std::string_view tagEnd) const {
  // An empty ending fits every tag, so the result is then true whenever there is at least one tag.
  return std::ranges::any_of(GetOrCreateNew().Tags,
                             [&](const auto& tag) { return tag.ends_with(tagEnd); });
}

void FacebookData::Set(const orbell::SessionUser& user) {
  Id = user.FacebookId;
  UseImage = user.UseFacebookImage;
  AccessToken = user.FacebookAccessToken;
  TokenForBusiness = user.FacebookTokenForBusiness;
  Name = user.FacebookName;
  // The held ids are replaced only if the user brings some; an empty list leaves them in place.
  // The fields above are overwritten even with empty values.
  if (!user.FacebookIdsForBusiness.empty()) IdsForBusiness.clear();
  for (const auto& ids : user.FacebookIdsForBusiness) IdsForBusiness.push_back({ids});
}

void FacebookData::Describe(Fields& f) {
  f("_id", Id)("_useImage", UseImage)("_accessToken", AccessToken);
  f("_tokenForBusiness", TokenForBusiness)("_name", Name)("_idsForBusiness", IdsForBusiness);
}

void FacebookPersistedData::SetUseImage(bool useImage) {
  // Changes one field and keeps the rest, until the next Set from a session user overwrites it.
  UpdateData([&](FacebookData& data) { data.UseImage = useImage; });
}

void FacebookPersistedData::SetFacebookId(const std::string& id) {
  UpdateData([&](FacebookData& data) { data.Id = id; });
}

void FacebookPersistedData::Set(const orbell::SessionUser& user) {
  UpdateData([&](FacebookData& data) { data.Set(user); });
}

}  // namespace tessary::vantor
