#include "server/areas/catalogue.h"

#include <algorithm>

#include "backend/connector/errors.h"
#include "backend/connector/records/commerce_records.h"
#include "platform/core/crypto/gzip.h"
#include "platform/core/text/unicode.h"
#include "server/areas/areas.h"
#include "server/core/api.h"

namespace tessary::server {
namespace {

using namespace orbell;

// Amounts by the name of a currency, a product or an item's template.
using Amounts = OrderedMap<std::string, int>;

struct ProductEntry {
  std::optional<ProductKind> Kind;
  std::string StoreId;
  Amounts Price, SellPrice, Deposit, Bundle, Item;
  Json Config;

  ProductKind KindOrInferred() const {
    if (Kind) return *Kind;
    if (!Bundle.empty()) return ProductKind::Bundle;
    if (!Deposit.empty()) return ProductKind::WalletDeposit;
    return Item.empty() ? ProductKind::ClientDefined : ProductKind::InventoryItemDeposit;
  }
  void Describe(Fields& f) {
    f("kind", Kind)("storeId", StoreId)("price", Price)("sellPrice", SellPrice);
    f("deposit", Deposit)("bundle", Bundle)("item", Item)("config", Config);
  }
};

const JsonObject& Products(Content& content) {
  return content.Document("commerce/products.json").as_object();
}

std::vector<CommercePrice> PricesOf(const Amounts& amounts, const Currencies& currencies) {
  std::vector<CommercePrice> prices;
  for (const auto& [name, amount] : amounts) {
    if (!currencies.contains(name) || amount < 0) {
      throw std::runtime_error(fmt::format("The catalogue cannot have {} {}", amount, name));
    }
    prices.push_back({currencies.at(name).Id, amount});
  }
  return prices;
}

CommerceProduct ProductOf(std::string_view name, const Json& json, const Currencies& currencies) {
  const auto entry = FromJson<ProductEntry>(json);
  CommerceProduct product{.Type = static_cast<int>(entry.KindOrInferred()),
                          .Prices = PricesOf(entry.Price, currencies),
                          .SellPrices = PricesOf(entry.SellPrice, currencies),
                          .Name = std::string(name),
                          .ForeignId = entry.StoreId,
                          .Config = entry.Config.is_null() ? "" : WriteJson(entry.Config)};
  if (product.HasForeignId()) product.Prices = {{kStoreCurrency, 1}};
  for (const auto& deposit : PricesOf(entry.Deposit, currencies)) product.WalletAmount = deposit;
  for (const auto& [item, count] : entry.Item) product.InventoryItemConfig = {item, count};
  if (!entry.Bundle.empty()) {
    auto& bundle = product.BundleConfig.emplace(static_cast<int>(entry.Bundle.size()));
    for (const auto& [part, count] : entry.Bundle) bundle.BundleEntries.push_back({part, count});
  }
  return product;
}

// A campaign of the shop, by its key: the products it sells, and how many of them a player may
// buy (0 for no limit).
struct OfferEntry {
  std::vector<std::string> Products;
  int AvailableItems = 0;
  Json Config;

  void Describe(Fields& f) {
    f("products", Products)("availableItems", AvailableItems)("config", Config);
  }
};

std::vector<CommerceProductOffer> OffersOf(Content& content) {
  std::vector<CommerceProductOffer> offers;
  const Json& document = content.Document("commerce/offers.json");
  if (!document.is_object()) return offers;
  for (const auto& [key, json] : document.as_object()) {
    const auto entry = FromJson<OfferEntry>(json);
    offers.push_back({.CampaignKey = std::string(key),
                      .ProductNames = entry.Products,
                      .AvailableItems = std::max(entry.AvailableItems, 0),
                      .OfferEnds = CommerceProductOffer::kNone,
                      .LimitedSupply = CommerceProductOffer::kNone,
                      .Config = entry.Config.is_null() ? "" : WriteJson(entry.Config)});
  }
  return offers;
}

CommerceDetails ReadDetails(Call& call, const RequestCommerceDetails&) {
  const Currencies currencies = ReadCurrencies(call.Content);
  CommerceDetails details;
  for (const auto& [name, json] : Products(call.Content)) {
    details.Products.push_back(ProductOf(name, json, currencies));
    details.Products.back().ProductId = std::ssize(details.Products);
  }
  details.Offers = OffersOf(call.Content);
  return details;
}

}  // namespace

Currencies ReadCurrencies(Content& content) {
  return content.Read<Currencies>("commerce/currencies.json");
}

CommerceProduct FindProduct(Content& content, std::string_view name) {
  const Json* json = Products(content).if_contains(name);
  if (!json) throw Refusal(ServerError::kEntityNotFound, "There is no such product");
  return ProductOf(name, *json, ReadCurrencies(content));
}

// The same for every player: written and packed once for each version of the content.
void AddCatalogue(Api& api) {
  api.Route<RequestCommerceDetails>([](Call& call, const RequestCommerceDetails& request) {
    const auto packed = call.Content.Kept<Bytes>("catalogue answer", [&] {
      Json answer = ToJson(ReadDetails(call, request));
      answer.as_object()["status"] = "OK";
      return GzipCompress(AsBytes(std::string(kByteOrderMark) + ToJsonText(answer)));
    });
    return PackedAnswer{*packed};
  });
}

}  // namespace tessary::server
