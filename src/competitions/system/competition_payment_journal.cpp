/*
 * Keeps a map from payment key to number in memory and writes it back to the store as a whole
 * after each change. Find, Remember and Forget go through Entries, which loads the map on first
 * use, so later calls work on the copy in memory.
 */
#include "competitions/system/competition_payment_journal.h"

#include <fmt/format.h>

namespace tessary::competitions {
namespace {
constexpr std::string_view kRecord = "competitions_payments";
}

std::map<std::string, int>& CompetitionPaymentJournal::Entries() {
  if (!_entries) {
    _entries = _persistence ? _persistence->Get<std::map<std::string, int>>(kRecord)
                            : std::map<std::string, int>();
  }
  return *_entries;
}

std::optional<int> CompetitionPaymentJournal::Find(const std::string& key) {
  const auto& entries = Entries();
  const auto found = entries.find(key);
  if (found == entries.end()) return std::nullopt;
  return found->second;
}

void CompetitionPaymentJournal::Remember(const std::string& key, int value) {
  Entries()[key] = value;
  if (_persistence) _persistence->Put(kRecord, Entries());
}

void CompetitionPaymentJournal::Forget(const std::string& key) {
  // An unknown key changes nothing, so the store is not written.
  if (Entries().erase(key) == 0) return;
  if (_persistence) _persistence->Put(kRecord, Entries());
}

std::string CompetitionPaymentJournal::LeaderboardKey(std::int64_t userId,
                                                      const std::string& competitionId) {
  return fmt::format("{}|{}|leaderboard", userId, competitionId);
}

// The step count before the claim is part of the key, so each claim has its own record: user 7 in
// "cup" with 3 steps claimed gives "7|cup|ladder|3".
std::string CompetitionPaymentJournal::LadderKey(std::int64_t userId,
                                                 const std::string& competitionId,
                                                 int claimedBefore) {
  return fmt::format("{}|{}|ladder|{}", userId, competitionId, claimedBefore);
}

}  // namespace tessary::competitions
