/*
 * Keeps the simulated players of a leaderboard: draws which opponents they are, builds a profile
 * for each stored record, and moves the profiles on to a given time. The draw and the daily rates
 * both come from a generator seeded by the league's start, so equal inputs give equal bots.
 * Without profiles a simulation returns an empty list.
 */
#include "menu/league/leaderboard_bot_controller.h"

#include <cmath>

#include "platform/core/random/seeded_random.h"

namespace tessary::menu {

int BotActivity::GamesPerDay(double draw) const {
  // A positive skewness pulls the draw down: 0.5 with skewness 0.5 becomes 0.375, which between 10
  // and 50 games gives 25 instead of 30.
  const double skewed = draw - Skewness * draw * draw;
  return static_cast<int>(
      std::nearbyint(MinGamesPerDay + skewed * (MaxGamesPerDay - MinGamesPerDay)));
}

LeaderboardBotController::Bots LeaderboardBotController::GenerateInitialBotData(
    int botCount, DateTime leagueStart, Opponents opponents) {
  SeededRandom random(LeagueSeed(leagueStart));
  for (std::size_t count = opponents.size(); count > 1; --count) {
    const auto drawn = static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(count)));
    std::swap(opponents[drawn], opponents[count - 1]);
  }
  Bots bots;
  while (std::ssize(bots) < botCount) {
    bots.push_back({.Id = opponents.at(bots.size() % opponents.size())->Id});
  }
  return bots;
}

void LeaderboardBotController::TryCreateBotProfiles(const OpponentLookup& opponentOf,
                                                    DateTime leagueStart, DateTime lastUpdate,
                                                    const Bots& bots, const BotActivity& activity) {
  if (HasBotProfiles()) return;
  SeededRandom random(LeagueSeed(leagueStart));
  for (const LeaderboardBotPersistedData& bot : bots) {
    // One draw per bot in list order, so reordering the records would change their rates.
    _botProfiles.emplace_back(bot, *opponentOf(bot.Id), activity.GamesPerDay(random.NextDouble()),
                              leagueStart, lastUpdate);
  }
}

LeaderboardBotController::Bots LeaderboardBotController::SimulateBotData(DateTime time) {
  Bots bots;
  for (LeaderboardBotProfileModel& profile : _botProfiles) {
    profile.SimulateGamesUntil(time, _minScoreValue, _maxScoreValue);
    bots.push_back(profile.BotData);
  }
  return bots;
}

}  // namespace tessary::menu
