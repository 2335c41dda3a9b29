// Writes the player's state in a competition into its room and takes what the room then holds as
// the new local state. The writes of one competition are sent at once, in order, each changing
// its one field of the state as the previous one sent it, so that they never undo each other.
#pragma once

#include <functional>
#include <map>

#include "competitions/server/competitions_server_port.h"

namespace tessary::competitions {

class CompetitionPlayerStateUpdater final : public Owner {
 public:
  using Change = std::function<UserParticipantState(const UserParticipantState&)>;

  explicit CompetitionPlayerStateUpdater(ICompetitionsServerPort& serverPort)
      : _serverPort(serverPort) {}

  Task<CompetitionsResult> SetPlayerCustomData(std::string customData, CompetitionPtr competition);
  Task<CompetitionsResult> MarkCompetitionAsRegistered(CompetitionPtr competition);
  Task<CompetitionsResult> MarkCompetitionAsComplete(CompetitionPtr competition);
  Task<CompetitionsResult> SetTotalClaimedRewardLadderSteps(int total, CompetitionPtr competition);
  Task<CompetitionsResult> SetBotsDifficultyFactor(float factor, CompetitionPtr competition);
  // Sends the state as it stands; the five above change one field through the queue.
  Task<CompetitionsResult> ChangePlayerState(UserParticipantState state,
                                             CompetitionPtr competition);

 private:
  Task<CompetitionsResult> Queued(Change change, CompetitionPtr competition);

  ICompetitionsServerPort& _serverPort;
  // While writes of a competition are on their way, by definition id: the state as the last of
  // them sent it, on which the next one builds, so that they never undo each other and a refresh
  // that listed the room before their answers takes no field back; and how many are on their way.
  std::map<std::string, UserParticipantState> _sent;
  std::map<std::string, int> _inFlight;
};

}  // namespace tessary::competitions
