// One refresh from the server: the logged-in player, the listed competitions with their rooms,
// the clan and the server time become the container's competitions, built anew or updated.
#pragma once

#include "competitions/server/competitions_server_port.h"

namespace tessary::competitions {

// Owns none of the competitions it builds: they go into the container given at construction, which
// its owner shares with other parts.
class CompetitionsRefresher final : public Owner {
 public:
  // The references are just stored here, which lets CompetitionsSystem pass itself as the API
  // while it is still being constructed. What they refer to must outlive the refresher.
  CompetitionsRefresher(ICompetitionsServerPort& serverPort,
                        ICompetitionExtensionFactory& competitionExtensionFactory,
                        ICompetitionsApi& competitionsApi, CompetitionsContainer& container,
                        AppVersion applicationVersion,
                        const IServerTimeProvider& serverTimeProvider)
      : _serverPort(serverPort),
        _competitionExtensionFactory(competitionExtensionFactory),
        _competitionsApi(competitionsApi),
        _competitionsContainer(container),
        _applicationVersion(applicationVersion),
        _serverTimeProvider(serverTimeProvider) {}

  // Fails when no player is logged in or the server's list fails. On success it gives a pointer to
  // the shared container, which the caller does not own.
  Task<CompetitionsExpect<const CompetitionsContainer*>> RefreshCompetitions();
  // Adds, updates or removes one competition. It may throw; RefreshCompetitions catches that per
  // state, and another caller has to do so itself.
  void ProcessCompetitionState(const ServerCompetitionState& state, const UserData& playerData,
                               const std::optional<PlayerClanData>& playerClanData,
                               DateTime serverTimeUtc);

  // The state's definition must be set, since its participation type decides how the player is
  // looked up in the room.
  static bool IsCompetitionCompleted(const ServerCompetitionState& state, const UserData& player,
                                     const std::optional<PlayerClanData>& clan);
  static bool IsCompetitionClaimTimeOver(const CompetitionDefinition& definition, DateTime now);
  // Not static like its neighbours, because it compares with the app version held here.
  bool IsCompetitionInVersionRange(const CompetitionDefinition& definition) const;
  static bool HasPlayerJoinedClanAfterCompetitionEnding(const CompetitionDefinition& definition,
                                                        const std::optional<PlayerClanData>& clan);
  // Expects the player as CreatePlayer built it, since the stored registration flag outweighs the
  // dates.
  static RegistrationStatus DetermineRegistrationStatus(const CompetitionDefinition& definition,
                                                        const UserParticipant& player,
                                                        DateTime now);
  static CompetitionStage DetermineCompetitionStage(const CompetitionDefinition& definition,
                                                    DateTime now);
  static UserParticipantPtr CreatePlayer(const ServerCompetitionState& state,
                                         const UserData& playerData,
                                         const std::optional<PlayerClanData>& clan);
  // The player is handed in rather than built again, so that the clan's member list starts from
  // the competition's own player object.
  static std::optional<Clan> CreateClan(const ServerCompetitionState& state,
                                        const std::optional<PlayerClanData>& clan,
                                        const UserParticipantPtr& player);
  static std::shared_ptr<ClanParticipant> CreateClanParticipant(const ServerCompetitionState& state,
                                                                const PlayerClanData& clan);
  // Null when the definition has no leaderboard rewards, so users must check.
  static LeaderboardPtr CreateLeaderboard(const CompetitionDefinition& definition,
                                          const std::vector<ParticipantPtr>& participants);
  // Null when the definition has no ladder rewards; otherwise the player must be set.
  static RewardLadderPtr CreateRewardLadder(const CompetitionDefinition& definition,
                                            const UserParticipantPtr& player);

 private:
  // Competitions that the server no longer lists end for the player at their claim end.
  void DropUnlistedAfterClaimEnd(const std::vector<ServerCompetitionState>& states, DateTime now);

  ICompetitionsServerPort& _serverPort;
  ICompetitionExtensionFactory& _competitionExtensionFactory;
  // Not called here, just handed to the extension of each new competition.
  ICompetitionsApi& _competitionsApi;
  CompetitionsContainer& _competitionsContainer;
  // Fixed for the run, so a competition outside its version range is turned away at every refresh.
  AppVersion _applicationVersion;
  const IServerTimeProvider& _serverTimeProvider;
};

}  // namespace tessary::competitions
