// The competitions engine as the game drives it: one facade, and the ports the game implements for
// it (locale, reward payment, server clock, clan and the extension of each competition).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "competitions/core/competition.h"
#include "competitions/errors/competitions_error.h"
#include "foundation/results/expect.h"
#include "platform/core/async/task.h"
#include "platform/core/events/event.h"

namespace tessary::competitions {

template <class T>
using CompetitionsExpect = Expect<T, CompetitionsErrorPtr>;
using CompetitionsResult = ExpectSuccess<CompetitionsErrorPtr>;

inline CompetitionsResult Succeeded() { return CompetitionsResult::AsSuccess(); }
inline CompetitionsResult Failed(CompetitionsErrorPtr error) {
  return CompetitionsResult::AsFailure(std::move(error));
}

class ICompetitionsApi {
 public:
  virtual ~ICompetitionsApi() = default;

  virtual const Event<const CompetitionsContainer&>& OnCompetitionsUpdated() const = 0;
  // One object for the facade's whole life.
  virtual const CompetitionsContainer& Competitions() const = 0;

  virtual Task<CompetitionsExpect<const CompetitionsContainer*>> Update() = 0;
  virtual Task<CompetitionsResult> RegisterTo(CompetitionPtr competition) = 0;
  virtual Task<CompetitionsResult> AddScore(std::int64_t score, CompetitionPtr competition) = 0;
  virtual Task<CompetitionsResult> SetCustomPlayerState(std::string customJson,
                                                        CompetitionPtr competition) = 0;
  virtual Task<CompetitionsResult> Complete(CompetitionPtr competition) = 0;
  virtual Task<CompetitionsResult> ClaimAvailableLadderRewards(CompetitionPtr competition) = 0;
  virtual void Dispose() = 0;
};

class IGameLocalePort {
 public:
  virtual ~IGameLocalePort() = default;
  virtual std::string GetCurrentLocale() = 0;
};

class IGameRewardCollectingPort {
 public:
  enum class RewardSource : int { Leaderboard = 0, RewardLadder = 1 };
  struct Metadata {
    CompetitionPtr Competition;
    RewardSource Source = RewardSource::Leaderboard;
  };

  virtual ~IGameRewardCollectingPort() = default;
  // Succeeds only once the rewards have been granted.
  virtual Task<CompetitionsResult> CollectRewards(CompetitionRewards rewards,
                                                  Metadata metadata) = 0;
};

class IServerTimeProvider {
 public:
  virtual ~IServerTimeProvider() = default;
  virtual DateTime CurrentServerTimeUtc() const = 0;
};

class IClanMethods {
 public:
  virtual ~IClanMethods() = default;
  virtual std::optional<PlayerClanData> GetPlayerClanData() const = 0;
  Event<std::optional<PlayerClanData>> OnPlayerClanChanged;
};

class ICompetitionExtensionFactory {
 public:
  virtual ~ICompetitionExtensionFactory() = default;
  // Never none: an inert extension for a game type without behaviour.
  virtual CompetitionExtensionPtr Create(const CompetitionDefinition& definition) = 0;
};

// One competition happening as the server lists it, with the player's room of it if any.
struct ServerCompetitionState {
  CompetitionDefinitionPtr Definition;
  CompetitionRoomPtr Room;
};

}  // namespace tessary::competitions
