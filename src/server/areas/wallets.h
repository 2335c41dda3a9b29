// The players' balances, as the other areas need them. A currency is its id's number.
#pragma once

#include <cstdint>
#include <vector>

#include "backend/connector/records/commerce_records.h"
#include "server/core/api.h"

namespace tessary::server {

std::int64_t BalanceOf(Database& db, std::int64_t userId, int currency);

// The caller's wallets. Both refuse an unknown currency.
std::vector<orbell::CommerceWallet> WalletsOf(Call& call, const std::vector<int>& currencies);
// Refuses an overdraft too.
void ChangeBalance(Call& call, int currency, std::int64_t delta);
// The same for another player, as when one player's action rewards another.
void ChangeBalanceOf(Call& call, std::int64_t userId, int currency, std::int64_t delta);

}  // namespace tessary::server
