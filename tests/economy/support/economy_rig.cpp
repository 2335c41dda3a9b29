/*
 * Builds the economy services on the test backend and gives tests both views of a balance, the
 * client's and the server's. The constructor derives the currency setup from the server's
 * catalogue; Start launches the client, registers the services and waits for idle. Balance,
 * ServerBalance and PatchProducts need a started rig.
 */
#include "economy/support/economy_rig.h"

#include "backend/services/client/vantor_registration.h"
#include "backend/services/commerce/commerce_methods.h"
#include "backend/services/inventory/inventory_methods.h"
#include "economy/currencies/currency_data_provider.h"
#include "economy/inventory/inventory_api.h"
#include "economy/inventory/inventory_product_items.h"
#include "economy/products/product_data_provider.h"
#include "economy/purchasing/purchasing_api.h"
#include "economy/store/store_listener.h"
#include "economy/wallet/wallet_storage.h"
#include "server/areas/catalogue.h"
#include "server/areas/wallets.h"

namespace tessary {

using namespace economy;
using namespace vantor;

EconomyRig::EconomyRig() {
  const server::Currencies sold =
      Backend.Server().With([](server::Api& api) { return server::ReadCurrencies(api.Content()); });
  CommerceSettings settings;
  std::vector<CurrencyData> currencies;
  // Each id goes into both the commerce settings and the currency configuration, so the two name
  // the same currencies.
  for (const auto& [name, currency] : sold) {
    const CurrencyId id = settings.Wallets.emplace_back(static_cast<CurrencyId>(currency.Id));
    currencies.push_back({.Id = EnumName(id), .CurrencyId = id});
  }
  Backend.Config.CommerceMethods = ModuleOf<CommerceMethods>(settings);
  Backend.Config.AdditionalMethods.push_back(ModuleOf<InventoryMethods>());
  Backend.PatchSetting("CurrenciesConfiguration", ToJsonText(currencies));
}

void EconomyRig::Start() {
  Stop();
  Backend.StartLoggedIn();

  ContainerBuilder builder;
  Backend.RegisterIn(builder);
  // The rig answers the payment sheet itself, so it must outlive the container.
  builder.RegisterInstance<IPurchaseSheet>(*this);
  builder.Register<DesktopAppStore>().As<IAppStore>();
  builder.Register<CurrencyDataProvider>().As<IConfiguration<CurrencyData>>();
  builder.Register<CurrencyApi>().As<ICurrencyApi>();
  builder.Register<ProductDataProvider>().As<IConfiguration<ProductDefinition>>();
  builder.Register<OrbellSynchronization<DefaultQueueKey>>()
      .As<IOrbellSynchronization<DefaultQueueKey>>();
  builder.Register<WalletStorage>().As<IWalletStorage>();
  builder.Register<StoreListener>().As<IStore>();
  builder.Register<PurchasingApi>().As<IPurchasingApi>();
  builder.Register<AttributeSerializerSettings>();
  builder.Register<InventoryApi>().As<IInventoryApi>();
  builder.Register<InventoryProductItems>().As<IProductItems>();
  // Comes after the registrations above, so that a test can put its own service in place of one of
  // them, as Backpack does for IProductItems.
  if (Configure) Configure(builder);
  _scope = builder.Build();
  // The result is dropped: the call is there so that the purchasing API is resolved before Settle
  // runs.
  Get<IPurchasingApi>();
  Backend.Settle();
}

void EconomyRig::Stop() {
  // The services go before the backend they are built on. On the first Start there is no container
  // yet, and the reset does nothing.
  _scope.reset();
  Backend.Stop();
}

std::int64_t EconomyRig::Balance(CurrencyId currency) {
  return Get<IWalletStorage>().GetCurrencyInstance(EnumName(currency))->Amount();
}

std::int64_t EconomyRig::ServerBalance(CurrencyId currency) {
  return Backend.Server().With([&](server::Api& api) {
    // Read straight from the database for the logged-in player, without a client request that
    // would add to the request counts or meet a scripted fault.
    return server::BalanceOf(api.Db(), Backend.Client().QueueExecutor().UserId,
                             static_cast<int>(currency));
  });
}

void EconomyRig::PatchProducts(std::string_view patch) {
  Backend.Server().With(
      [&](server::Api& api) { api.Content().Patch("commerce/products.json", ParseJson(patch)); });
  // Sent after the server has the patch, so that the answer includes it; Settle then waits until
  // the client has taken it in.
  Get<ICommerceMethods>().RequestGetProducts().Forget();
  Backend.Settle();
}

}  // namespace tessary
