// An amount of something, named by the economy's currency, by a product or by the game's currency
// model. KeyAmountPair, which names it by its key, is the form found in settings.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "economy/products/product.h"
#include "foundation/resources/key_amount_pair.h"

namespace tessary {

class CurrencyModel;
class ICurrencyModelProvider;

// With this metadata, the amount is minutes of unlimited supply.
inline constexpr std::string_view kTimedMetaData = "Timed";

struct ResourceAmountPair {
  const economy::ICurrency* Currency = nullptr;
  std::int64_t Amount = 0;
  std::string MetaData;
};

struct ProductAmountPair {
  economy::ProductPtr Product;
  std::int64_t Amount = 0;
  std::string MetaData;
};

struct CurrencyModelAmountPair {
  tessary::CurrencyModel* CurrencyModel = nullptr;  // Null if the key named no currency.
  std::int64_t Amount = 0;
  std::string MetaData;

  bool IsTimed() const { return MetaData == kTimedMetaData; }
  bool operator==(const CurrencyModelAmountPair&) const = default;
};
using CurrencyModelAmounts = std::vector<CurrencyModelAmountPair>;

struct ResourceAmount {
  std::string ResourceTypeId;
  std::int64_t Amount = 0;

  auto operator<=>(const ResourceAmount&) const = default;
  std::string ToString() const;
};

namespace AmountPairExtensions {

// One pair for each key, in the order of first appearance, with the sum and without metadata.
std::vector<KeyAmountPair> Flatten(std::span<const KeyAmountPair> pairs);
std::vector<KeyAmountPair> ToKeyAmountPairs(std::span<const ResourceAmountPair> pairs);

CurrencyModelAmounts ConvertListToCurrencyModelAmount(std::span<const KeyAmountPair> pairs,
                                                      const ICurrencyModelProvider& provider);
CurrencyModelAmounts ConvertListToCurrencyModelAmount(std::span<const ResourceAmountPair> pairs,
                                                      const ICurrencyModelProvider& provider);

}  // namespace AmountPairExtensions
}  // namespace tessary
