/*
 * Applies the rules for one game's state and its stored times. A time is kept as text: the setters
 * write the current server time with ToString, and readers go through GetTime, which turns
 * unusable text into an empty optional. The methods differ in what they make of an empty one, so
 * the choice between them matters to a caller.
 */
#include "app/meta/async_games/async_game_model.h"

#include <fmt/format.h>

#include "app/shell/time/time_utility.h"
#include "foundation/logging/cdebug.h"

namespace tessary {
namespace {

DateTime Now() { return TimeUtility::GetCurrentServerTimeAsLocal(); }

}  // namespace

// Parsing alone could let other spellings through, so the parsed time must also print back to the
// same text. An hour written as 9 instead of 09 therefore counts as absent even if TryParse takes
// it.
std::optional<DateTime> AsyncGameModel::GetTime(std::string_view text) {
  const std::optional<DateTime> time = DateTime::TryParse(text);
  if (!time || time->ToString() != text) return std::nullopt;
  return time->WithKind(DateTimeKind::Local);
}

void AsyncGameModel::Init(int gameId, std::string language, std::string trackingGameId,
                          std::string opponentId, std::string opponentName, State currentState) {
  // An empty language is logged and still stored empty; the default comes from GetLanguage on
  // reading.
  if (language.empty()) {
    CDebug::LogError(
        fmt::format("AsyncGameModel.Init: Language is null for game {} with opponent {}. "
                    "Defaulting to 'en_US'.",
                    gameId, opponentId));
  }
  Id = gameId;
  Language = std::move(language);
  TrackingGameId = std::move(trackingGameId);
  OpponentIdentifier = std::move(opponentId);
  OpponentName = std::move(opponentName);
  Init(currentState);
}

void AsyncGameModel::Init(State state) {
  CurrentState = state;
  GameCreationTime = Now().ToString();
}

void AsyncGameModel::SetPlayerMadeMove(bool localPlayer) {
  (localPlayer ? LocalUserPlayedTime : OpponentPlayedTime) = Now().ToString();
}

void AsyncGameModel::SetGameOver() {
  CurrentState = State::GameOver;
  GameCompletionTime = Now().ToString();
}

DateTime AsyncGameModel::GetNextBotPlayTime() const {
  return TryGetNextBotPlayTime().value_or(Now());
}

// A game without a scheduled move is not due, although GetNextBotPlayTime would give now for it.
bool AsyncGameModel::IsTimeForBotToPlay() const {
  const std::optional<DateTime> next = TryGetNextBotPlayTime();
  return next && *next <= Now();
}

// One reading of the clock serves both ends, which are inclusive. At 10:00:00 with 20 seconds, a
// move at 10:00:20 counts and an overdue one at 09:59:59 does not.
bool AsyncGameModel::WithinTimeSpanOfBotPlayTime(TimeSpan timeSpan) const {
  const std::optional<DateTime> next = TryGetNextBotPlayTime();
  const DateTime now = Now();
  return next && now <= *next && *next <= now + timeSpan;
}

std::optional<DateTime> AsyncGameModel::GetBotMove() const {
  const std::optional<DateTime> played = GetTime(OpponentPlayedTime);
  return played ? played : GetGameCreationTime();
}

// Unlike GetBotMove, this passes over a move time equal to the earliest date and goes on to the
// creation.
DateTime AsyncGameModel::GetLastBotMoveTimeOrCreationTime() const {
  for (const std::string* text : {&OpponentPlayedTime, &GameCreationTime}) {
    if (const std::optional<DateTime> time = GetTime(*text); time && *time != DateTime::MinValue())
      return *time;
  }
  return DateTime::MinValue();
}

// Without an installed check or an identifier the bot is offline; the name is no substitute here
// as it is in OpponentId.
bool AsyncGameModel::IsOnline() const {
  return _isBotOnline && OpponentIdentifier && _isBotOnline(*OpponentIdentifier);
}

void AsyncGameRecord::Describe(Fields& f) {
  f("Id", Id)("Language", Language, kNullIfEmpty)("TrackingGameId", TrackingGameId);
  f("TrackingRound", TrackingRound)("OpponentIdentifier", OpponentIdentifier);
  f("CurrentState", CurrentState)("PlayerScore", PlayerScore)("OpponentScore", OpponentScore);
  f("OpponentName", OpponentName)("IsRegistered", IsRegistered);
  f("NextBotPlayTime", NextBotPlayTime, kNullIfEmpty)("BotMovesBeforeLunch", BotMovesBeforeLunch);
  f("GameCreationTime", GameCreationTime, kNullIfEmpty)("GameCompletionTime", GameCompletionTime,
                                                        kNullIfEmpty);
  f("LocalUserPlayedTime", LocalUserPlayedTime, kNullIfEmpty)("OpponentPlayedTime",
                                                              OpponentPlayedTime, kNullIfEmpty);
  f("LevelProgress", LevelProgress)("NumBotWentOffline", NumBotWentOffline);
  f("RematchInvitationsSent", RematchInvitationsSent)("IsRematch", IsRematch);
}

}  // namespace tessary
