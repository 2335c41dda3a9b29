/*
 * Plays the item side of the game against the test server: adding, using, removing, buying and
 * expiring items. A change shows on the client at once, is sent to the server later, and is taken
 * back if the server refuses it. The tests therefore compare two views, the client's inventory and
 * the server's table, before and after the answers arrive. Script makes chosen requests fail or
 * get lost, and advancing the loop lets requests run and items age. The last test mixes these at
 * random and checks that both sides still end up equal.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <random>

#include "backend/services/client/vantor_methods.h"
#include "backend/services/commerce/i_commerce_methods.h"
#include "backend/services/inventory/i_inventory_methods.h"
#include "economy/inventory/inventory_api.h"
#include "economy/inventory/items/default_attributes.h"
#include "economy/support/economy_test.h"

namespace tessary::economy {
namespace {

using server::Fault;
using Held = std::map<std::string, std::int64_t>;

class ItemsTest : public EconomyTest {
 protected:
  // Looked up anew on each call, so a test can restart the rig between two uses without holding a
  // reference from before.
  IUserInventories& User() { return rig.Get<IInventoryApi>().User(); }
  // Needs a user: after a logout GetDefaultInventory gives an error, and there is no value to
  // take.
  const IReadOnlyInventory& Default() { return *User().GetDefaultInventory().Value(); }
  // The first match if several items share the template, as ribbons do, and null if there is none.
  // Tests that use the result directly must have added such an item.
  const IReadOnlyItem* First(std::string_view templateName) {
    for (const IReadOnlyItem* item : Default().Items()) {
      if (item->Template().Name() == templateName) return item;
    }
    return nullptr;
  }
  void Add(const std::string& templateName, std::int64_t quantity) {
    ASSERT_TRUE(User().AddItemToInventory(templateName, quantity, "default").HasSucceeded());
  }
  // Quantities are summed per template, so two single ribbons and a stack of two both count as 2.
  // This matches the SUM in ServerHeld, which makes the two maps comparable.
  Held ClientHeld() {
    Held held;
    for (const IReadOnlyItem* item : Default().Items())
      held[item->Template().Name()] += item->Quantity();
    return held;
  }
  // Reads the table itself and not an answer, so it shows what the server has really stored for
  // the current user.
  Held ServerHeld() {
    return rig.Backend.Server().With([&](server::Api& api) {
      Held held;
      for (const auto& row : api.Db().Query(
               "SELECT template, SUM(quantity) FROM inventory_items WHERE user_id = ? GROUP BY 1",
               {rig.Backend.Client().QueueExecutor().UserId})) {
        held[row[0].Text()] = row[1].Int();
      }
      return held;
    });
  }
  // The client's and the server's items, which must agree once the last answer is in.
  Held AgreedItems() {
    // Settling alone may leave a follow-up to come, so the loop runs until both views match, for
    // at most ten minutes. The EXPECT afterwards prints both maps if they never did.
    rig.Backend.Settle();
    RunUntil([&] { return ClientHeld() == ServerHeld(); }, 10min);
    EXPECT_EQ(ClientHeld(), ServerHeld());
    return ClientHeld();
  }
};

TEST_F(ItemsTest, ItemsShowAtOnceAndTheServerAgrees) {
  Add("lucky_clover", 3);
  Add("lucky_clover", 2);
  Add("champion_ribbon", 2);
  Add("gem_casket", 2);
  EXPECT_EQ(ClientHeld(), (Held{{"champion_ribbon", 2}, {"gem_casket", 2}, {"lucky_clover", 5}}));
  // The loop has not run yet, so what the client shows is its own prediction.
  EXPECT_TRUE(ServerHeld().empty());
  EXPECT_EQ(Default().Items().size(), 4u) << "a stack, two ribbons and a stack";

  // One casket is worth 25 gems: 100 becomes 125 before the server has heard of it.
  EXPECT_TRUE(User().UseItem("gem_casket", 1, "default").HasSucceeded());
  EXPECT_EQ(rig.Balance(Gem), 125);
  // Using a ribbon does not spend it; both are still there at the end, whereas the used casket is
  // gone.
  EXPECT_TRUE(User().UseItem(First("champion_ribbon")->Id(), 1).HasSucceeded());
  EXPECT_TRUE(User().RemoveItem(First("lucky_clover")->Id(), 4).HasSucceeded());
  EXPECT_EQ(AgreedItems(), (Held{{"champion_ribbon", 2}, {"gem_casket", 1}, {"lucky_clover", 1}}));
  EXPECT_EQ(Agreed(Gem), 125);
  EXPECT_THAT(log.Errors(), testing::ElementsAre());
}

TEST_F(ItemsTest, RefusedOperationsChangeNothingAndSendNothing) {
  Add("lucky_clover", 1);
  Add("gem_casket", 1);
  const int sent = rig.Backend.Server().RequestCount("inventory/");
  const ItemId clover = First("lucky_clover")->Id();
  const ItemId casket = First("gem_casket")->Id();
  EXPECT_EQ(User().AddItemToInventory("ghost", 1, "default").Error(),
            AddItemErrorCode::TemplateNotFound);
  // The template is known, but an item of it does not take this attribute as an extra value.
  EXPECT_EQ(
      User()
          .AddItemToInventory("coin_well", 1,
                              {BoxedAttributeValue{{"claim_currency", "amount"}, 5}}, "default")
          .Error(),
      AddItemErrorCode::AttributeNotFound);
  // The valid clover comes first and still must not be added: a list is checked as a whole before
  // it is applied.
  EXPECT_EQ(User().AddItemsToInventory({{"lucky_clover", 1}, {"ghost", 1}}, "default").Error(),
            AddItemErrorCode::TemplateNotFound);
  EXPECT_EQ(User().RemoveItem(clover, 2).Error(), RemoveItemErrorCode::NotEnoughQuantity);
  EXPECT_EQ(User().UseItem(clover, 2).Error(), UseItemErrorCode::NotEnoughQuantity);
  // None or fewer would grow the item, and a claim of fewer than none would take gems.
  EXPECT_EQ(User().RemoveItem(clover, 0).Error(), RemoveItemErrorCode::NotEnoughQuantity);
  EXPECT_EQ(User().PredictItemRemoval(clover, -1).Error(), RemoveItemErrorCode::NotEnoughQuantity);
  EXPECT_EQ(User().UseItem(casket, -1).Error(), UseItemErrorCode::NotEnoughQuantity);
  EXPECT_EQ(User().UseItem(casket, 0).Error(), UseItemErrorCode::NotEnoughQuantity);
  // No coin_well is held here. That is a different error from holding one with too small a
  // quantity.
  EXPECT_EQ(User().UseItem("coin_well", 1, "default").Error(), UseItemErrorCode::ItemNotFound);
  EXPECT_EQ(
      User().SetAttribute(clover, claim_currency_regen::last_emptied, AttributeTime()).Error(),
      SetAttributeErrorCode::AttributeNotFound);
  EXPECT_EQ(ClientHeld(), (Held{{"gem_casket", 1}, {"lucky_clover", 1}}));
  EXPECT_EQ(rig.Balance(Gem), 100);
  EXPECT_EQ(rig.Backend.Server().RequestCount("inventory/"), sent);
  EXPECT_TRUE(log.Contains("Template ghost not found!"));
  EXPECT_TRUE(log.Contains("Not enough quantity"));
}

// Ribbons do not stack: each is made on its own, so a count must be one that can be made.
TEST_F(ItemsTest, ACountOfItemsThatDoNotStackIsRefusedBelowNoneAndBeyondTheLimit) {
  Add("lucky_clover", 1);
  const int sent = rig.Backend.Server().RequestCount("inventory/");
  // One above this is the smallest count refused for being too large, and -1 the first refused for
  // being too small.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
  for (const std::int64_t quantity :
       {std::int64_t{-1}, std::int64_t{-3}, kLimit + 1, std::numeric_limits<std::int64_t>::min()}) {
    EXPECT_THROW(User().AddItemToInventory("champion_ribbon", quantity, "default"),
                 std::overflow_error)
        << quantity;
    // The good clover entry ahead of the bad one must leave no trace, even though the call ends in
    // an exception.
    EXPECT_THROW(
        User().AddItemsToInventory({{"lucky_clover", 1}, {"champion_ribbon", quantity}}, "default"),
        std::overflow_error)
        << quantity;
  }
  EXPECT_EQ(ClientHeld(), (Held{{"lucky_clover", 1}}));
  EXPECT_EQ(rig.Backend.Server().RequestCount("inventory/"), sent);

  // Zero is a valid count that makes nothing: the call succeeds and neither side gains a ribbon.
  EXPECT_TRUE(User().AddItemToInventory("champion_ribbon", 0, "default").HasSucceeded());
  EXPECT_TRUE(User().AddItemsToInventory({{"champion_ribbon", 0}}, "default").HasSucceeded());
  EXPECT_EQ(AgreedItems(), (Held{{"lucky_clover", 1}}));
  EXPECT_THAT(log.Errors(), testing::ElementsAre());
}

TEST_F(ItemsTest, AFillingClaimPaysForTheMinutesSinceItWasEmptied) {
  Add("coin_well", 1);
  // The server has to know the well before time is advanced, so that both sides count from the
  // same last_emptied.
  AgreedItems();
  const IReadOnlyItem* well = First("coin_well");
  const DateTime emptied =
      *well->GetAttribute(claim_currency_regen::last_emptied)->ValueAs<AttributeTime>();
  // Takes off the time that has already passed, so the claim comes exactly 10 min 20 s after
  // emptying. The 20 seconds round away, leaving 10 minutes times 2 coins: 1000 becomes 1020.
  loop.Advance(10min + 20s - (Clock::UtcNow() - emptied));
  EXPECT_TRUE(User().UseItem(well->Id(), 1).HasSucceeded());
  EXPECT_EQ(rig.Balance(Coin), 1020) << "ten minutes at two coins";
  EXPECT_EQ(well->Quantity(), 1);
  // The claim moves the mark to now on the client already, or a second claim would be paid for the
  // same minutes again.
  EXPECT_EQ(*well->GetAttribute(claim_currency_regen::last_emptied)->ValueAs<AttributeTime>(),
            Clock::UtcNow());

  // Four hours at 2 a minute would be 480, but the well holds 300: 1020 becomes 1320.
  loop.Advance(4h);
  EXPECT_TRUE(User().UseItem(well->Id(), 1).HasSucceeded());
  EXPECT_EQ(rig.Balance(Coin), 1320) << "at most 300";
  EXPECT_EQ(Agreed(Coin), 1320);
  EXPECT_EQ(AgreedItems(), (Held{{"coin_well", 1}}));
}

TEST_F(ItemsTest, ARefusedClaimTakesItsCreditBack) {
  Add("gem_casket", 2);
  AgreedItems();
  // Scripted once the casket is known to the server, so the failure meets the claim and not the
  // addition.
  Script(Fault::Fail, "inventory/useItem");
  EXPECT_TRUE(User().UseItem("gem_casket", 2, "default").HasSucceeded());
  // Two caskets at 25 gems are credited ahead of the answer. The refusal must undo both halves,
  // the gems and the caskets, or one side would keep a gain.
  EXPECT_EQ(rig.Balance(Gem), 150);
  EXPECT_EQ(First("gem_casket"), nullptr);
  EXPECT_EQ(Agreed(Gem), 100);
  EXPECT_EQ(AgreedItems(), (Held{{"gem_casket", 2}}));
}

TEST_F(ItemsTest, AChangeWhoseAnswerIsLostIsMadeOnce) {
  Add("lucky_clover", 2);
  // The server carries out the change but its answer is lost, here twice, so the client sends it
  // again. A repeat must be recognised as the same change: 2 + 3 - 1 is 4, and more would mean
  // that an addition was made twice.
  Script(Fault::DropAnswer, "inventory/addItem", 2);
  Add("lucky_clover", 3);
  Script(Fault::DropAnswer, "inventory/useItem");
  EXPECT_TRUE(User().UseItem("lucky_clover", 1, "default").HasSucceeded());
  EXPECT_EQ(AgreedItems(), (Held{{"lucky_clover", 4}}));
}

TEST_F(ItemsTest, AdditionsTellWhetherTheServerTookThem) {
  std::vector<bool> told;
  const auto tell = [&](bool taken) { told.push_back(taken); };
  const std::vector<ItemAddition> both{{"lucky_clover", 2, {}}, {"champion_ribbon", 1, {}}};
  EXPECT_TRUE(User().AddItemsToInventory(both, "default", tell).HasSucceeded());
  Script(Fault::Fail, "inventory/addItems");
  // Both calls carry the same items, so the totals come out the same whichever request the fault
  // meets. For the same reason the answers are compared without regard to order.
  EXPECT_TRUE(User().AddItemsToInventory(both, "default", tell).HasSucceeded());
  EXPECT_EQ(ClientHeld(), (Held{{"champion_ribbon", 2}, {"lucky_clover", 4}}));
  // The refused call loses its clovers and its ribbon together, and the accepted one stays
  // untouched.
  EXPECT_EQ(AgreedItems(), (Held{{"champion_ribbon", 1}, {"lucky_clover", 2}}));
  EXPECT_THAT(told, testing::UnorderedElementsAre(true, false));
}

TEST_F(ItemsTest, ItemsExpireInStepWithTheServerAcrossARestart) {
  Add("lucky_clover", 2);
  AgreedItems();
  loop.Advance(40min);
  // Items are looked up again after the restart, since pointers from before it belong to the old
  // inventory.
  rig.Start();
  EXPECT_EQ(ClientHeld(), (Held{{"lucky_clover", 2}}));
  const IReadOnlyItem* clover = First("lucky_clover");
  ASSERT_TRUE(clover && clover->ExpiresAtUtc());
  // A clover lasts an hour, so 20 minutes are left after 40. The tolerance of 0.1 minutes, six
  // seconds, allows for the time that settling takes.
  EXPECT_NEAR((*clover->ExpiresAtUtc() - Clock::UtcNow()).TotalMinutes(), 20, 0.1);

  // One minute past the expiry: the item must be gone on the client by itself, and then on the
  // server as well.
  loop.Advance(21min);
  EXPECT_TRUE(ClientHeld().empty());
  EXPECT_TRUE(AgreedItems().empty());
}

TEST_F(ItemsTest, AnItemProductShowsAtOnceAndARefusalTakesBackExactlyThat) {
  Add("gem_casket", 1);
  AgreedItems();
  // One purchase brings two caskets, so 1 becomes 3 before the answer is in. It costs 500 of the
  // 1000 coins.
  const auto purchase = rig.Buy("gem_caskets");
  EXPECT_EQ(ClientHeld(), (Held{{"gem_casket", 3}}));
  EXPECT_TRUE(Await(purchase).Success);
  EXPECT_EQ(AgreedItems(), (Held{{"gem_casket", 3}}));
  EXPECT_EQ(Agreed(Coin), 500);

  // Two more would bring four caskets, shown as 7, but the 500 coins left do not pay for them. The
  // refusal must take back those four and leave the three that were there.
  const auto refused = rig.Buy("gem_caskets", 2);
  EXPECT_EQ(ClientHeld(), (Held{{"gem_casket", 7}}));
  EXPECT_FALSE(Await(refused).Success);
  EXPECT_EQ(ClientHeld(), (Held{{"gem_casket", 3}}));

  EXPECT_TRUE(Await(rig.Buy("coin_well")).Success);
  EXPECT_EQ(AgreedItems(), (Held{{"coin_well", 1}, {"gem_casket", 3}}));
  EXPECT_EQ(Agreed(Gem), 40);
}

TEST_F(ItemsTest, ItemsBoughtInTheStoreComeWithTheServersAnswer) {
  // Gives two store products items in addition to their gems.
  rig.PatchProducts(R"({"gems_pouch": {"item": {"champion_ribbon": 2}},
                        "gems_chest": {"item": {"gem_casket": 3}}})");
  Add("gem_casket", 1);
  AgreedItems();
  EXPECT_TRUE(Await(rig.Buy("gems_pouch")).Success);
  EXPECT_TRUE(Await(rig.Buy("gems_chest")).Success);
  // Checked before anything settles: the purchase is complete just when its items are there too.
  EXPECT_EQ(ClientHeld(), (Held{{"champion_ribbon", 2}, {"gem_casket", 4}}));
  EXPECT_EQ(AgreedItems(), (Held{{"champion_ribbon", 2}, {"gem_casket", 4}}));
  // Two single ribbons and one stack: the bought caskets join the one already held instead of
  // forming a second stack.
  EXPECT_EQ(Default().Items().size(), 3u);
  EXPECT_EQ(Agreed(Gem), 1550);
}

TEST_F(ItemsTest, AnUnknownTemplateIsAskedForOnce) {
  Add("lucky_clover", 1);
  AgreedItems();
  rig.Backend.Server().With([&](server::Api& api) {
    // Copies the player's single clover row under a new id and an unknown template name, so user,
    // namespace and times are valid and just the template is unknown.
    api.Db().Execute(
        "INSERT INTO inventory_items SELECT user_id, ?, namespace, 'ghost', quantity, "
        "created_at, attributes FROM inventory_items WHERE user_id = ?",
        {Guid::NewGuid().ToString(), rig.Backend.Client().QueueExecutor().UserId});
  });
  const int listed = rig.Backend.Server().RequestCount("inventory/listTemplates");
  for (int i = 0; i < 3; ++i) {
    User().FetchInventory("default");
    rig.Backend.Settle();
  }
  // The first fetch asks for the templates again in case ghost is new. Once the server has not
  // named it, later fetches must not repeat the question.
  EXPECT_EQ(rig.Backend.Server().RequestCount("inventory/listTemplates"), listed + 1);
  // AgreedItems would not do here, as the server's table now holds a ghost that the client leaves
  // out.
  EXPECT_EQ(ClientHeld(), (Held{{"lucky_clover", 1}}));
  EXPECT_TRUE(log.Contains("Template ghost not found, item addition skipped."));
}

TEST_F(ItemsTest, TemplatesChangeInPlaceAndTheirItemsFollow) {
  Add("lucky_clover", 1);
  Add("champion_ribbon", 1);
  AgreedItems();
  // This pointer and the reference to the ribbon's template are used again after the refresh, so
  // both objects must be updated and not replaced.
  const IReadOnlyItem* clover = First("lucky_clover");
  const DateTime expiry = *clover->ExpiresAtUtc();
  const IReadOnlyItemTemplate& ribbon = First("champion_ribbon")->Template();
  rig.Backend.Server().With([](server::Api& api) {
    auto templates = api.Content().Read<orbell::InventoryTemplatesResponse>("commerce/items.json");
    for (auto& itemTemplate : templates.ItemTemplates) {
      // From one hour to two. The ribbon did not expire before and now gets an hour.
      if (itemTemplate.Name == "lucky_clover") itemTemplate.ExpirationDurationMs = 7'200'000;
      if (itemTemplate.Name == "champion_ribbon") itemTemplate.ExpirationDurationMs = 3'600'000;
    }
    api.Content().Patch("commerce/items.json", ToJson(templates));
  });
  const int fetches = rig.Backend.Server().RequestCount("inventory/getInventory");
  rig.Get<IInventoryApi>().FetchTemplates();
  rig.Backend.Settle();

  // The creation time stays fixed and the expiry moves: creation plus two hours is the old expiry
  // plus one.
  EXPECT_EQ(*clover->ExpiresAtUtc(), expiry + TimeSpan::FromHours(1)) << "from its creation";
  EXPECT_EQ(&First("champion_ribbon")->Template(), &ribbon);
  EXPECT_TRUE(First("champion_ribbon")->ExpiresAtUtc());
  EXPECT_TRUE(log.Contains("Inventory default update required."));
  // Changed templates lead to exactly one fetch of the inventory, not one for each template or
  // item.
  EXPECT_EQ(rig.Backend.Server().RequestCount("inventory/getInventory"), fetches + 1);
}

TEST_F(ItemsTest, ATemplateThatCannotBeReadSpoilsNeitherTheOthersNorALaterStart) {
  rig.Backend.Server().With([](server::Api& api) {
    auto templates = api.Content().Read<orbell::InventoryTemplatesResponse>("commerce/items.json");
    for (auto& itemTemplate : templates.ItemTemplates) {
      // An action type the client does not know. It must cost this one template and not the whole
      // list.
      if (itemTemplate.Name == "champion_ribbon") itemTemplate.ActionType = "teleport";
    }
    api.Content().Patch("commerce/items.json", ToJson(templates));
  });
  rig.Get<IInventoryApi>().FetchTemplates();
  rig.Backend.Settle();
  // The second time from the templates that the first start kept.
  for (int start = 1; start <= 2; ++start) {
    Add("lucky_clover", 1);
    // The count equals the number of the start, because the clover of the first start is still
    // held in the second.
    EXPECT_EQ(AgreedItems()["lucky_clover"], start);
    rig.Stop();
    rig.Start();
  }
  EXPECT_TRUE(
      log.Contains("Item template champion_ribbon is skipped: Action type teleport not "
                   "supported"));
}

TEST_F(ItemsTest, ALogoutEndsTheInventoriesAndKeepsTheTemplates) {
  Add("lucky_clover", 1);
  AgreedItems();
  // Kept across the logout and read afterwards, so the inventory object has to survive it and
  // report its removal.
  const IReadOnlyInventory& inventory = Default();
  Await(rig.Backend.Client().Logout(vantor::LogoutOptions::ClearAll()));
  EXPECT_TRUE(inventory.IsRemoved());
  // Templates do not belong to a player, so they outlast the logout.
  EXPECT_FALSE(rig.Get<IInventoryApi>().Templates().Templates().empty());
  EXPECT_EQ(User().GetDefaultInventory().Error(), GetInventoryErrorCode::UserIdNotAssigned);
  EXPECT_EQ(User().AddItemToInventory("lucky_clover", 1, "default").Error(),
            AddItemErrorCode::UserIdNotAssigned);
  EXPECT_TRUE(log.Contains("User id not assigned"));
}

TEST_F(ItemsTest, AnotherPlayersInventoryIsRefused) {
  // Goes past the client's inventories to the request methods, because the refusal has to come
  // from the server whatever a client asks for.
  auto& methods = rig.Get<vantor::IInventoryMethods>();
  EXPECT_THROW(
      Await(methods.GetInventory(orbell::InventoryIdentifier{"user", "424242", "default"})),
      vantor::VantorRequestException);
  EXPECT_THROW(Await(methods.AddItem("lucky_clover", {}, 1, {}, {"user", "424242", "default"}, {})),
               vantor::VantorRequestException);
  EXPECT_TRUE(ServerHeld().empty());
}

TEST_F(ItemsTest, ALongRunOfMishapsEndsWithItemsAndBalancesInStep) {
  constexpr std::array kFaults{Fault::DropRequest, Fault::DropAnswer, Fault::Fail, Fault::Garble};
  constexpr std::array kPrefixes{"inventory/", "commerce/"};
  // The fixed seed repeats the same choices from run to run, so a failure can be looked into. The
  // limit given to below must not be zero, as it is the divisor.
  std::mt19937 random(11);
  const auto below = [&](std::size_t limit) { return random() % limit; };

  for (int round = 0; round < 8; ++round) {
    for (int step = 0; step < 30; ++step) {
      // About one step in four prepares a fault for item or commerce requests, before the step's
      // own operation is chosen.
      if (below(4) == 0) Script(kFaults[below(kFaults.size())], kPrefixes[below(2)]);
      const auto quantity = static_cast<std::int64_t>(1 + below(3));
      switch (below(7)) {
        case 0:
          User().AddItemToInventory("gem_casket", quantity, "default");
          break;
        case 1:
          User().UseItem("gem_casket", 1, "default");
          break;
        case 2:
          User().AddItemToInventory("lucky_clover", quantity, "default");
          break;
        case 3:
          // The lookup may find nothing, since clovers are also used up by expiry and refusals.
          if (const auto* clover = First("lucky_clover")) User().RemoveItem(clover->Id(), 1);
          break;
        case 4:
          User().UseItem("coin_well", 1, "default");
          break;
        case 5:
          // A purchase may fail here for lack of funds or through a fault. That is an expected
          // outcome, so its failure is dropped and just the final state counts.
          rig.Buy(below(2) ? "consume_gem" : "gem_caskets", 1).IgnoreFailure();
          break;
        default:
          rig.Buy("coin_well").IgnoreFailure();
          break;
      }
      loop.Advance(Seconds(static_cast<double>(below(20))));
      // A restart about once in thirty steps, often with changes still unsent, so these have to
      // survive it.
      if (below(30) == 0) rig.Start();
    }
    ASSERT_TRUE(RunUntil(
        [&] {
          return rig.Get<IOrbellSynchronization<DefaultQueueKey>>().GetClientBehindServer({});
        },
        30min));
    rig.Backend.Settle();
    // Inventory and balances are fetched outright before comparing, so that what is compared is
    // the server's word and not a leftover prediction.
    User().FetchInventory("default");
    Await(rig.Get<vantor::ICommerceMethods>().RequestGetAllBalancesBatch(), 30min);
    AgreedItems();
    // However claims, purchases and refusals fell together, taking back a credit must not leave a
    // balance below zero.
    EXPECT_GE(Agreed(Coin), 0);
    EXPECT_GE(Agreed(Gem), 0);
  }
  // Guards the test itself: a run in which most operations were turned down locally would agree
  // without having tried much.
  EXPECT_GT(rig.Backend.Server().RequestCount("inventory/useItem"), 40);
  EXPECT_GT(rig.Backend.Server().RequestCount("inventory/addItem"), 40);
}

}  // namespace
}  // namespace tessary::economy
