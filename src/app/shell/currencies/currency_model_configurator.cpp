/*
 * Tells the container what the currency code is built from: the table, the wallet wrapper, the
 * timed items, the ten models and the provider that collects them. The provider's constructor
 * takes each model by reference, so a model added there must be registered here too.
 * RegisterCurrencyTypes fills a separate registry.
 */
#include "app/shell/currencies/currency_model_configurator.h"

#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/tessary_currency_data.h"
#include "app/shell/currencies/tessary_wallet_service.h"
#include "app/shell/currencies/timed_item_model.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary {

void CurrencyModelConfigurator::Configure(ContainerBuilder& builder) {
  // The table is a loaded asset, so the container gets the object itself.
  builder.RegisterInstance(TessaryCurrencyData::Current());
  builder.Register<TessaryWalletWrapper>();
  builder.Register<TimedItemModel>();
  builder.Register<WildTileCurrencyModel>();
  builder.Register<BoostStreakCurrencyModel>();
  builder.Register<MultiplyMultipliersCurrencyModel>();
  builder.Register<CoinCurrencyModel>();
  builder.Register<GemCurrencyModel>();
  builder.Register<FreeTicketCurrencyModel>();
  builder.Register<KeyringCurrencyModel>();
  builder.Register<SwapCurrencyModel>();
  builder.Register<HintCurrencyModel>();
  builder.Register<InviteTokenCurrencyModel>();
  builder.Register<CurrencyModelProvider>().As<ICurrencyModelProvider>();
}

void RegisterCurrencyTypes(TypeRegistry& types) {
  types.Add<TessaryCurrencyData, TessaryWalletService>();
}

}  // namespace tessary
