// A careless player from the first start on, in the default profile and in those of the events and
// of the asynchronous meta (quests, the level ladder, the lists, the friends and their arcade). The
// game must neither crash nor log an error, and must never leave the player on a screen with
// nothing to tap. TESSARY_LONG=1 runs the long form.
#include <fmt/format.h>

#include <cstdlib>

#include "endurance/expected_errors.h"
#include "endurance/restless_player.h"
#include "main/support/game_test.h"

namespace tessary {
namespace {

constexpr int kSeeds = 4;
constexpr int kSeedsPerProfile = 2;
constexpr int kShortEvents = 1'500;
constexpr int kLongEvents = 50'000;
constexpr int kEventsBetweenChecks = 50;
// Long enough for any flight, transition or bot turn to end and leave something to tap.
constexpr Seconds kWayOnLimit = 60s;

int EventsPerSeed() { return std::getenv("TESSARY_LONG") ? kLongEvents : kShortEvents; }

struct Careless {
  const char* Profile;
  int Seed;
};

class MonkeyTest : public GameTest, public testing::WithParamInterface<Careless> {
 protected:
  MonkeyTest() {
    flags.Seed = GetParam().Seed;
    if (*GetParam().Profile) flags.Profile = GetParam().Profile;
    leavesSplash = true;
  }

  void ExpectAWayOn(int event) {
    if (RunUntil([this] { return HasAWayOn(); }, kWayOnLimit)) return;
    ADD_FAILURE() << "nothing to tap after event " << event << "; see "
                  << Snapshot(
                         fmt::format("monkey_{}{}_{}", GetParam().Profile, GetParam().Seed, event));
  }
};

TEST_P(MonkeyTest, NeitherCrashesNorLogsAnErrorNorLeavesThePlayerStuck) {
  Launch();
  RestlessPlayer player(*this, GetParam().Seed);
  const int events = EventsPerSeed();
  for (int event = 1; event <= events && !HasFailure(); ++event) {
    player.Fidget();
    if (event % kEventsBetweenChecks == 0) ExpectAWayOn(event);
  }
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

std::vector<Careless> Players() {
  std::vector<Careless> players;
  for (int seed = 1; seed <= kSeeds; ++seed) players.push_back({"", seed});
  for (const char* profile : {"events", "async"}) {
    for (int seed = 1; seed <= kSeedsPerProfile; ++seed) players.push_back({profile, seed});
  }
  return players;
}

INSTANTIATE_TEST_SUITE_P(Players, MonkeyTest, testing::ValuesIn(Players()), [](const auto& info) {
  return fmt::format("{}{}", *info.param.Profile ? info.param.Profile : "default", info.param.Seed);
});

}  // namespace
}  // namespace tessary
