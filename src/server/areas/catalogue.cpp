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

// A campaign of the shop, by its key: the products it sells, how many of them a player may buy (0
// for no limit), and when it ends: at a given time, at the end of each period of so many hours
// since 1970, or never.
struct OfferEntry {
  std::vector<std::string> Products;
  int AvailableItems = 0;
  Json Config;
  std::string Ends;
  int EndsEveryHours = 0;

  void Describe(Fields& f) {
    f("products", Products)("availableItems", AvailableItems)("config", Config);
    f("ends", Ends)("endsEveryHours", EndsEveryHours);
  }
};

constexpr std::int64_t kMillisecondsAnHour = 3'600'000;
constexpr int kSoldOut = -1;

constexpr Sql kOfferSchema = R"(
  CREATE TABLE IF NOT EXISTS offer_purchases(
    user_id BIGINT REFERENCES accounts(id) ON DELETE CASCADE, campaign_key TEXT, count BIGINT,
    PRIMARY KEY(user_id, campaign_key));
)";

std::int64_t EndOf(const OfferEntry& entry, std::int64_t now) {
  if (!entry.Ends.empty()) return DateTime::Parse(entry.Ends).ToUnixMilliseconds();
  if (entry.EndsEveryHours > 0) {
    const std::int64_t period = entry.EndsEveryHours * kMillisecondsAnHour;
    return (now / period + 1) * period;
  }
  return CommerceProductOffer::kNone;
}

// The campaigns as the content has them, with the whole limit for each.
std::vector<CommerceProductOffer> OffersOf(Content& content, std::int64_t now) {
  std::vector<CommerceProductOffer> offers;
  const Json& document = content.Document("commerce/offers.json");
  if (!document.is_object()) return offers;
  for (const auto& [key, json] : document.as_object()) {
    const auto entry = FromJson<OfferEntry>(json);
    offers.push_back({.CampaignKey = std::string(key),
                      .ProductNames = entry.Products,
                      .AvailableItems = std::max(entry.AvailableItems, 0),
                      .OfferEnds = EndOf(entry, now),
                      .LimitedSupply = CommerceProductOffer::kNone,
                      .Config = entry.Config.is_null() ? "" : WriteJson(entry.Config)});
  }
  return offers;
}

// What the player has bought of each limited campaign is no longer available to them, and one that
// they have bought out is left out: a count of 0 would read as no limit.
void CountDown(Call& call, std::vector<CommerceProductOffer>& offers) {
  for (const Row& row : call.Db.Query(
           "SELECT campaign_key, count FROM offer_purchases WHERE user_id = ?", {call.UserId})) {
    for (CommerceProductOffer& offer : offers) {
      if (offer.CampaignKey != row[0].Text() || offer.AvailableItems == 0) continue;
      const std::int64_t left = offer.AvailableItems - row[1].Int();
      offer.AvailableItems = left > 0 ? static_cast<int>(left) : kSoldOut;
    }
  }
  std::erase_if(offers,
                [](const CommerceProductOffer& offer) { return offer.AvailableItems == kSoldOut; });
}

CommerceDetails ReadDetails(Call& call, const RequestCommerceDetails&) {
  const Currencies currencies = ReadCurrencies(call.Content);
  CommerceDetails details;
  for (const auto& [name, json] : Products(call.Content)) {
    details.Products.push_back(ProductOf(name, json, currencies));
    details.Products.back().ProductId = std::ssize(details.Products);
  }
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

// The products are the same for every player, and the offers differ only by what a player has
// left of them and by their ends: each answer is written and packed once for each version of the
// content and each such difference.
void AddCatalogue(Api& api) {
  api.Db().RunScript(kOfferSchema);
  api.Route<RequestCommerceDetails>([](Call& call, const RequestCommerceDetails& request) {
    std::vector<CommerceProductOffer> offers =
        OffersOf(call.Content, call.Now.ToUnixMilliseconds());
    CountDown(call, offers);
    std::string variant = "catalogue answer";
    for (const CommerceProductOffer& offer : offers) {
      variant += fmt::format("|{}:{}:{}", offer.CampaignKey, offer.AvailableItems, offer.OfferEnds);
    }
    const auto packed = call.Content.Kept<Bytes>(variant, [&] {
      CommerceDetails details = ReadDetails(call, request);
      details.Offers = offers;
      Json answer = ToJson(details);
      answer.as_object()["status"] = "OK";
      return GzipCompress(AsBytes(std::string(kByteOrderMark) + ToJsonText(answer)));
    });
    return PackedAnswer{*packed};
  });
}

void CountOfferPurchase(Call& call, const orbell::CommerceProduct& product,
                        const std::string& campaignKey, int count) {
  const std::string_view productName = product.Name;
  if (campaignKey.empty()) return;
  const auto offers = OffersOf(call.Content, call.Now.ToUnixMilliseconds());
  const auto offer = std::ranges::find_if(offers, [&](const CommerceProductOffer& candidate) {
    return candidate.CampaignKey == campaignKey && candidate.HasOfferForProduct(productName);
  });
  if (offer == offers.end() || offer->AvailableItems == 0) return;
  const std::int64_t bought =
      call.Db
          .QueryValue("SELECT count FROM offer_purchases WHERE user_id = ? AND campaign_key = ?",
                      {call.UserId, campaignKey})
          .value_or(0)
          .Int();
  // The store has taken the money for a receipt, so that one is paid whatever the count.
  if (bought + count > offer->AvailableItems && !product.HasForeignId())
    throw Refusal("sold out", "The player has bought all that the offer holds");
  call.Db.Execute(
      "INSERT INTO offer_purchases VALUES(?, ?, ?) ON CONFLICT(user_id, campaign_key) DO UPDATE"
      " SET count = excluded.count",
      {call.UserId, campaignKey, bought + count});
}

}  // namespace tessary::server
