/*
 * Binds the interfaces of the economy to the classes that implement them. Among them are the
 * persistence, the currency names and the purchasing API that the constructor of EconomySystem
 * asks for.
 */
#include "framework/quenby/economy/economy_configurator.h"

#include "backend/services/client/i_vantor.h"
#include "backend/services/settings/common_methods.h"
#include "economy/inventory/inventory_api.h"
#include "economy/inventory/inventory_product_items.h"
#include "economy/products/product_data_provider.h"
#include "economy/purchasing/purchasing_api.h"
#include "economy/store/store_listener.h"
#include "economy/wallet/wallet_storage.h"
#include "framework/quenby/economy/currency_data_source.h"
#include "platform/core/container/container.h"

namespace tessary::quenby {

using namespace economy;

void EconomyConfigurator::Configure(ContainerBuilder& builder) {
  // Two sources, each built from the same settings: the economy library's and the framework's.
  builder.Register<CurrencyDataSource>().As<IConfiguration<CurrencyData>>();
  // A remote name reaches both sources, because each instance subscribes to the settings itself.
  builder.Register<CurrencyDataSource>().As<IQuenbyCurrencyDatasource>();
  builder.Register<ProductDataProvider>().As<IConfiguration<ProductDefinition>>();
  builder.Register<WalletStorage>().As<IWalletStorage>();
  builder.Register<OrbellSynchronization<DefaultQueueKey>>()
      .As<IOrbellSynchronization<DefaultQueueKey>>();
  // The persistence is not built here but taken from the backend client, which the same container
  // must be able to resolve. The reference in the return type hands out that object itself; a
  // plain auto would deduce a value.
  builder.RegisterLookup<IPersistence>([](Container& container) -> auto& {
    return container.Resolve<vantor::IVantor>().Persistence();
  });
  builder.Register<StoreListener>().As<IStore>();
  builder.Register<PurchasingApi>().As<IPurchasingApi>();
  builder.Register<CurrencyApi>().As<ICurrencyApi>();
  builder.Register<InventoryApi>().As<IInventoryApi>();
  builder.Register<InventoryProductItems>().As<IProductItems>();
  // Seven and fifteen significant digits, and no NaN or infinity written.
  builder.Register<AttributeSerializerSettings>();
}

}  // namespace tessary::quenby
