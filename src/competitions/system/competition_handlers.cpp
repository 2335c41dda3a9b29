/*
 * Carries out registering, adding score, completing and claiming ladder rewards as coroutines that
 * report a refusal or a remote failure in their result. Registering and adding score hold on to
 * the room across the remote step, put it back if it went missing, and then reread the scores from
 * it. Completing and claiming first enter the competition's id in a set of running payments, then
 * pay, store the outcome through the player state updater, and drop the journal entry last. A
 * journal entry that outlives a failed store makes the next call skip the payment and repeat only
 * the store.
 */
#include "competitions/system/competition_handlers.h"

#include <fmt/format.h>

#include "competitions/system/participants_utilities.h"
#include "competitions/utilities/competitions_logger.h"
#include "platform/core/lifetime/scope_exit.h"

namespace tessary::competitions {
namespace {

CompetitionsResult Refused(std::string_view message) {
  return Failed(MakeError<InvalidStateError>(std::string(message)));
}

// The clan's members as the room has them, in a board of their own.
void RebuildMembersBoard(Competition& competition) {
  auto& clan = competition.GetClan();
  // Without a clan or a room the members' board stays as it was.
  if (!clan || !competition.Room()) return;
  clan->ClanParticipant->SetScore(
      CompetitionRoomExtensions::GetClanScore(*competition.Room(), *clan));
  clan->MembersLeaderboard = LeaderboardUtilities::CreateLeaderboard(
      ParticipantsUtilities::CreateUserParticipantInClan(
          competition.Room().get(), clan->ClanParticipant->GetClanData(), competition.Player()),
      LeaderboardRewards::Empty(), competition.Definition().Type);
}

// A refresh that listed the rooms before the server had answered may have taken the room away
// while a command was under way; the room that answered stays.
void KeepRoom(Competition& competition, const CompetitionRoomPtr& room) {
  if (!competition.Room()) competition.SetRoom(room);
}

// Waits for a payment remembered under the key. One that the port refused, by its answer or by an
// exception, was not made and is forgotten, so that the next call pays it; one cut short by the
// engine's end may have gone out, and stays remembered.
Task<CompetitionsResult> AwaitPayment(Task<CompetitionsResult> payment,
                                      CompetitionPaymentJournal* journal, std::string key) {
  // The cancellation handler has to stand before the catch-all; otherwise a payment cut short
  // would be forgotten too, and the next call would pay it a second time.
  try {
    CompetitionsResult paid = co_await payment;
    if (paid.HasFailed()) journal->Forget(key);
    co_return paid;
  } catch (const OperationCanceled&) {
    throw;
  } catch (...) {
    journal->Forget(key);
    throw;
  }
}

}  // namespace

// The competition must have a room, since it is dereferenced here without a test. The player's
// score is set first because the members' board is then built from that same player.
void RereadScores(Competition& competition) {
  competition.Player()->SetScore(
      CompetitionRoomExtensions::GetPlayerScoreInCompetition(*competition.Room(), competition));
  RebuildMembersBoard(competition);
}

// The first condition that fails decides the message: a competition that is neither open nor
// unfinished reports NotOpen. One already registered is no longer Open, so registering twice ends
// here as well.
CompetitionsErrorPtr CompetitionsRegistrator::CheckRegistration(const Competition& competition) {
  std::string_view message;
  if (competition.RegistrationStatus() != RegistrationStatus::Open) {
    message = CompetitionMessages::NotOpen;
  } else if (competition.Stage() == CompetitionStage::Finished) {
    message = CompetitionMessages::Finished;
  } else if (!competition.CompetitionExtension().CanRegister()) {
    message = CompetitionMessages::ConditionsNotMet;
  } else if (competition.Definition().ParticipationType == ParticipationType::ClanBased &&
             !competition.GetClan()) {
    message = CompetitionMessages::NoClan;
  } else {
    return nullptr;
  }
  return MakeError<InvalidStateError>(std::string(message));
}

Task<CompetitionsResult> CompetitionsRegistrator::RegisterTo(CompetitionPtr competition) {
  if (CompetitionsErrorPtr refused = CheckRegistration(*competition)) co_return Failed(refused);
  // The room is set as soon as the join succeeds, before the registration is marked. If marking
  // then fails, the next call finds the room and goes straight to marking without joining again.
  if (!competition->Room()) {
    const auto joined = co_await _serverPort.JoinRoom(competition);
    if (joined.HasFailed()) co_return Failed(joined.Error());
    competition->SetRoom(joined.Value());
  }
  const CompetitionRoomPtr room = competition->Room();
  const CompetitionsResult marked =
      co_await _playerStateUpdater.MarkCompetitionAsRegistered(competition);
  if (marked.HasFailed()) co_return marked;
  // Must come before the reread and the leaderboard, which both use the competition's room.
  KeepRoom(*competition, room);
  competition->SetRegistrationStatus(RegistrationStatus::Registered);
  RereadScores(*competition);
  const CompetitionDefinition& definition = competition->Definition();
  if (definition.LeaderboardRewards) {
    const auto& clan = competition->GetClan();
    competition->SetLeaderboard(LeaderboardUtilities::CreateLeaderboard(
        ParticipantsUtilities::CreateParticipants(competition->Room().get(), definition,
                                                  competition->Player(),
                                                  clan ? clan->ClanParticipant : nullptr),
        definition.LeaderboardRewards, definition.Type));
  }
  competition->OnRegistered();
  co_return Succeeded();
}

Task<> CompetitionsRegistrator::ProcessAutoRegistration(std::vector<CompetitionPtr> competitions) {
  for (const CompetitionPtr& competition : competitions) {
    // Tested here as well as in RegisterTo, so that a competition that cannot be registered now is
    // passed over silently instead of being logged as a failure. A failed registration does not
    // stop the ones after it.
    if (!competition->Definition().ShouldAutoRegister || CheckRegistration(*competition)) continue;
    const CompetitionsResult result = co_await RegisterTo(competition);
    if (result.HasFailed())
      CompetitionsLogger::LogError(
          fmt::format("Auto Registration for competition \"{}({})\" failed with error \"{}\"",
                      competition->Definition().Name, competition->Definition().Id,
                      result.Error()->ToString()));
  }
}

Task<CompetitionsResult> CompetitionScoreSubmitter::AddScore(std::int64_t score,
                                                             CompetitionPtr competition) {
  if (competition->RegistrationStatus() != RegistrationStatus::Registered)
    co_return Refused(CompetitionMessages::NotRegistered);
  const std::optional<std::int64_t> target = competition->Definition().TargetScore;
  // Without a target score neither this test nor its refusal applies.
  if (target && competition->Participant()->GetScore() >= *target)
    co_return Refused(CompetitionMessages::TargetReached);
  TargetScoreUtilities::CapScoreAdditionToTarget(score, target, *competition->Player());
  const CompetitionRoomPtr room = competition->Room();
  const CompetitionsResult sent = co_await _serverPort.AddScore(score, competition);
  if (sent.HasFailed()) co_return sent;
  KeepRoom(*competition, room);
  // Read before the reread overwrites it, for OnScoreSubmitted: with 40 before and 50 in the room,
  // the event gets 40 while the player already shows 50.
  const std::int64_t previous = competition->Player()->GetScore();
  RereadScores(*competition);
  // The reread brings in the room's score, so the cap comes after it and before the leaderboard
  // takes the participant's standing.
  TargetScoreUtilities::CapParticipantScoreToTarget(*competition->Participant(), target);
  if (competition->GetLeaderboard())
    competition->GetLeaderboard()->UpdateStandingOf(*competition->Participant());
  competition->OnScoreSubmitted(previous);
  co_return Succeeded();
}

Task<CompetitionsResult> CompetitionCompletionHandler::Complete(CompetitionPtr competition) {
  const std::string id = competition->Definition().Id;
  // insert reports false when the id is already there, which means another call is still running.
  // This has to precede the journal lookup: that call's key is remembered while its payment is
  // still unanswered, and would pass for a finished one.
  if (!_paying.insert(id).second) co_return Refused(CompetitionMessages::PaymentRunning);
  // Set up only after the insert succeeded, so a refused call does not erase the running call's
  // id. It runs on every way out, exceptions included.
  const ScopeExit done([this, id] { _paying.erase(id); });
  const std::string key =
      CompetitionPaymentJournal::LeaderboardKey(competition->Player()->UserId(), id);
  // A remembered key means an earlier call paid but did not get the completion stored, so only the
  // store is repeated.
  if (competition->GetLeaderboard() && !_journal.Find(key)) {
    CompetitionRewards rewards =
        competition->GetLeaderboard()->GetRewardsFor(*competition->Participant());
    if (!rewards.empty()) {
      // Remembered in the frame in which the payment goes out, not at its answer: a game killed
      // while the payment is on its way sends it again in its next run, and must not pay anew.
      Task<CompetitionsResult> payment = _rewardCollectingPort.CollectRewards(
          std::move(rewards), {competition, IGameRewardCollectingPort::RewardSource::Leaderboard});
      // The 1 is only a mark; this method looks at whether the key exists, not at its value.
      _journal.Remember(key, 1);
      const CompetitionsResult paid = co_await AwaitPayment(std::move(payment), &_journal, key);
      if (paid.HasFailed()) co_return paid;
    }
  }
  const CompetitionsResult stored =
      co_await _playerStateUpdater.MarkCompetitionAsComplete(competition);
  if (stored.HasFailed()) co_return stored;
  // Forgotten only once the completion is stored; any earlier, a failed store would lead to a
  // second payment.
  _journal.Forget(key);
  _competitionsContainer.RemoveById(id);
  competition->OnCompleted();
  competition->Dispose();
  co_return Succeeded();
}

Task<CompetitionsResult> CompetitionRewardClaimingHandler::ClaimAvailableLadderRewards(
    CompetitionPtr competition) {
  const RewardLadderPtr ladder = competition->GetRewardLadder();
  if (!ladder) co_return Refused(CompetitionMessages::NoLadder);
  const std::string id = competition->Definition().Id;
  // The key contains the number of steps claimed so far, so each claim has its own entry. With 2
  // steps claimed and 3 claimable, 5 is remembered under the key for 2. If the store fails, the
  // next call still builds the key for 2, finds 5 and stores it without paying; after success the
  // ladder stands at 5 and the next claim uses a new key.
  const std::string key = CompetitionPaymentJournal::LadderKey(competition->Player()->UserId(), id,
                                                               ladder->TotalClaimedSteps);
  const std::optional<int> alreadyPaid = _journal.Find(key);
  // A claim already paid goes on even when the ladder shows no claimable step, because its total
  // still has to be stored.
  if (!alreadyPaid && !ladder->HasClaimableStep())
    co_return Refused(CompetitionMessages::NothingToClaim);
  if (!_paying.insert(id).second) co_return Refused(CompetitionMessages::PaymentRunning);
  const ScopeExit done([this, id] { _paying.erase(id); });
  int total = 0;
  if (alreadyPaid) {
    // Paid before the store failed or the game ended: only the store is left to do.
    total = *alreadyPaid;
  } else {
    CompetitionRewards rewards;
    const auto claimable = ladder->ClaimableSteps();
    for (const RewardLadder::Step* step : claimable)
      rewards.insert(rewards.end(), step->Rewards().begin(), step->Rewards().end());
    // As for a position reward: remembered as the payment goes out, taken back if refused.
    Task<CompetitionsResult> payment = _rewardCollectingPort.CollectRewards(
        std::move(rewards), {competition, IGameRewardCollectingPort::RewardSource::RewardLadder});
    // A total rather than an increment, so storing it again after a failure gives the same result.
    total = ladder->TotalClaimedSteps + static_cast<int>(claimable.size());
    _journal.Remember(key, total);
    const CompetitionsResult paid = co_await AwaitPayment(std::move(payment), &_journal, key);
    if (paid.HasFailed()) co_return paid;
  }
  const CompetitionsResult stored =
      co_await _playerStateUpdater.SetTotalClaimedRewardLadderSteps(total, competition);
  if (stored.HasFailed()) co_return stored;
  _journal.Forget(key);
  ladder->SetTotalClaimedSteps(total);
  // A refresh while the claim waited may have built the competition a new ladder.
  if (const RewardLadderPtr& current = competition->GetRewardLadder(); current && current != ladder)
    current->SetTotalClaimedSteps(std::max(current->TotalClaimedSteps, total));
  co_return Succeeded();
}

}  // namespace tessary::competitions
