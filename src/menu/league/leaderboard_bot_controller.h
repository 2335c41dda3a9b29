// The simulated players of one leaderboard. Only their totals and the time of the last simulation
// need storing: everything else follows from the league's start.
#pragma once

#include <functional>
#include <span>

#include "app/shell/opponents/opponent_data_setting.h"
#include "menu/league/leaderboard_bot_profile.h"

namespace tessary::menu {

// How many games a day the bots play. A positive skewness makes the idle ones commoner.
struct BotActivity {
  int MinGamesPerDay = 0;
  int MaxGamesPerDay = 0;
  double Skewness = 0;

  // For an even draw from 0 up to 1.
  int GamesPerDay(double draw) const;
};

class LeaderboardBotController {
 public:
  using Bots = std::vector<LeaderboardBotPersistedData>;
  using OpponentLookup = std::function<OpponentPtr(std::string_view id)>;

  LeaderboardBotController(int minScore, int maxScore)
      : _minScoreValue(minScore), _maxScoreValue(maxScore) {}

  // With too few opponents, ids repeat.
  static Bots GenerateInitialBotData(int botCount, DateTime leagueStart, Opponents opponents);

  // Does nothing while there are profiles.
  void TryCreateBotProfiles(const OpponentLookup& opponentOf, DateTime leagueStart,
                            DateTime lastUpdate, const Bots& bots, const BotActivity& activity);
  bool HasBotProfiles() const { return !_botProfiles.empty(); }
  std::span<const LeaderboardBotProfileModel> BotProfiles() const { return _botProfiles; }
  void DropBotProfiles() { _botProfiles.clear(); }

  // Plays every bot's games up to that time, and gives the records in the profiles' order.
  Bots SimulateBotData(DateTime time);

 private:
  std::vector<LeaderboardBotProfileModel> _botProfiles;
  int _minScoreValue;
  int _maxScoreValue;
};

}  // namespace tessary::menu
