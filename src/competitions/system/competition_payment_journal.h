// What the engine has paid but not yet seen stored in the room: a kill or a failed write between
// the two must not pay again. Kept in the device's store, by player and competition.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "foundation/storage/persistence.h"

namespace tessary::competitions {

class CompetitionPaymentJournal {
 public:
  // Without a store, what is remembered lasts for the run only.
  explicit CompetitionPaymentJournal(IPersistence* persistence) : _persistence(persistence) {}

  // The value remembered under the key: 1 for position rewards, the new claimed total for steps.
  std::optional<int> Find(const std::string& key);
  void Remember(const std::string& key, int value);
  void Forget(const std::string& key);

  static std::string LeaderboardKey(std::int64_t userId, const std::string& competitionId);
  static std::string LadderKey(std::int64_t userId, const std::string& competitionId,
                               int claimedBefore);

 private:
  std::map<std::string, int>& Entries();

  IPersistence* _persistence;
  std::optional<std::map<std::string, int>> _entries;
};

}  // namespace tessary::competitions
