// The game is killed, as a phone kills an app, at random moments of play and purchase, and started
// again on the same data, in the default profile and in those of the events and of the asynchronous
// meta. Every restart must reach a screen that can be played, with no error; a
// game that comes back keeps every turn that the player had finished; and the wallet must come to
// agree with the server without a negative balance. TESSARY_LONG=1 runs the long form.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "endurance/expected_errors.h"
#include "endurance/restless_player.h"
#include "main/support/road_test.h"
#include "puzzle/model/game/game_state_controller.h"

namespace tessary {
namespace {

constexpr int kSeeds = 2;
constexpr int kShortRounds = 3;
constexpr int kLongRounds = 100;
constexpr int kMostEventsBeforeAKill = 300;
constexpr Seconds kRestartLimit = 120s;
constexpr Seconds kAgreementLimit = 120s;

int Rounds() { return std::getenv("TESSARY_LONG") ? kLongRounds : kShortRounds; }

// A game on the board, and how many turns the player had finished in it.
struct FinishedTurns {
  std::string Board;
  int Turns = 0;
};

struct Killed {
  const char* Profile;
  int Seed;
};

class KillTest : public RoadTest, public testing::WithParamInterface<Killed> {
 protected:
  KillTest() : RoadTest(GetParam().Seed), _random(static_cast<uint64_t>(GetParam().Seed)) {
    if (*GetParam().Profile) flags.Profile = GetParam().Profile;
  }

  // Plays in a child process that dies by SIGKILL after `events` of play, and tells the turns that
  // it had finished by the last time that the player could move; nothing if it ended otherwise, a
  // crash included.
  std::optional<std::optional<FinishedTurns>> PlayAndGetKilled(int events, uint64_t seed) {
    int tell[2];
    if (pipe(tell) != 0) throw std::runtime_error("No pipe to the child");
    const pid_t child = fork();
    if (child == 0) {
      close(tell[0]);
      try {
        Launch();
        RestlessPlayer player(*this, seed);
        for (int event = 0; event < events; ++event) {
          // Some of the time a real turn, so that there are turns to keep.
          if (IsPlayersMove() && player.Below(4) == 0) {
            PlaceTiles(player.Below(5) + 1);
            if (IsTappable("EndTurnButton")) EndTurn();
          } else {
            player.Fidget();
          }
          if (!IsPlayersMove()) continue;
          const std::string line =
              fmt::format("{} {}\n", State().GetBoardId(), State().AggregatedTurns.Local);
          if (write(tell[1], line.data(), line.size()) < 0) _exit(EXIT_FAILURE);
        }
        // Some of the time in the middle of a step: the server may be half-way through a request.
        if (player.Below(2) == 0) Advance(Seconds{0.01 * player.Below(100)});
      } catch (...) {
        _exit(EXIT_FAILURE);
      }
      raise(SIGKILL);
      _exit(EXIT_FAILURE);
    }
    close(tell[1]);
    std::string told;
    char buffer[4096];
    for (ssize_t read = 0; (read = ::read(tell[0], buffer, sizeof buffer)) > 0;)
      told.append(buffer, static_cast<size_t>(read));
    close(tell[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return std::nullopt;

    std::istringstream lines(told);
    std::optional<FinishedTurns> last;
    for (FinishedTurns turns; lines >> turns.Board >> turns.Turns;) last = turns;
    return last;
  }

  bool IsPlayersMove() {
    if (!IsAGameOn()) return false;
    auto& game = InGame<puzzle::GameStateController>();
    return game.IsToMove(puzzle::PlayerType::Local) && !game.IsTurnHeld();
  }

  std::mt19937_64 _random;
};

TEST_P(KillTest, EveryRestartPlaysOnAndTheWalletAgreesWithTheServer) {
  for (int round = 1; round <= Rounds() && !HasFailure(); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    const int events = std::uniform_int_distribution(1, kMostEventsBeforeAKill)(_random);
    const auto finished = PlayAndGetKilled(events, _random());
    ASSERT_TRUE(finished) << "the game ended before it was killed";

    Launch();
    ASSERT_TRUE(RunUntil([this] { return HasStartedUp() && HasAWayOn(); }, kRestartLimit))
        << "the restart did not come to a playable screen; see "
        << Snapshot(fmt::format("kill_{}{}_{}", GetParam().Profile, GetParam().Seed, round));
    if (*finished && IsPlaying() && State().GetBoardId() == (*finished)->Board)
      EXPECT_GE(State().AggregatedTurns.Local, (*finished)->Turns) << "a finished turn was lost";
    RunUntil([this] { return WalletDisagreement().empty(); }, kAgreementLimit);
    EXPECT_EQ(WalletDisagreement(), "");
    Close();
  }
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

std::vector<Killed> Runs() {
  std::vector<Killed> runs;
  for (int seed = 1; seed <= kSeeds; ++seed) runs.push_back({"", seed});
  for (const char* profile : {"events", "async"}) runs.push_back({profile, 1});
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Runs, KillTest, testing::ValuesIn(Runs()), [](const auto& info) {
  return fmt::format("{}{}", *info.param.Profile ? info.param.Profile : "default", info.param.Seed);
});

}  // namespace
}  // namespace tessary
