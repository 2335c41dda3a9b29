// The desktop store's proof of payment. The store signs it and the local server checks it, with the
// key that the two share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/data/fields.h"

namespace tessary {

struct TestReceipt {
  std::string ProductId;
  std::string TransactionId;

  std::string Sign() const;
  // Nothing for a text that Sign did not make.
  static std::optional<TestReceipt> Verify(std::string_view text);

  void Describe(Fields& f) { f("productId", ProductId)("transactionId", TransactionId); }
};

}  // namespace tessary
