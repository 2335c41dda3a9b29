/*
 * Builds participant lists from a competition room and holds scores at the target. The local
 * player or clan is passed in and enters the list as that same object, while the others are built
 * anew from the room on each call. Without a room, a list holds the local participant alone.
 * CreateParticipants picks the user or the clan builder and caps the result; the builders
 * themselves leave scores uncapped.
 */
#include "competitions/system/participants_utilities.h"

#include <algorithm>
#include <stdexcept>

namespace tessary::competitions {

std::vector<ParticipantPtr> ParticipantsUtilities::CreateParticipants(
    const ICompetitionRoom* room, const CompetitionDefinition& definition,
    const UserParticipantPtr& player, const std::shared_ptr<ClanParticipant>& clan) {
  std::vector<ParticipantPtr> participants;
  switch (definition.ParticipationType) {
    case ParticipationType::UserBased:
      participants = CreateUserParticipants(room, player);
      break;
    case ParticipationType::ClanBased:
      participants = CreateClanParticipants(room, clan);
      break;
    default:
      throw std::out_of_range("participationType: not a participation type");
  }
  // Runs once the list is complete, so it reaches the local player or clan too. The list shares
  // their objects, so the score the caller sees is lowered as well.
  CapParticipantsScoreToTarget(participants, definition.TargetScore);
  return participants;
}

void ParticipantsUtilities::CapParticipantsScoreToTarget(
    const std::vector<ParticipantPtr>& participants, std::optional<std::int64_t> target) {
  for (const ParticipantPtr& participant : participants)
    TargetScoreUtilities::CapParticipantScoreToTarget(*participant, target);
}

std::vector<ParticipantPtr> ParticipantsUtilities::CreateUserParticipants(
    const ICompetitionRoom* room, const UserParticipantPtr& player) {
  if (!room) return {player};
  std::vector<ParticipantPtr> participants;
  // The order is the room's own, with no sorting here. A player whose id the room does not list is
  // absent from the result.
  for (const std::int64_t id : room->GetAllParticipantsIds()) {
    if (id == player->UserId()) {
      participants.push_back(player);
    } else {
      participants.push_back(std::make_shared<UserParticipant>(
          room->GetUserScore(id), room->GetUserData(id), room->GetUserState(id)));
    }
  }
  return participants;
}

std::vector<ParticipantPtr> ParticipantsUtilities::CreateClanParticipants(
    const ICompetitionRoom* room, const std::shared_ptr<ClanParticipant>& clan) {
  // Tested before the room, because the loop below reads the clan's id. A player without a clan
  // gets an empty list even when there is a room.
  if (!clan) return {};
  if (!room) return {clan};
  std::vector<ParticipantPtr> participants;
  for (const std::int64_t id : room->GetAllParticipantsIds()) {
    if (id == clan->ClanId()) {
      participants.push_back(clan);
    } else {
      participants.push_back(
          std::make_shared<ClanParticipant>(room->GetClanScore(id), room->GetClanData(id)));
    }
  }
  return participants;
}

// Scores and states are those the room holds for a member within this clan. CreateParticipants
// does not call this, so the target has to be applied separately.
std::vector<ParticipantPtr> ParticipantsUtilities::CreateUserParticipantInClan(
    const ICompetitionRoom* room, const ClanData& clan, const UserParticipantPtr& player) {
  if (!room) return {player};
  std::vector<ParticipantPtr> participants;
  for (const UserData& member : room->GetClanMembersData(clan.ClanId)) {
    if (member.UserId == player->UserId()) {
      participants.push_back(player);
    } else {
      participants.push_back(std::make_shared<UserParticipant>(
          room->GetClanMemberScore(member.UserId, clan.ClanId), member,
          room->GetClanMemberState(member.UserId, clan.ClanId)));
    }
  }
  return participants;
}

UserParticipantPtr ParticipantsUtilities::CreateUserParticipant(
    const ICompetitionRoom* room, const UserData& userData, std::optional<std::int64_t> clanId,
    ParticipationType participationType) {
  if (!room)
    return std::make_shared<UserParticipant>(Score::Default(), userData,
                                             UserParticipantState::DefaultState());
  return std::make_shared<UserParticipant>(CompetitionRoomExtensions::GetUserOrClanMemberScore(
                                               *room, userData.UserId, clanId, participationType),
                                           userData,
                                           CompetitionRoomExtensions::GetUserOrClanMemberState(
                                               *room, userData.UserId, clanId, participationType));
}

void TargetScoreUtilities::CapParticipantScoreToTarget(Participant& participant,
                                                       std::optional<std::int64_t> target) {
  if (!target) return;
  participant.SetScore({std::min(participant.GetScore(), *target), participant.ScoreTimestamp()});
}

// Changes the addition in place: with a target of 100 and a player at 90, 25 becomes 10, while 5
// stays 5. No target leaves it as it was.
void TargetScoreUtilities::CapScoreAdditionToTarget(std::int64_t& addition,
                                                    std::optional<std::int64_t> target,
                                                    const Participant& player) {
  if (target) addition = std::min(addition, *target - player.GetScore());
}

}  // namespace tessary::competitions
