// What the server sells: the files of content/commerce/, which its README describes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/connector/records/catalogue.h"
#include "platform/core/data/ordered_map.h"
#include "server/core/content.h"

namespace tessary::server {

struct Call;

// The currency of a price that is paid in the app store.
inline constexpr int kStoreCurrency = 3;

enum class ProductKind {
  OneTime = 1,
  Consumable,
  WalletDeposit,
  ClientDefined,
  Bundle = 7,
  InventoryItemDeposit = 9,
};
TESSARY_ENUM(ProductKind, OneTime, Consumable, WalletDeposit, ClientDefined, Bundle,
             InventoryItemDeposit)

struct CurrencyEntry {
  int Id = 0;
  std::int64_t Start = 0;  // A new player's balance.

  void Describe(Fields& f) { f("id", Id, kRequired)("start", Start); }
};
using Currencies = OrderedMap<std::string, CurrencyEntry>;

Currencies ReadCurrencies(Content& content);
// Refuses an unknown name.
orbell::CommerceProduct FindProduct(Content& content, std::string_view name);
// Counts a purchase that names the campaign selling the product against what the player may buy
// of it, and refuses one for currencies beyond that. A campaign that sells no such product is
// ignored.
void CountOfferPurchase(Call& call, const orbell::CommerceProduct& product,
                        const std::string& campaignKey, int count);

}  // namespace tessary::server
