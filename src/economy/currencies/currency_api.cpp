/*
 * Looks in the cache first and turns to the definitions only on a miss, so a currency found again
 * is the same object.
 */
#include "economy/currencies/currency_api.h"

#include <algorithm>

namespace tessary::economy {

std::vector<const ICurrency*> CurrencyApi::GetAll() {
  for (const CurrencyData& data : _configuration.Data()) Get(data.Id);
  return _cache;
}

const ICurrency* CurrencyApi::Get(std::string_view id) {
  if (const auto cached = std::ranges::find(_cache, id, &ICurrency::Id); cached != _cache.end())
    return *cached;

  const auto& definitions = _configuration.Data();
  const auto data = std::ranges::find(definitions, id, &CurrencyData::Id);
  if (data == definitions.end()) return nullptr;

  // A deque that grows at its end does not move its elements, so addresses handed out earlier stay
  // valid.
  const ICurrency* made = &_made.emplace_back(*data);
  // A new id for a known backend id takes over its slot.
  const auto replaced = std::ranges::find(_cache, data->CurrencyId, &ICurrency::CurrencyId);
  return replaced == _cache.end() ? _cache.emplace_back(made) : (*replaced = made);
}

const ICurrency* CurrencyApi::Get(vantor::CurrencyId currencyId) {
  const auto cached = std::ranges::find(_cache, currencyId, &ICurrency::CurrencyId);
  return cached == _cache.end() ? Get(EnumName(currencyId)) : *cached;
}

}  // namespace tessary::economy
