/*
 * Predicts a player's score update on the client and turns a room snapshot into a sorted
 * leaderboard. DeclareHandlers binds the update command to UpdateParticipantState, which copies
 * the command's two payloads into the invoker's state. LeaderboardOf goes through the
 * participants' generic states and reads a score from each one that is filled.
 */
#include "backend/multiplayer/league_room.h"

#include <fmt/format.h>

namespace tessary::multiplayer {

std::string LeagueScoreUpdate::ToString() const {
  return fmt::format("LeagueScoreUpdate {{ AddScore = {}, TotalScore = {} }}", AddScore,
                     TotalScore);
}

std::string LeagueLeaderboardEntry::ToString() const {
  return fmt::format("LeagueLeaderboardEntry {{ UserId = {}, Score = {} }}", UserId, Score);
}

void LeaguePredictionMultiplayerEngine::UpdateParticipantState(PredictionCommandContext& context) {
  MutableParticipantState& state = MutableParticipant(context.GetInvokerUserId());
  // An update without a player state leaves none, not a state of no bytes that cannot be read.
  const auto& bytes = context.GetPayload();
  state.MutableState = bytes->Empty() ? std::make_shared<ByteArrayPayload>()
                                      : std::make_shared<ByteArrayPayload>(bytes->GetByteArray());
  // A plain player update carries no score; the rooms API sends it unpredicted.
  const std::optional<JsonObject> generic = context.GetGenericPayload();
  if (!generic) throw std::invalid_argument("A league update without a score");
  state.MutableGenericState->SetPayload(*generic);
  context.SetPersistingCommandInvocation(false);
}

void LeaguePredictionMultiplayerEngine::DeclareHandlers(HandlerTable& table) const {
  Handle(table, std::string(CommandName::UpdateParticipantState),
         &LeaguePredictionMultiplayerEngine::UpdateParticipantState);
}

std::vector<LeagueLeaderboardEntry> LeaderboardOf(const IRoom& room) {
  std::vector<LeagueLeaderboardEntry> entries;
  const GameStatePtr state = room.GameState();
  // No game state gives an empty board, the same as a room in which nobody has a score.
  if (!state) return entries;
  for (const ParticipantStatePtr& participant :
       state->ParticipantStates()->GetAllParticipantState()) {
    // A participant without a generic state has no score to read and is left out, not listed with
    // 0.
    if (participant->GenericState()->Empty()) continue;
    entries.emplace_back(participant->UserId(),
                         participant->GenericState()->GetPayload<LeagueScoreReport>().Score);
  }
  // Scores 40, 90, 40 of users 1, 2, 3 give the order 2, 1, 3; an unstable sort could swap the two
  // ties.
  std::ranges::stable_sort(entries, std::greater<>(), &LeagueLeaderboardEntry::Score);
  return entries;
}

}  // namespace tessary::multiplayer
