/*
 * Turns one answer of the server into the container's competitions. RefreshCompetitions fetches
 * the states and hands each to ProcessCompetitionState, which either removes a competition that is
 * over for the player or builds its player, clan, leaderboard and ladder, and then updates the
 * known competition or adds a new one. Last, competitions that the server left out are dropped
 * once their claim time has ended. One time value serves the whole refresh, so all competitions
 * are judged at the same moment.
 */
#include "competitions/system/competitions_refresher.h"

#include <set>

#include "competitions/system/participants_utilities.h"
#include "competitions/utilities/competitions_logger.h"

namespace tessary::competitions {

Task<CompetitionsExpect<const CompetitionsContainer*>>
CompetitionsRefresher::RefreshCompetitions() {
  using Answer = CompetitionsExpect<const CompetitionsContainer*>;
  // Checked before the server is asked for anything: without a login the refresh fails and the
  // container stays as it was.
  const std::optional<UserData> player = _serverPort.GetPlayerData();
  if (!player) co_return Answer::AsFailure(MakeError<InvalidStateError>("No player is logged in."));
  const auto states = co_await _serverPort.GetCompetitionsState();
  // Clan and time are read after the wait, so that stages and claim ends are judged when the
  // answer has come, not when it was asked for.
  const std::optional<PlayerClanData> clan = _serverPort.GetPlayerClanData();
  const DateTime now = _serverTimeProvider.CurrentServerTimeUtc();
  // A failed answer ends the refresh before anything is dropped. An empty list in its place would
  // make every competition look unlisted.
  if (states.HasFailed()) co_return Answer::AsFailure(states.Error());
  for (const ServerCompetitionState& state : states.Value()) {
    // A state that throws costs just its own competition. Its id still counts as listed below, so
    // DropUnlistedAfterClaimEnd does not remove it.
    try {
      ProcessCompetitionState(state, *player, clan, now);
    } catch (...) {
      CompetitionsLogger::LogError("Skipping competition \"" + state.Definition->Name + "(" +
                                   state.Definition->Id + ")\" due to following exception log.");
      CompetitionsLogger::LogException(std::current_exception());
    }
  }
  DropUnlistedAfterClaimEnd(states.Value(), now);
  // The answer points at the shared container, not at a copy, so later refreshes show through it
  // too.
  co_return Answer::AsSuccess(&_competitionsContainer);
}

void CompetitionsRefresher::DropUnlistedAfterClaimEnd(
    const std::vector<ServerCompetitionState>& states, DateTime now) {
  std::set<std::string> listed;
  for (const ServerCompetitionState& state : states) listed.insert(state.Definition->Id);
  for (const CompetitionPtr& competition : _competitionsContainer.All()) {
    // Being left out of the list is not enough to be dropped. With a claim end of 18:00, an
    // unlisted competition stays at 17:59 and goes at 18:00.
    if (listed.contains(competition->Definition().Id) ||
        !IsCompetitionClaimTimeOver(competition->Definition(), now))
      continue;
    _competitionsContainer.RemoveById(competition->Definition().Id);
    competition->Dispose();
  }
}

bool CompetitionsRefresher::IsCompetitionCompleted(const ServerCompetitionState& state,
                                                   const UserData& player,
                                                   const std::optional<PlayerClanData>& clan) {
  // Without a room there is no stored state of the player, so nothing can have been completed.
  if (!state.Room) return false;
  return CompetitionRoomExtensions::GetUserOrClanMemberState(
             *state.Room, player.UserId,
             clan ? std::optional<std::int64_t>(clan->ClanId()) : std::nullopt,
             state.Definition->ParticipationType)
      .IsCompleted;
}

bool CompetitionsRefresher::IsCompetitionClaimTimeOver(const CompetitionDefinition& definition,
                                                       DateTime now) {
  return now >= definition.EndClaimTimeUtc;
}

bool CompetitionsRefresher::IsCompetitionInVersionRange(
    const CompetitionDefinition& definition) const {
  // A definition without a range is open to every app version.
  return !definition.SupportedAppVersionRange ||
         definition.SupportedAppVersionRange->IsInRange(_applicationVersion);
}

bool CompetitionsRefresher::HasPlayerJoinedClanAfterCompetitionEnding(
    const CompetitionDefinition& definition, const std::optional<PlayerClanData>& clan) {
  // Joining at the very end time counts as after it; a player without a clan gives false.
  return clan && clan->PlayerJoinTime >= definition.EndTimeUtc;
}

RegistrationStatus CompetitionsRefresher::DetermineRegistrationStatus(
    const CompetitionDefinition& definition, const UserParticipant& player, DateTime now) {
  // Tested first, so that a registered player keeps this status after the window has closed. For
  // the others, a window from 10:00 to 12:00 is Open at 10:00 and Ended at 12:00.
  if (player.State.IsRegistered) return RegistrationStatus::Registered;
  if (now < definition.RegistrationStartTimeUtc) return RegistrationStatus::NotStarted;
  if (now >= definition.RegistrationEndTimeUtc) return RegistrationStatus::Ended;
  return RegistrationStatus::Open;
}

CompetitionStage CompetitionsRefresher::DetermineCompetitionStage(
    const CompetitionDefinition& definition, DateTime now) {
  // The end is tested before the start, because a finished competition has passed its start as
  // well. With a start at 10:00 and an end at 12:00, 9:59 is Scheduled, 10:00 Running and 12:00
  // Finished.
  if (definition.EndTimeUtc <= now) return CompetitionStage::Finished;
  if (definition.StartTimeUtc <= now) return CompetitionStage::Running;
  return CompetitionStage::Scheduled;
}

UserParticipantPtr CompetitionsRefresher::CreatePlayer(const ServerCompetitionState& state,
                                                       const UserData& playerData,
                                                       const std::optional<PlayerClanData>& clan) {
  return ParticipantsUtilities::CreateUserParticipant(
      state.Room.get(), playerData,
      clan ? std::optional<std::int64_t>(clan->ClanId()) : std::nullopt,
      state.Definition->ParticipationType);
}

std::shared_ptr<ClanParticipant> CompetitionsRefresher::CreateClanParticipant(
    const ServerCompetitionState& state, const PlayerClanData& clan) {
  // Until there is a room, the clan stands at the default score.
  return std::make_shared<ClanParticipant>(
      state.Room ? state.Room->GetClanScore(clan.ClanId()) : Score::Default(), clan.Clan);
}

std::optional<Clan> CompetitionsRefresher::CreateClan(const ServerCompetitionState& state,
                                                      const std::optional<PlayerClanData>& clan,
                                                      const UserParticipantPtr& player) {
  // Without a clan value, ProcessCompetitionState passes a null clan participant on to the
  // participant list.
  if (state.Definition->ParticipationType != ParticipationType::ClanBased || !clan)
    return std::nullopt;
  // Besides its own participant the clan gets a board of its members, which carries no rewards.
  return Clan{
      CreateClanParticipant(state, *clan),
      LeaderboardUtilities::CreateLeaderboard(
          ParticipantsUtilities::CreateUserParticipantInClan(state.Room.get(), clan->Clan, player),
          LeaderboardRewards::Empty(), state.Definition->Type)};
}

LeaderboardPtr CompetitionsRefresher::CreateLeaderboard(
    const CompetitionDefinition& definition, const std::vector<ParticipantPtr>& participants) {
  // Null tells the users of the competition that it has no board; the bots' update, for one, skips
  // it then.
  if (!definition.LeaderboardRewards) return nullptr;
  return LeaderboardUtilities::CreateLeaderboard(participants, definition.LeaderboardRewards,
                                                 definition.Type);
}

RewardLadderPtr CompetitionsRefresher::CreateRewardLadder(const CompetitionDefinition& definition,
                                                          const UserParticipantPtr& player) {
  if (!definition.RewardLadderRewards) return nullptr;
  auto ladder = std::make_shared<RewardLadder>(player, *definition.RewardLadderRewards);
  // The claimed count comes from the player's stored state, so a ladder rebuilt at each refresh
  // does not forget earlier claims.
  ladder->SetTotalClaimedSteps(player->State.TotalClaimedRewardLadderSteps);
  return ladder;
}

void CompetitionsRefresher::ProcessCompetitionState(
    const ServerCompetitionState& state, const UserData& playerData,
    const std::optional<PlayerClanData>& playerClanData, DateTime now) {
  const CompetitionDefinition& definition = *state.Definition;
  // Any one of the four reasons is enough, and they are tested before anything is built.
  if (IsCompetitionCompleted(state, playerData, playerClanData) ||
      IsCompetitionClaimTimeOver(definition, now) || !IsCompetitionInVersionRange(definition) ||
      HasPlayerJoinedClanAfterCompetitionEnding(definition, playerClanData)) {
    // Null means that the competition was not in the container, so there is nothing to dispose.
    if (CompetitionPtr removed = _competitionsContainer.RemoveById(definition.Id))
      removed->Dispose();
    return;
  }
  // Built first, because the clan, the participant list and the ladder are all given this same
  // player object.
  UserParticipantPtr player = CreatePlayer(state, playerData, playerClanData);
  std::optional<Clan> clan = CreateClan(state, playerClanData, player);
  const std::vector<ParticipantPtr> participants = ParticipantsUtilities::CreateParticipants(
      state.Room.get(), definition, player, clan ? clan->ClanParticipant : nullptr);
  LeaderboardPtr leaderboard = CreateLeaderboard(definition, participants);
  RewardLadderPtr ladder = CreateRewardLadder(definition, player);
  // The values are matched to the fields of Parts by position, so the order here must follow the
  // order there.
  Competition::Parts parts{state.Definition,
                           DetermineCompetitionStage(definition, now),
                           player,
                           leaderboard,
                           ladder,
                           clan,
                           DetermineRegistrationStatus(definition, *player, now),
                           state.Room};
  // A known competition is updated in place: pointers held to it stay good, and its extension is
  // not created a second time.
  if (CompetitionPtr known = _competitionsContainer.FindById(definition.Id)) {
    known->Update(std::move(parts));
    return;
  }
  auto competition = std::make_shared<Competition>(_competitionExtensionFactory.Create(definition),
                                                   std::move(parts));
  _competitionsContainer.Add(competition);
  // Comes last, so that the extension receives a finished competition that is already in the
  // container.
  competition->CompetitionExtension().Init(competition, _competitionsApi);
}

}  // namespace tessary::competitions
