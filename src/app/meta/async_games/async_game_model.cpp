#include "app/meta/async_games/async_game_model.h"

#include "platform/core/time/clock.h"

namespace tessary {
namespace {

std::string NowAsText() { return Clock::UtcNow().ToLocalTime().ToString(); }

}  // namespace

void AsyncGameModel::SetPlayerMadeMove(bool localPlayer) {
  (localPlayer ? LocalUserPlayedTime : OpponentPlayedTime) = NowAsText();
}

void AsyncGameModel::SetGameOver() {
  CurrentState = State::GameOver;
  GameCompletionTime = NowAsText();
}

bool AsyncGameModel::IsOnline() const {
  return _isBotOnline && OpponentIdentifier && _isBotOnline(*OpponentIdentifier);
}

void AsyncGameModel::Describe(Fields& f) {
  f("Id", Id)("Language", Language)("TrackingGameId", TrackingGameId);
  f("TrackingRound", TrackingRound)("OpponentIdentifier", OpponentIdentifier);
  f("CurrentState", CurrentState)("PlayerScore", PlayerScore)("OpponentScore", OpponentScore);
  f("OpponentName", OpponentName)("IsRegistered", IsRegistered);
  f("NextBotPlayTime", NextBotPlayTime)("BotMovesBeforeLunch", BotMovesBeforeLunch);
  f("GameCreationTime", GameCreationTime)("GameCompletionTime", GameCompletionTime);
  f("LocalUserPlayedTime", LocalUserPlayedTime)("OpponentPlayedTime", OpponentPlayedTime);
  f("LevelProgress", LevelProgress)("NumBotWentOffline", NumBotWentOffline);
  f("RematchInvitationsSent", RematchInvitationsSent)("IsRematch", IsRematch);
}

}  // namespace tessary
