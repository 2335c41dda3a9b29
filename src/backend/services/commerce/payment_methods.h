// The payout module: starts the procedure that pays a player real money.
#pragma once

#include <string>

#include "backend/connector/records/commerce_records.h"
#include "backend/services/client/vantor_methods.h"

namespace tessary::vantor {

// A copy of the server's answer in plain strings, so that callers need not handle the connector's
// type.
struct PayoutResponse {
  std::string TransactionId;
  std::string EndUserUrl;
  std::string Result;
};

class PaymentMethods final : public VantorMethods {
 public:
  using VantorMethods::VantorMethods;

  // The strings are taken by value because a coroutine may outlive the caller's arguments.
  Task<PayoutResponse> RequestStartFullPayout(std::string firstName, std::string lastName,
                                              std::string payoutCountry, std::string urlScheme) {
    const orbell::StartPayoutResponse answer =
        co_await Send(orbell::RequestStartFullPayout{.FirstName = firstName,
                                                     .LastName = lastName,
                                                     .PayoutCountry = payoutCountry,
                                                     .UrlScheme = urlScheme});
    // Result is handed on as text without being looked at, so it is for the caller to judge.
    // Nothing of the answer is stored.
    co_return PayoutResponse{answer.TransactionId, answer.EndUserUrl, answer.Result};
  }
};

}  // namespace tessary::vantor
