/*
 * Turns a bot's daily rate into a list of times of day, and counts the times that have passed as
 * its score. The list is drawn once per profile, and a copy of it in the simulated day loses games
 * from the front as they are counted. When the date changes, the old day is finished, the whole
 * days in between are added at the flat rate, and a new day starts from the full list.
 */
#include "menu/league/leaderboard_bot_profile.h"

#include <algorithm>
#include <chrono>

#include "platform/core/random/seeded_random.h"

namespace tessary::menu {
namespace {

using Millis = std::chrono::duration<double, std::milli>;

struct TimeOfDayWindow {
  float Share;  // Of the day's game count. The shares add up to more than one.
  Millis Start;
  Millis End;
  Millis Jitter;
};

constexpr TimeOfDayWindow kWindows[] = {
    {0.02f, 1h, 7h, 1h},       // night
    {0.3f, 8h, 10h, 1h},       // morning
    {1.0f, 12h, 16h, 20min},   // afternoon
    {0.5f, 17h, 20h, 1h},      // evening
    {0.08f, 22h, 24h, 20min},  // late evening
};
constexpr Millis kShortestInterval = 2min;
constexpr Millis kLastMomentOfDay = 24h - 1ms;

double TimeOfDay(DateTime time) {
  return static_cast<double>(time.TimeOfDay().WholeMilliseconds());
}

std::int32_t DaySeed(DateTime leagueStart, std::string_view botId) {
  std::uint32_t hash = 0;
  // At most the first four bytes count: "ab" gives 97 * 31 + 98 = 3105. Unsigned arithmetic lets
  // the hash and the sum below wrap, where signed overflow would be undefined.
  for (const unsigned char c : botId.substr(0, 4)) hash = hash * 31 + c;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(LeagueSeed(leagueStart)) + hash);
}

double RandomizeTime(Millis time, Millis jitter, SeededRandom& random) {
  const auto most = static_cast<std::int32_t>(jitter.count());
  // Subtracting one draw and adding another keeps the result within the jitter on either side, and
  // nearer the middle more often than the edges. The order of the draws is part of the result.
  const int earlier = random.Next(most);
  return time.count() - earlier + random.Next(most);
}

void FillWindow(const TimeOfDayWindow& window, int gamesToday, SeededRandom& random,
                std::vector<double>& games) {
  // Cut down to whole games: 20 games today give the evening 10, and the night 0.4, so none.
  const int amount = static_cast<int>(window.Share * static_cast<float>(gamesToday));
  const double start = RandomizeTime(window.Start, window.Jitter, random);
  const double end = RandomizeTime(window.End, window.Jitter, random);
  for (int i = 0; i < amount; ++i) {
    // The factor runs from 0.3 to 1.7 and averages 1, so games are evenly spaced on average. It is
    // drawn anew for each game and multiplied by its index, so the times can come out of order.
    const double interval = (end - start) / amount * (0.3 + 1.4 * random.NextDouble());
    games.push_back(start + std::max(interval, kShortestInterval.count()) * i);
  }
}

std::vector<double> DrawDailyGames(int gamesPerDay, std::int32_t seed) {
  SeededRandom random(seed);
  // A rate of 10 gives 8 and 11, so the day is drawn from 8, 9 or 10 games.
  const int fewest = static_cast<int>(gamesPerDay * 0.8);
  const int beyond = static_cast<int>(gamesPerDay * 1.1);
  const int gamesToday = fewest + random.Next(std::max(beyond - fewest, 0));
  std::vector<double> games;
  for (const TimeOfDayWindow& window : kWindows) FillWindow(window, gamesToday, random, games);
  return games;
}

}  // namespace

std::int32_t LeagueSeed(DateTime leagueStart) {
  return static_cast<std::int32_t>(leagueStart.Ticks());
}

void LeaderboardSimulatedDay::Init(DateTime time, std::vector<double> games) {
  _date = time.Date();
  _allGamesOfDay = std::move(games);
  // The binary searches below need ascending times, and the windows don't deliver them so.
  std::ranges::sort(_allGamesOfDay);
}

int LeaderboardSimulatedDay::ConsumeGamesPlayedUpUntil(double timeOfDay) {
  // A game at exactly this time stays for a later call: of 100, 200 and 300, a time of 200 counts
  // one.
  return ConsumeUpTo(std::ranges::lower_bound(_allGamesOfDay, timeOfDay));
}

int LeaderboardSimulatedDay::ConsumeAllRemainingGamesForDay() {
  return ConsumeUpTo(std::ranges::upper_bound(_allGamesOfDay, kLastMomentOfDay.count()));
}

std::vector<double> LeaderboardSimulatedDay::GetFutureGames(double timeOfDay) const {
  return {std::ranges::upper_bound(_allGamesOfDay, timeOfDay), _allGamesOfDay.end()};
}

int LeaderboardSimulatedDay::ConsumeUpTo(std::vector<double>::iterator end) {
  // Counted before the erase, which invalidates the iterator.
  const auto count = static_cast<int>(end - _allGamesOfDay.begin());
  _allGamesOfDay.erase(_allGamesOfDay.begin(), end);
  return count;
}

LeaderboardBotProfileModel::LeaderboardBotProfileModel(LeaderboardBotPersistedData botData,
                                                       const OpponentData& opponent,
                                                       int gamesPerDay, DateTime leagueStart,
                                                       DateTime lastUpdate)
    : BotData(std::move(botData)),
      Name(opponent.Name),
      AvatarSprite(opponent.AvatarSprite),
      _gamesPerDay(gamesPerDay),
      _dailyGames(DrawDailyGames(gamesPerDay, DaySeed(leagueStart, BotData.Id))) {
  // The full list goes in first so that GetFutureGames can pick what lies after the last update;
  // the second call keeps just those. The full list itself stays untouched for the days to come.
  _simulatedDay.Init(lastUpdate, _dailyGames);
  _simulatedDay.Init(lastUpdate, _simulatedDay.GetFutureGames(TimeOfDay(lastUpdate)));
}

void LeaderboardBotProfileModel::SimulateGamesUntil(DateTime time, int minScore, int maxScore) {
  std::int64_t total = BotData.GamesTotal;
  if (!_simulatedDay.IsDay(time)) {
    // From the 3rd to the 6th there are two whole days between, and from one day to the next none.
    const std::int64_t daysBetween = (time.Date() - _simulatedDay.Date()).Days() - 1;
    // The old day's games have to be counted before Init replaces them.
    total += _simulatedDay.ConsumeAllRemainingGamesForDay() + daysBetween * _gamesPerDay;
    _simulatedDay.Init(time, _dailyGames);
  }
  total += _simulatedDay.ConsumeGamesPlayedUpUntil(TimeOfDay(time));
  // Clamped while still 64 bits wide, so that a long absence can't overflow the narrower total.
  BotData.GamesTotal = static_cast<int>(std::clamp<std::int64_t>(total, minScore, maxScore));
}

}  // namespace tessary::menu
