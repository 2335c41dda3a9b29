/*
 * Converts lists of amounts from one way of naming them to another, and adds up entries that share
 * a key. ResourceAmountPair reaches a currency model in two steps, first to KeyAmountPair and then
 * through the provider's lookup by id, so both overloads resolve ids alike. The conversions keep
 * the order, the length and the metadata of their input.
 */
#include "app/shell/currencies/amount_pairs.h"

#include <algorithm>

#include "app/shell/currencies/currency_model_provider.h"

namespace tessary {

std::string ResourceAmount::ToString() const {
  return fmt::format("ResourceAmount {{ ResourceTypeId = {}, Amount = {} }}", ResourceTypeId,
                     Amount);
}

namespace AmountPairExtensions {

std::vector<KeyAmountPair> Flatten(std::span<const KeyAmountPair> pairs) {
  std::vector<KeyAmountPair> sums;
  for (const KeyAmountPair& pair : pairs) {
    const auto sum = std::ranges::find(sums, pair.Key, &KeyAmountPair::Key);
    if (sum == sums.end()) {
      sums.push_back({pair.Key, pair.Amount});
    } else {
      // Entries (a, 2), (b, 1), (a, 3) come out as (a, 5), (b, 1).
      sum->Amount = economy::CheckedSum(sum->Amount, pair.Amount);
    }
  }
  return sums;
}

CurrencyModelAmounts ConvertListToCurrencyModelAmount(std::span<const KeyAmountPair> pairs,
                                                      const ICurrencyModelProvider& provider) {
  CurrencyModelAmounts converted;
  // A key without a model still takes its place in the result, so input and output match index by
  // index.
  for (const auto& [key, amount, metaData] : pairs)
    converted.push_back({provider.Get(key), amount, metaData});
  return converted;
}

CurrencyModelAmounts ConvertListToCurrencyModelAmount(std::span<const ResourceAmountPair> pairs,
                                                      const ICurrencyModelProvider& provider) {
  return ConvertListToCurrencyModelAmount(ToKeyAmountPairs(pairs), provider);
}

std::vector<KeyAmountPair> ToKeyAmountPairs(std::span<const ResourceAmountPair> pairs) {
  std::vector<KeyAmountPair> keyed;
  for (const auto& [currency, amount, metaData] : pairs) {
    keyed.push_back({currency ? currency->Id() : "", amount, metaData});
  }
  return keyed;
}

}  // namespace AmountPairExtensions
}  // namespace tessary
