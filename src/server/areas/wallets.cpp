/*
 * Keeps what each player holds of each currency in one table, and tests changes before they are
 * written. A new account gets a row with the starting amount for each currency in the content. A
 * change checks the currency, reads the balance, tests both limits and writes the new total, so it
 * relies on the caller's transaction to hold these steps together. The two routes only read.
 */
#include "server/areas/wallets.h"

#include <limits>

#include "backend/connector/errors.h"
#include "platform/core/text/numbers.h"
#include "server/areas/areas.h"
#include "server/areas/catalogue.h"

namespace tessary::server {
namespace {

using namespace orbell;

constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS wallets(
    user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, currency INTEGER,
    amount INTEGER NOT NULL CHECK(amount >= 0), PRIMARY KEY(user_id, currency));
)";

// The game shows balances as 32-bit numbers.
constexpr std::int64_t kLargestBalance = std::numeric_limits<std::int32_t>::max();

// `amount` is the new total, not a difference: it replaces what the row held.
void SetBalance(Database& db, std::int64_t userId, int currency, std::int64_t amount) {
  db.Execute(
      "INSERT INTO wallets VALUES(?, ?, ?) ON CONFLICT(user_id, currency) DO UPDATE SET"
      " amount = excluded.amount",
      {userId, currency, amount});
}

void OpenWallets(Call& call, std::int64_t userId) {
  for (const auto& [name, currency] : ReadCurrencies(call.Content)) {
    SetBalance(call.Db, userId, currency.Id, currency.Start);
  }
}

// The table takes any number as a currency; this check is what ties it to the content.
void CheckCurrencies(Call& call, const std::vector<int>& ids) {
  const Currencies known = ReadCurrencies(call.Content);
  for (const int id : ids) {
    if (std::ranges::none_of(known, [id](const auto& entry) { return entry.second.Id == id; })) {
      throw Refusal(ServerError::kEntityNotFound, fmt::format("There is no currency {}", id));
    }
  }
}

}  // namespace

// A missing row counts as 0, as for a currency added to the content after the account was opened.
std::int64_t BalanceOf(Database& db, std::int64_t userId, int currency) {
  return db
      .QueryValue("SELECT amount FROM wallets WHERE user_id = ? AND currency = ?",
                  {userId, currency})
      .value_or(0)
      .Int();
}

std::vector<CommerceWallet> WalletsOf(Call& call, const std::vector<int>& currencies) {
  CheckCurrencies(call, currencies);
  std::vector<CommerceWallet> wallets;
  for (const int currency : currencies) {
    wallets.push_back({.UserId = call.UserId,
                       .Currency = currency,
                       .Amount = BalanceOf(call.Db, call.UserId, currency)});
  }
  return wallets;
}

void ChangeBalance(Call& call, int currency, std::int64_t delta) {
  ChangeBalanceOf(call, call.UserId, currency, delta);
}

void ChangeBalanceOf(Call& call, std::int64_t userId, int currency, std::int64_t delta) {
  CheckCurrencies(call, {currency});
  const std::int64_t balance = BalanceOf(call.Db, userId, currency);
  // Both limits are tested without adding delta, so a huge one cannot overflow. With a balance of
  // 30, -30 leaves 0 and -31 is refused.
  if (delta < -balance) throw Refusal("insufficient funds", "The wallet does not hold that much");
  if (delta > kLargestBalance - balance)
    throw Refusal("wallet full", "The wallet cannot hold that much");
  SetBalance(call.Db, userId, currency, balance + delta);
}

void AddWallets(Api& api) {
  api.Db().RunScript(kSchema);
  api.OnAccountCreated.push_back(OpenWallets);
  api.Route<RequestGetBalance>([](Call& call, const RequestGetBalance& request) {
    // Text that is not a number becomes 0, which is refused unless 0 is a known id. One id gives
    // one wallet, so front() has an element.
    return WalletsOf(call, {TryParseInt(request.Currency).value_or(0)}).front();
  });
  api.Route<RequestGetMultipleBalances>([](Call& call, const RequestGetMultipleBalances& request) {
    return GetMultipleBalancesResponse{.Wallet = WalletsOf(call, request.Currencies)};
  });
}

}  // namespace tessary::server
