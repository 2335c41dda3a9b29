/*
 * Keeps the player's level and experience, the place in the world as destination, location and
 * task, the league, and the refill time. A finished task raises the task index, a finished
 * location resets it and moves to the next location, and the last location of a destination moves
 * on to the next destination. Values are stored before events are raised, so listeners read the
 * new state. Completions are also sent to tracking, with a place string built from the indices.
 */
#include "app/shell/user_state/meta_progression_user_state.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/shell/records/destination_config.h"
#include "app/shell/time/time_utility.h"
#include "backend/services/settings/common_methods.h"
#include "tracking/events/tracking_api.h"

namespace tessary {
namespace {

// The analytics schema has no field for the place, which therefore rides in a happening's end time.
void TrackCompleted(std::string what, std::string place) {
  tracking::TrackingApi::Trackmagic(
      {.MagicTypeTier1 = std::move(what), .Happenings = {.EndTs = {std::move(place)}}});
}

}  // namespace

using Model = MetaProgressionUserStateModel;

// The clamp comes last because it compares the two levels of the document just set. It can itself
// cause a forced write and raise SeenLevelUpdated.
void Model::Adopt(MetaProgressionUserStateData serverData) {
  Set(std::move(serverData));
  RefillTimeUpdated.Raise(RefillTime());
  ClampLevel();
}

void Model::SetLevel(std::int64_t level) {
  Store(Write::Batched, [&](auto& data) { data.Level = level; });
}

// The seen level never gets stored above the level: asking for 9 at level 7 stores 7. The level
// must therefore be set first when both rise.
void Model::SetSeenLevel(std::int64_t level) {
  Store(Write::Forced, [&](auto& data) { data.SeenLevel = std::min(level, data.Level); });
  SeenLevelUpdated.Raise(level);
}

// Repairs a document whose level is below the one already seen, and writes nothing when they are
// in order.
void Model::ClampLevel() {
  if (SeenLevel() > Level()) SetSeenLevel(Level());
}

void Model::SetExperience(std::int64_t experience) {
  Store(Write::Batched, [&](auto& data) { data.Experience = experience; });
}

void Model::SetSeenExperience(std::int64_t experience) {
  Store(Write::Batched, [&](auto& data) { data.SeenExperience = experience; });
}

// The place holds the index after the increase: the first task, with id "a", in location 1 of
// destination 2 gives "002_01_01_a".
void Model::SetTaskComplete(const std::string& taskId) {
  Store([](auto& data) {
    ++data.CurrentTask;
    ++data.TasksCompleted;
  });
  // Before the listeners, who may move on to the next location.
  const std::string place = fmt::format("{:03}_{:02}_{:02}_{}", CurrentDestination(),
                                        CurrentLocation(), CurrentTask(), taskId);
  CompletedTasksUpdated.Raise(CurrentTask(), taskId, false);
  TrackCompleted("meta_completed_task", place);
}

// Only tells the listeners, with true as the last argument. The counters stay as they are and
// nothing is tracked.
void Model::SetTaskCompleteWithoutAnimation(const std::string& taskId) {
  CompletedTasksUpdated.Raise(CurrentTask(), taskId, true);
}

// With 4 locations, finishing index 3 makes the index 4, which reaches the limit and goes on to
// the next destination. In that case the destination event is raised instead of the location
// event.
void Model::SetLocationComplete(int locationsInDestination) {
  Store([](auto& data) {
    data.CurrentTask = 0;
    ++data.CurrentLocation;
    ++data.LocationsCompleted;
  });
  // Sent before the move to the next destination, which would set the location back to 0 and
  // change the place.
  TrackCompleted("meta_completed_location",
                 fmt::format("{:03}_{:02}", CurrentDestination(), CurrentLocation()));
  if (CurrentLocation() >= locationsInDestination) {
    SetDestinationComplete();
  } else {
    CompletedLocationsChanged.Raise(CurrentLocation(), false);
  }
}

// Resets only the location index. LocationsCompleted is a running total and carries on across
// destinations.
void Model::SetDestinationComplete() {
  Store([](auto& data) {
    ++data.CurrentDestination;
    data.CurrentLocation = 0;
  });
  CompletedDestinationsChanged.Raise(CurrentDestination(), false);
  TrackCompleted("meta_completed_destination", fmt::format("{:03}", CurrentDestination()));
}

void Model::SetProgress(int destination, int location) {
  // Both comparisons are made before the Store, which overwrites the values they compare with.
  const bool isOtherDestination = destination != CurrentDestination();
  const bool isElsewhere = isOtherDestination || location != CurrentLocation();
  Store([&](auto& data) {
    data.CurrentDestination = destination;
    data.CurrentLocation = location;
    // Setting the place the player is already in keeps the progress within its tasks.
    if (isElsewhere) data.CurrentTask = 0;
  });
  // The true tells listeners of a jump, where an ordinary completion passes false. Another
  // destination raises both events, even if the location index is the same.
  if (isOtherDestination) CompletedDestinationsChanged.Raise(destination, true);
  if (isElsewhere) CompletedLocationsChanged.Raise(location, true);
}

void Model::SetTask(int task) {
  Store([&](auto& data) {
    data.CurrentTask = task;
    data.TasksCompleted = std::max(task - 1, 0);
  });
}

// TasksCompleted is left as it is.
void Model::ResetTasks() {
  Store([](auto& data) { data.CurrentTask = 0; });
}

// Adds up the costs from the current task onwards and stops once they exceed the coins. A result
// up to coins is the full remaining cost, and a larger one only says that the coins do not
// suffice. With costs 100, 200 and 300 and 250 coins, it returns 300 after the second task.
std::int64_t Model::CoinAmountToCompleteRemainingContent(vantor::ICommonMethods& commonMethods,
                                                         std::int64_t coins) const {
  const vantor::IClientPropertyGetter& properties = commonMethods.SettingsData();
  const auto keys =
      properties.GetClientProperty(DestinationsConfig::kKey, DestinationsConfig()).Destinations;

  std::int64_t sum = 0;
  // The player's place applies only to the first destination and location visited. Both indices
  // are set back to 0 on the way, so that later ones are counted from their start.
  std::size_t location = CurrentLocation(), task = CurrentTask();
  for (std::size_t index = CurrentDestination(); index < keys.size(); ++index) {
    const auto locations = properties.GetClientProperty(keys[index], DestinationConfig()).Locations;
    for (; location < locations.size(); ++location, task = 0) {
      for (const auto& tasks = locations[location].Tasks; task < tasks.size(); ++task) {
        sum += tasks[task].Cost.Amount;
        if (sum > coins) return sum;
      }
    }
    location = task = 0;
  }
  return sum;
}

// An empty optional removes the league.
void Model::SetCurrentVipLeagueData(std::optional<tessary::VipLeagueData> league) {
  Store([&](auto& data) { data.CurrentVipLeague = std::move(league); });
}

// Needs a current league, as do the three setters below: value() throws std::bad_optional_access
// when there is none.
void Model::AddVipPointsEarned(int amount) {
  Store([&](auto& data) { data.CurrentVipLeague.value().NumLeaguePointsEarned += amount; });
}

void Model::SetCurrentPosition(int position) {
  Store([&](auto& data) { data.CurrentVipLeague.value().CurrentPosition = position; });
}

void Model::SetVipLastUpdateMillis(std::int64_t millis) {
  Store([&](auto& data) { data.CurrentVipLeague.value().LastBotUpdateMillis = millis; });
}

void Model::UpdateBotDataList(const std::vector<LeaderboardBotPersistedData>& bots) {
  Store([&](auto& data) {
    auto& stored = data.CurrentVipLeague.value().BotDataList;
    // By position, as ids repeat when there are few opponents.
    for (std::size_t i = 0; i < std::min(stored.size(), bots.size()); ++i) {
      // Only the games total is taken over. With 5 stored bots and 3 given, the last 2 keep
      // theirs, and surplus given bots are ignored.
      stored[i].GamesTotal = bots[i].GamesTotal;
    }
  });
}

void Model::SetFreeCurrencyRefillTime(DateTime time) {
  Store([&](auto& data) { data.RefillTime = time; });
  RefillTimeUpdated.Raise(time);
}

// Uses the server's time, so the device clock does not decide it.
void Model::UpdateLastTimePlayed() {
  Store([](auto& data) { data.LastTimePlayed = TimeUtility::GetCurrentServerTime(); });
}

void Model::SetHaveLikedOnFacebook(bool liked) {
  Store([&](auto& data) { data.HaveLikedOnFaceBook = liked; });
}

void Model::SetHaveReceivedFacebookReward(bool received) {
  Store([&](auto& data) { data.HaveReceivedFacebookReward = received; });
}

}  // namespace tessary
