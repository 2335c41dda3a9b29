// One simulated league player, whose score is the number of games it has played. Its games fall in
// five windows of the UTC day, at times that the league's start and its id decide, so a profile
// that is made again after a restart carries on where the last one stopped.
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/game/opponent_data.h"
#include "app/shell/user_state/meta_progression_user_state_data.h"

namespace tessary::menu {

std::int32_t LeagueSeed(DateTime leagueStart);

// The games of one day that are not counted yet, in milliseconds after midnight.
class LeaderboardSimulatedDay {
 public:
  void Init(DateTime time, std::vector<double> games);
  DateTime Date() const { return _date; }
  bool IsDay(DateTime time) const { return time.Date() == _date; }

  // These two remove the games that they count.
  int ConsumeGamesPlayedUpUntil(double timeOfDay);
  int ConsumeAllRemainingGamesForDay();
  std::vector<double> GetFutureGames(double timeOfDay) const;
  const std::vector<double>& GetAllUnConsumedGames() const { return _allGamesOfDay; }

 private:
  int ConsumeUpTo(std::vector<double>::iterator end);

  DateTime _date;
  std::vector<double> _allGamesOfDay;  // Ascending.
};

class LeaderboardBotProfileModel {
 public:
  // The games up to `lastUpdate` are in the record's total already.
  LeaderboardBotProfileModel(LeaderboardBotPersistedData botData, const OpponentData& opponent,
                             int gamesPerDay, DateTime leagueStart, DateTime lastUpdate);

  void SimulateGamesUntil(DateTime time, int minScore, int maxScore);

  std::vector<double> GetFutureTimeStamps(double timeOfDay) const {
    return _simulatedDay.GetFutureGames(timeOfDay);
  }
  const std::vector<double>& GetAllUnConsumedGamesToday() const {
    return _simulatedDay.GetAllUnConsumedGames();
  }

  LeaderboardBotPersistedData BotData;
  std::string Name;
  Sprite AvatarSprite;

 private:
  int _gamesPerDay;
  std::vector<double> _dailyGames;  // The same on every day of a league.
  LeaderboardSimulatedDay _simulatedDay;
};

}  // namespace tessary::menu
