// Building a competition's participants from its room, and holding scores at the target score.
#pragma once

#include <optional>
#include <vector>

#include "competitions/server/multiplayer/competition_room.h"

namespace tessary::competitions {

namespace ParticipantsUtilities {
// The user or the clan participants by the definition's participation type, capped at its target.
std::vector<ParticipantPtr> CreateParticipants(const ICompetitionRoom* room,
                                               const CompetitionDefinition& definition,
                                               const UserParticipantPtr& player,
                                               const std::shared_ptr<ClanParticipant>& clan);
std::vector<ParticipantPtr> CreateUserParticipants(const ICompetitionRoom* room,
                                                   const UserParticipantPtr& player);
std::vector<ParticipantPtr> CreateClanParticipants(const ICompetitionRoom* room,
                                                   const std::shared_ptr<ClanParticipant>& clan);
std::vector<ParticipantPtr> CreateUserParticipantInClan(const ICompetitionRoom* room,
                                                        const ClanData& clan,
                                                        const UserParticipantPtr& player);
// The local player, with score and state from the room where there is one.
UserParticipantPtr CreateUserParticipant(const ICompetitionRoom* room, const UserData& userData,
                                         std::optional<std::int64_t> clanId,
                                         ParticipationType participationType);
// Each participant held at the target score.
void CapParticipantsScoreToTarget(const std::vector<ParticipantPtr>& participants,
                                  std::optional<std::int64_t> target);
}  // namespace ParticipantsUtilities

namespace TargetScoreUtilities {
// Lowers the score to the target, keeping its time; raises OnScoreUpdated in any case.
void CapParticipantScoreToTarget(Participant& participant, std::optional<std::int64_t> target);
void CapScoreAdditionToTarget(std::int64_t& addition, std::optional<std::int64_t> target,
                              const Participant& player);
}  // namespace TargetScoreUtilities

}  // namespace tessary::competitions
