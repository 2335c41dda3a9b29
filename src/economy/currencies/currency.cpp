/*
 * Does the arithmetic on amounts so that a result beyond 64 bits throws instead of wrapping.
 */
#include "economy/currencies/currency.h"

namespace tessary::economy {

std::int64_t CheckedSum(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? throw std::overflow_error("Amount too large") : sum;
}

std::int64_t CheckedProduct(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  return __builtin_mul_overflow(a, b, &product) ? throw std::overflow_error("Amount too large")
                                                : product;
}

// The list is taken by value, so an overflow halfway leaves a caller's copied original as it was.
std::vector<CurrencyAmount> Times(std::vector<CurrencyAmount> amounts, std::int64_t factor) {
  for (CurrencyAmount& entry : amounts) entry.Amount = CheckedProduct(entry.Amount, factor);
  return amounts;
}

}  // namespace tessary::economy
