// Writes the player's state in a competition into its room and takes what the room then holds as
// the new local state. The writes of one competition go one after the other, each changing its
// one field of the state as the room last answered it, so that they never undo each other.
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
  // The last write of each competition, by definition id, and while writes follow one another,
  // the state as the room answered the last of them: a refresh that listed the room before that
  // answer must not take a field back.
  std::map<std::string, Task<>> _lastWrites;
  std::map<std::string, UserParticipantState> _answered;
};

}  // namespace tessary::competitions
