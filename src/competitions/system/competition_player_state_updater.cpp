#include "competitions/system/competition_player_state_updater.h"

#include "platform/core/async/promise.h"

namespace tessary::competitions {

Task<CompetitionsResult> CompetitionPlayerStateUpdater::SetPlayerCustomData(
    std::string customData, CompetitionPtr competition) {
  return Queued(
      [customData](const UserParticipantState& state) { return state.WithCustomData(customData); },
      std::move(competition));
}

Task<CompetitionsResult> CompetitionPlayerStateUpdater::MarkCompetitionAsRegistered(
    CompetitionPtr competition) {
  return Queued([](const UserParticipantState& state) { return state.WithIsRegistered(true); },
                std::move(competition));
}

Task<CompetitionsResult> CompetitionPlayerStateUpdater::MarkCompetitionAsComplete(
    CompetitionPtr competition) {
  return Queued([](const UserParticipantState& state) { return state.WithIsCompleted(true); },
                std::move(competition));
}

Task<CompetitionsResult> CompetitionPlayerStateUpdater::SetTotalClaimedRewardLadderSteps(
    int total, CompetitionPtr competition) {
  return Queued(
      [total](const UserParticipantState& state) {
        return state.WithTotalClaimedRewardLadderSteps(total);
      },
      std::move(competition));
}

Task<CompetitionsResult> CompetitionPlayerStateUpdater::SetBotsDifficultyFactor(
    float factor, CompetitionPtr competition) {
  return Queued(
      [factor](const UserParticipantState& state) {
        return state.WithBotsDifficultyFactor(factor);
      },
      std::move(competition));
}

Task<CompetitionsResult> CompetitionPlayerStateUpdater::Queued(Change change,
                                                               CompetitionPtr competition) {
  const std::string id = competition->Definition().Id;
  // Sent in this very frame, never held back for an earlier answer: the rooms' queue keeps the
  // writes in their order and across a kill, where a write waiting here would die with the game
  // while a payment sent beside it went through.
  const auto sent = _sent.find(id);
  UserParticipantState state =
      change(sent != _sent.end() ? sent->second : competition->Player()->State);
  _sent[id] = state;
  ++_inFlight[id];
  std::exception_ptr failure;
  CompetitionsResult result;
  try {
    result = co_await ChangePlayerState(std::move(state), competition);
  } catch (...) {
    failure = std::current_exception();
  }
  if (--_inFlight[id] == 0) {
    _inFlight.erase(id);
    _sent.erase(id);
  }
  if (failure) std::rethrow_exception(failure);
  co_return result;
}

Task<CompetitionsResult> CompetitionPlayerStateUpdater::ChangePlayerState(
    UserParticipantState state, CompetitionPtr competition) {
  // The room that sends the write holds its answer, even when a refresh has listed the
  // competition's room anew meanwhile.
  const CompetitionRoomPtr room = competition->Room();
  const CompetitionsResult sent =
      co_await _serverPort.UpdatePlayerState(std::move(state), competition);
  if (sent.HasFailed()) co_return sent;
  competition->Player()->State = CompetitionRoomExtensions::GetPlayerStateInCompetition(
      room ? *room : *competition->Room(), *competition);
  co_return Succeeded();
}

}  // namespace tessary::competitions
