// The player's balance of one currency.
#pragma once

#include <algorithm>
#include <cstdint>

#include "economy/currencies/currency.h"

namespace tessary::economy {

class IReadOnlyCurrencyInstance {
 public:
  virtual ~IReadOnlyCurrencyInstance() = default;
  // Never below zero.
  virtual std::int64_t Amount() const = 0;
  virtual const ICurrency& Currency() const = 0;

  Event<std::int64_t> AmountChanged;
};

class CurrencyInstance final : public IReadOnlyCurrencyInstance {
 public:
  CurrencyInstance(std::int64_t amount, const ICurrency& currency)
      : _amount(amount), _currency(currency) {}

  std::int64_t Amount() const override { return std::max<std::int64_t>(_amount, 0); }
  const ICurrency& Currency() const override { return _currency; }

  void SetAmount(std::int64_t amount) {
    const std::int64_t before = Amount();
    _amount = amount;
    if (Amount() != before) AmountChanged.RaiseGuarded(Amount());
  }
  void Add(std::int64_t delta) { SetAmount(CheckedSum(_amount, delta)); }

 private:
  // A predicted overdraft is kept, unseen, so that taking it back restores the balance exactly.
  std::int64_t _amount;
  const ICurrency& _currency;
};

}  // namespace tessary::economy
