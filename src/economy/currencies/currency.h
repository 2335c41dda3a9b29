// A currency of the wallet. There is one object for each, which lives as long as the currency API,
// so currencies are passed by address and compared by identity.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/services/client/vantor_config.h"
#include "economy/configuration.h"
#include "platform/core/data/fields.h"

namespace tessary::economy {

class ICurrency : public IConfigurable {
 public:
  // Such as "Coin".
  virtual const std::string& Id() const = 0;
  virtual vantor::CurrencyId CurrencyId() const = 0;
};

struct CurrencyData {
  std::string Id;
  std::string NameLocalizationKey;
  vantor::CurrencyId CurrencyId{};
  std::string Config;

  bool operator==(const CurrencyData&) const = default;
  void Describe(Fields& f) {
    f("Id", Id)("NameLocalizationKey", NameLocalizationKey);
    f("CurrencyId", CurrencyId)("Config", Config);
  }
};

class Currency final : public ICurrency {
 public:
  explicit Currency(CurrencyData data) : _data(std::move(data)) {}

  const std::string& Id() const override { return _data.Id; }
  const std::string& Name() const { return _data.NameLocalizationKey; }
  vantor::CurrencyId CurrencyId() const override { return _data.CurrencyId; }
  const std::string& Config() const override { return _data.Config; }

 private:
  CurrencyData _data;
};

struct CurrencyAmount {
  const ICurrency* Currency = nullptr;
  std::int64_t Amount = 0;

  bool operator==(const CurrencyAmount&) const = default;
};

// Amounts come from the server and from settings: these throw std::overflow_error.
std::int64_t CheckedSum(std::int64_t a, std::int64_t b);
std::int64_t CheckedProduct(std::int64_t a, std::int64_t b);

std::vector<CurrencyAmount> Times(std::vector<CurrencyAmount> amounts, std::int64_t factor);

// Adds up the entries' amounts for each `key`, and says whether `test(key, total)` holds for all.
template <class Entries, class Entry, class Key, class Test>
bool EveryTotal(const Entries& entries, Key* Entry::* key, Test test) {
  std::map<Key*, std::int64_t> totals;
  for (const Entry& entry : entries) {
    std::int64_t& total = totals[entry.*key];
    total = CheckedSum(total, entry.Amount);
    if (!(entry.*key) || !test(*(entry.*key), total)) return false;
  }
  return true;
}

}  // namespace tessary::economy
