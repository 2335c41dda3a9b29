// The game is killed, as a phone kills an app, at random moments of play and purchase, and started
// again on the same data. Every restart must reach a screen that can be played, with no error, and
// the wallet must come to agree with the server without a negative balance. TESSARY_LONG=1 runs the
// long form.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "endurance/expected_errors.h"
#include "endurance/restless_player.h"
#include "main/support/game_test.h"

namespace tessary {
namespace {

constexpr int kSeeds = 2;
constexpr int kShortRounds = 3;
constexpr int kLongRounds = 100;
constexpr int kMostEventsBeforeAKill = 300;
constexpr Seconds kRestartLimit = 120s;
constexpr Seconds kAgreementLimit = 120s;

int Rounds() { return std::getenv("TESSARY_LONG") ? kLongRounds : kShortRounds; }

class KillTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  KillTest() : _random(static_cast<uint64_t>(GetParam())) {
    flags.Seed = GetParam();
    leavesSplash = true;
  }

  // Plays in a child process that dies by SIGKILL after `events` of play; false if it ended
  // otherwise, a crash included.
  bool PlayAndGetKilled(int events, uint64_t seed) {
    const pid_t child = fork();
    if (child == 0) {
      try {
        Launch();
        RestlessPlayer player(*this, seed);
        for (int event = 0; event < events; ++event) player.Fidget();
        // Some of the time in the middle of a step: the server may be half-way through a request.
        if (player.Below(2) == 0) Advance(Seconds{0.01 * player.Below(100)});
      } catch (...) {
        _exit(EXIT_FAILURE);
      }
      raise(SIGKILL);
      _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  std::mt19937_64 _random;
};

TEST_P(KillTest, EveryRestartPlaysOnAndTheWalletAgreesWithTheServer) {
  for (int round = 1; round <= Rounds() && !HasFailure(); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    const int events = std::uniform_int_distribution(1, kMostEventsBeforeAKill)(_random);
    ASSERT_TRUE(PlayAndGetKilled(events, _random())) << "the game ended before it was killed";

    Launch();
    ASSERT_TRUE(RunUntil([this] { return HasStartedUp() && !Tappable().empty(); }, kRestartLimit))
        << "the restart did not come to a playable screen; see "
        << Snapshot(fmt::format("kill_{}_{}", GetParam(), round));
    RunUntil([this] { return WalletDisagreement().empty(); }, kAgreementLimit);
    EXPECT_EQ(WalletDisagreement(), "");
    Close();
  }
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillTest, testing::Range(1, kSeeds + 1));

}  // namespace
}  // namespace tessary
