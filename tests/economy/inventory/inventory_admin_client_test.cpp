/*
 * Tests the client that lists item and attribute definitions for an administrator. A page added to
 * the test server answers with fixed JSON and records the application key as it arrives after
 * decoding. One test follows the answers into typed templates; the other checks that the key stays
 * a single query value and that disposing the client ends its requests.
 */
#include <gmock/gmock.h>

#include "economy/inventory/admin/inventory_admin_client.h"
#include "economy/support/economy_test.h"

namespace tessary::economy {
namespace {

using vantor::Environment;

class InventoryAdminClientTest : public EconomyTest {
 protected:
  InventoryAdminClientTest() {
    rig.Backend.Server().With([this](server::Api& api) {
      api.Page("/ostrel/inventory/v1/", [this](const server::PageRequest& request) {
        // Recorded before the path is looked at, so a request for either list leaves its key here.
        keys.push_back(request.Query.contains("applicationKey") ? request.Query.at("applicationKey")
                                                                : "none");
        if (request.Path == "item-templates") {
          return server::Answer{.Body = R"([
            {"name": "chest", "useAction": "claim_currency", "expirationDurationMs": 1500,
             "attributeBundles": [{"name": "claim_currency", "templateAttributes": [
               {"name": "amount", "type": "long", "value": "50"}]}]},
            {"name": "odd", "useAction": "claim"}])"};
        }
        // Whatever path is not item-templates gets the bundle list.
        return server::Answer{.Body = R"([{"name": "claim_currency", "templateAttributes": [
            {"name": "amount", "type": "long", "defaultValue": "0"}]}])"};
      });
    });
  }

  // The address ends in a slash and GetInventoryEndpoint's paths begin with one; requests must
  // reach the page all the same.
  InventoryAdminClient admin{{{Environment::Beta, rig.Backend.Server().Address() + "/"}}};
  std::vector<std::string> keys;
};

TEST_F(InventoryAdminClientTest, ListsTheServersDefinitions) {
  const auto templates = Await(admin.ListItemTemplates(Environment::Beta, "jwt", "k1"));
  ASSERT_EQ(templates.size(), 2u);
  // The useAction text is converted when asked for, not while the list is read. That is why "odd",
  // with an unknown action, still arrives and throws just at its own UseAction call.
  EXPECT_EQ(templates[0].UseAction(), UseAction::ClaimCurrencyAction);
  EXPECT_EQ(templates[0].ExpirationDuration(), TimeSpan::FromSeconds(1.5));
  // The JSON holds the text "50"; the declared type "long" makes the boxed value a 64-bit integer.
  EXPECT_EQ(
      std::get<std::int64_t>(templates[0].AttributeBundles[0].TemplateAttributes[0].GetBoxedValue(
          AttributeSerializerSettings::Default())),
      50);
  EXPECT_EQ(templates[1].ExpirationDuration(), std::nullopt);
  EXPECT_THROW(templates[1].UseAction(), std::domain_error);

  const auto bundles =
      Await(admin.ListItemAttributeBundleTemplates(Environment::Beta, "jwt", "k1"));
  ASSERT_EQ(bundles.size(), 1u);
  EXPECT_EQ(bundles[0].TemplateAttributes[0].ValueType(),
            AttributeStringSerializer::GetAttributeValueType("long"));
}

TEST_F(InventoryAdminClientTest, TheApplicationKeyCannotChangeTheRequest) {
  EXPECT_EQ(InventoryAdminClient::GetInventoryEndpoint("/item-templates", "k1"),
            "/ostrel/inventory/v1/item-templates?applicationKey=k1");
  // Unescaped, the ampersand would begin a second parameter and the hash would cut the address
  // short.
  EXPECT_EQ(InventoryAdminClient::GetInventoryEndpoint("/item-templates", "k&x=1#"),
            "/ostrel/inventory/v1/item-templates?applicationKey=k%26x%3D1%23");
  Await(admin.ListItemTemplates(Environment::Beta, "jwt", "k&x=1#"));
  EXPECT_THAT(keys, testing::ElementsAre("k&x=1#"));

  const auto waiting = admin.ListItemTemplates(Environment::Beta, "jwt", "k1");
  // The request must still be open, or Dispose would have nothing to cancel.
  ASSERT_TRUE(waiting.IsPending());
  admin.Dispose();
  EXPECT_THROW(Await(waiting), OperationCanceled);
  // After Dispose a call comes back already cancelled, so callers need not wait to learn of it.
  EXPECT_TRUE(admin.ListItemTemplates(Environment::Beta, "jwt", "k1").IsCanceled());
}

}  // namespace
}  // namespace tessary::economy
