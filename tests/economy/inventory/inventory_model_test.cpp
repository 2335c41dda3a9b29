/*
 * Tests the inventory model by itself, without a server: ids, items, templates, the inventory that
 * holds them, and the date and claim arithmetic they use. Items are built straight from a
 * template, and subscriptions record which events fire and in what order. The later cases fix how
 * missing, duplicate and extreme values are treated, which the code that talks to the server
 * builds on.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "economy/inventory/backend/attribute_string_serializer.h"
#include "economy/inventory/inventories/inventory.h"
#include "economy/inventory/items/date_time_extensions.h"
#include "economy/inventory/items/default_attributes.h"

namespace tessary::economy {
namespace {

using testing::ElementsAre;

// An empty duration means items that do not expire. itemAttributes goes in as the second list, the
// one for the items; the template's own list stays empty.
std::unique_ptr<ItemTemplate> TemplateOf(std::optional<TimeSpan> duration,
                                         AttributeList itemAttributes = {}) {
  return std::make_unique<ItemTemplate>("potion", true, true, UseAction::Consume, duration,
                                        AttributeList(), std::move(itemAttributes));
}

TEST(ItemIdTest, TheGuidDecidesWhileTheTextStaysAsGiven) {
  const auto lower = ItemId::FromString("0f8fad5b-d9cb-469f-a165-70867728950e");
  // Braces, parentheses, missing hyphens and upper case are other spellings of one GUID. Equality
  // and the hash use the GUID, so these ids meet in a hash map, while ToString gives back the
  // spelling received.
  const auto upper = ItemId::FromString("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
  EXPECT_EQ(lower, upper);
  EXPECT_EQ(std::hash<ItemId>()(lower), std::hash<ItemId>()(upper));
  EXPECT_EQ(upper.ToString(), "{0F8FAD5B-D9CB-469F-A165-70867728950E}");
  EXPECT_EQ(ItemId::FromString("(0f8fad5bd9cb469fa16570867728950e)"), lower);
  // An id made from a GUID has no given text, so it gets the lower-case hyphenated form.
  EXPECT_EQ(ItemId::FromGuid(upper.Id()).Str(), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_TRUE(ItemId().IsInvalid());
  EXPECT_THROW(ItemId::FromString("potion"), std::invalid_argument);
  // A key needs its bundle name; an attribute name alone does not make it valid.
  EXPECT_TRUE((ItemAttributeKey{"", "amount"}.IsInvalid()));
}

TEST(ItemTest, ItsCreationFollowsFromExpiryAndTheTemplatesDuration) {
  const DateTime expiry = DateTime::Utc(2024, 5, 2, 10);
  const auto daily = TemplateOf(TimeSpan::FromDays(1));
  const auto lasting = TemplateOf(std::nullopt);
  // Creation is expiry less the template's duration: 2 May 10:00 less one day is 1 May 10:00. With
  // either of the two missing there is nothing to work from and the result is empty.
  EXPECT_EQ(Item(ItemId(), 1, expiry, {}, *daily).CreatedAtUtc(), DateTime::Utc(2024, 5, 1, 10));
  EXPECT_EQ(Item(ItemId(), 1, std::nullopt, {}, *daily).CreatedAtUtc(), std::nullopt);
  EXPECT_EQ(Item(ItemId(), 1, expiry, {}, *lasting).CreatedAtUtc(), std::nullopt);

  Owner owner;
  Item item(ItemId(), 5, std::nullopt, {}, *daily);
  std::vector<std::int64_t> seen;
  item.QuantityChanged.Subscribe(owner, [&](std::int64_t quantity) { seen.push_back(quantity); });
  // Setting the quantity it already has raises no event, so just the 3 is seen.
  item.SetQuantity(5);
  item.SetQuantity(3);
  EXPECT_THAT(seen, ElementsAre(3));
  // The creation time is derived on demand, so it appears as soon as the expiry is set.
  item.SetExpiresAtUtc(expiry);
  EXPECT_EQ(item.CreatedAtUtc(), DateTime::Utc(2024, 5, 1, 10));
}

TEST(InventoryTest, ARemovedItemSaysSoBeforeItsInventoryDoes) {
  const auto itemTemplate = TemplateOf(std::nullopt);
  Inventory inventory({OwnerType::User, "7", "default"});
  const ItemId id = ItemId::FromGuid(Guid::NewGuid());
  Item& item = inventory.AddItem(
      std::make_unique<Item>(id, 1, std::nullopt, AttributeList(), *itemTemplate));
  // A second item with the same id is refused and does not replace the first.
  EXPECT_THROW(inventory.AddItem(
                   std::make_unique<Item>(id, 1, std::nullopt, AttributeList(), *itemTemplate)),
               std::invalid_argument);
  Owner owner;
  std::vector<std::string> said;
  item.Removed.Subscribe(owner, [&] { said.push_back("item"); });
  inventory.ItemRemoved.Subscribe(owner, [&] { said.push_back("inventory"); });
  // The reference is used again below, so the inventory must keep a removed item alive beyond this
  // call.
  inventory.RemoveItem(item);
  EXPECT_THAT(said, ElementsAre("item", "inventory"));
  EXPECT_TRUE(item.IsRemoved());
  EXPECT_EQ(inventory[id], nullptr);
}

TEST(ItemTemplateTest, AttributesAreFoundByBundleNameAndType) {
  const AttributeStringSerializer serializer(AttributeSerializerSettings::Default());
  std::vector<std::unique_ptr<ItemAttribute>> declared;
  declared.push_back(
      serializer.Deserialize("last_emptied", "claim_currency_regen", "timestamp", "", ""));
  std::vector<std::unique_ptr<ItemAttribute>> own;
  own.push_back(serializer.Deserialize("amount", "claim_currency", "long", "50", "0"));
  const ItemTemplate chest("chest", true, false, UseAction::ClaimCurrencyAction, std::nullopt,
                           AttributeList(std::move(own)), AttributeList(std::move(declared)));
  // This bundle occurs just in the second list, so the lookup has to cover the items' attributes
  // as well as the template's own.
  EXPECT_TRUE(chest.ContainsAttributeBundle("claim_currency_regen"));
  // Bundle names are compared whole; "claim" being the start of one is not enough.
  EXPECT_FALSE(chest.ContainsAttributeBundle("claim"));
  EXPECT_EQ(chest.GetValue(claim_currency::amount), 50);
  // An absent attribute gives null, but one present under another type throws, so a wrong
  // descriptor is not mistaken for missing data.
  EXPECT_EQ(chest.GetAttribute(claim_currency::currency_id), nullptr);
  EXPECT_THROW(
      chest.GetAttribute(ItemTemplateAttributeDescriptor<std::int32_t>("claim_currency", "amount")),
      InvalidCast);

  // Bundle and name together must be unique in a list, even when the values differ.
  std::vector<std::unique_ptr<ItemAttribute>> twice;
  twice.push_back(serializer.Deserialize("amount", "claim_currency", "long", "1", "0"));
  twice.push_back(serializer.Deserialize("amount", "claim_currency", "long", "2", "0"));
  EXPECT_THROW(AttributeList(std::move(twice)), std::invalid_argument);
}

TEST(UseActionTest, WireNamesAndTheFillingClaim) {
  using namespace UseItemExtensions;
  EXPECT_EQ(GetUseActionFromOrbellString("claim_currency"), UseAction::ClaimCurrencyAction);
  EXPECT_EQ(GetUseActionFromOrbellString("claim_currency_regen"),
            UseAction::ClaimCurrencyRegenAction);
  // The number itself is fixed here, so reordering the enumerators fails the test.
  EXPECT_EQ(static_cast<int>(UseAction::ClaimCurrencyRegenAction), 2);
  // The enumerator's own name is not accepted as a wire name.
  EXPECT_THROW(GetUseActionFromOrbellString("Consume"), std::domain_error);

  const DateTime now = DateTime::Utc(2024, 1, 1, 12);
  // Minutes are rounded to the nearest whole, halves to the even one, before the rate applies: 630
  // s is 10.5 minutes, so 10 times 3 is 30, and 690 s is 11.5, so 12 times 3 is 36. The result
  // stays between 0 and the cap of 100, also when the last claim lies in the future.
  const struct {
    TimeSpan Since;
    std::int32_t Amount;
  } cases[] = {{TimeSpan::FromSeconds(630), 30},
               {TimeSpan::FromSeconds(690), 36},
               {TimeSpan::FromHours(2), 100},
               {TimeSpan::FromMinutes(-5), 0},
               {TimeSpan::FromDays(36500), 100}};
  for (const auto& [since, amount] : cases)
    EXPECT_EQ(GetPredictedCurrencyRegenAmount(now, now - since, 100, 3), amount)
        << since.TotalMinutes();
  // The cap is out of the way here. 52,560,000 minutes times 2^30 is far beyond 32 bits, so the
  // amount must stop at the largest 32-bit value and not wrap.
  EXPECT_EQ(GetPredictedCurrencyRegenAmount(now, now - TimeSpan::FromDays(36500),
                                            std::numeric_limits<std::int64_t>::max(), 1 << 30),
            std::numeric_limits<std::int32_t>::max());
}

TEST(DateTimeExtensionsTest, MillisecondsDropTheirFraction) {
  using namespace DateTimeExtensions;
  const DateTime epoch = DateTime::UnixEpoch();
  // A millisecond is 10,000 ticks, so 9,000 ticks are 0.9 ms and become 0; 19,999,000 are 1999.9
  // ms and become 1999.
  EXPECT_EQ(GetTimestamp(epoch + TimeSpan::FromTicks(9'000)), 0);
  EXPECT_EQ(GetTimestamp(epoch + TimeSpan::FromTicks(19'999'000)), 1999);
  EXPECT_EQ(GetExpirationDate(std::nullopt), std::nullopt);
  EXPECT_EQ(GetExpirationDuration(1500), TimeSpan::FromSeconds(1.5));
  EXPECT_EQ(GetAttributeDate(500), epoch + TimeSpan::FromMilliseconds(500));
  EXPECT_EQ(GetAttributeDate(500).Kind(), DateTimeKind::Utc);
  // A count from a damaged record is refused, not wrapped into some other date.
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max() / 1000;
  // About 9.2e15 milliseconds, at 10,000 ticks each, is ten times what 64 bits can hold, so the
  // range has to be checked before multiplying.
  EXPECT_THROW(GetAttributeDate(kHuge), std::out_of_range);
  EXPECT_THROW(GetExpirationDuration(kHuge), std::out_of_range);
}

}  // namespace
}  // namespace tessary::economy
