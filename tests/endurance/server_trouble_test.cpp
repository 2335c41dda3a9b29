// The server goes wrong in the middle of a game, in each way that it can, in the default profile
// and in those of the events and of the asynchronous meta: play goes on against the bot, and once
// the server is well again the wallet, the progress, the player's level and the events' scores come
// out as they would have with a healthy server, but for the grants that a failing server refused.
// And a disk that fills up in the middle of a game keeps its last good save.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/meta/player_level/player_level_progression_model.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/currency_models.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "competitions/competitions_api.h"
#include "endurance/expected_errors.h"
#include "main/support/road_test.h"

namespace tessary {
namespace {

using server::Fault;
using server::FaultScript;

constexpr int kSeed = 5;
constexpr int kGames = 2;
constexpr Seconds kSlowAnswer = 0.2s;
constexpr Seconds kRewardFlight = 5s;
// Queued writes are retried with a growing pause; this is well past the longest.
constexpr Seconds kAgreementLimit = 600s;

// What the player holds and has won.
struct Outcome {
  std::map<std::string, int> Balances;
  int WonLevels = 0;
  std::int64_t Level = 0, Experience = 0;
  // Each competition's score, by its game type.
  std::map<std::string, std::int64_t> Scores;

  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    for (const auto& [currency, amount] : outcome.Balances)
      out << currency << " " << amount << ", ";
    out << outcome.WonLevels << " won, level " << outcome.Level << " and " << outcome.Experience;
    for (const auto& [type, score] : outcome.Scores) out << ", " << type << " " << score;
    return out;
  }
};

class ServerTroubleTest : public RoadTest {
 protected:
  explicit ServerTroubleTest(const char* profile = "") : RoadTest(kSeed) {
    if (*profile) flags.Profile = profile;
  }

  // Plays the first games of a new player, the server failing so from the first move on, and
  // waits for the game and the server to agree.
  Outcome PlayThrough(const std::string& device, std::optional<FaultScript> trouble) {
    flags.DataDir = files / device;
    Launch();
    AcceptFirstStart();
    if (!RunUntil([this] { return IsAGameOn(); })) throw std::runtime_error("No game began");
    if (trouble) Server().Script(*trouble);
    for (int game = 1; game <= kGames; ++game) {
      PlayTheGame();
      // The rewards fly to their counters.
      Advance(kRewardFlight);
      if (game == kGames) break;
      Tap("PlayAgainButton");
      if (!RunUntil([this] { return IsAGameOn(); })) throw std::runtime_error("No second game");
    }
    Server().ClearFaults();
    RunUntil([this] { return WalletDisagreement().empty(); }, kAgreementLimit);
    EXPECT_EQ(WalletDisagreement(), "");

    // What stays after a restart is what counts.
    Launch();
    RunUntil([this] { return HasStartedUp() && !Tappable().empty(); });
    // The competitions are read again from the server a little after the start.
    Advance(5s);
    auto& level = Service<PlayerLevelProgressionModel>();
    Outcome outcome{.WonLevels = Service<CoreMetaProgressionUserStateModel>().WonLevels(),
                    .Level = level.Level(),
                    .Experience = level.Experience()};
    for (const CurrencyModel* model : Service<ICurrencyModelProvider>().Models())
      outcome.Balances[model->GetCurrencyId()] = model->GetAmount();
    for (const auto& competition : Service<competitions::ICompetitionsApi>().Competitions().All())
      outcome.Scores[competition->Definition().GameType] = competition->Player()->GetScore();
    Close();
    return outcome;
  }

  // With a healthy server, once for all the tests of a profile.
  const Outcome& Healthy() {
    static std::map<std::string, Outcome> healthy;
    const std::string profile = flags.Profile;
    if (!healthy.contains(profile)) healthy[profile] = PlayThrough("healthy", std::nullopt);
    return healthy.at(profile);
  }
};

struct Trouble {
  const char* Name;
  Fault Kind;
  // A refused grant is taken back on both sides, as a refused purchase is; the rest comes through.
  bool Refused = false;
  const char* Profile = "";
};

class ServerFaultTest : public ServerTroubleTest, public testing::WithParamInterface<Trouble> {
 protected:
  ServerFaultTest() : ServerTroubleTest(GetParam().Profile) {}
};

TEST_P(ServerFaultTest, PlayGoesOnAndTheGameComesToAgreeWithTheServer) {
  const Outcome healthy = Healthy();
  EXPECT_EQ(healthy.WonLevels, kGames);
  const Outcome troubled = PlayThrough(
      "troubled",
      FaultScript{"", GetParam().Kind, FaultScript::kAlways, "internal error", kSlowAnswer});
  if (!GetParam().Refused) {
    EXPECT_EQ(troubled, healthy);
    return;
  }
  EXPECT_EQ(troubled.WonLevels, healthy.WonLevels);
  for (const auto& [currency, amount] : troubled.Balances)
    EXPECT_LE(amount, healthy.Balances.at(currency)) << currency << " was granted twice";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ServerFaultTest,
    testing::Values(Trouble{"Dropped", Fault::DropRequest},
                    Trouble{"DroppedAnswers", Fault::DropAnswer}, Trouble{"Slow", Fault::Delay},
                    Trouble{"Failing", Fault::Fail, true}, Trouble{"Garbage", Fault::Garble},
                    // The events' scores and ladders, and the asynchronous
                    // meta's rooms, quests and level, where a request sent
                    // again must not count twice.
                    Trouble{"EventsDroppedAnswers", Fault::DropAnswer, false, "events"},
                    Trouble{"EventsFailing", Fault::Fail, true, "events"},
                    Trouble{"AsyncDroppedAnswers", Fault::DropAnswer, false, "async"},
                    Trouble{"AsyncFailing", Fault::Fail, true, "async"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The disk fills up after a few turns: the game plays on, and a restart resumes from the last
// turn that could be saved.
TEST_F(ServerTroubleTest, AFullDiskKeepsTheLastGoodSave) {
  // The first game of a new player is short.
  constexpr int kTurnsSaved = 1, kTurnsUnsaved = 1;
  // The child's exit code is this plus the turns that it saved.
  constexpr int kSavedTurnsCode = 10;
  const pid_t child = fork();
  if (child == 0) {
    int status = EXIT_FAILURE;
    try {
      Launch();
      AcceptFirstStart();
      PlayTheGame(kTurnsSaved);
      Advance(3s);
      const int saved = State().AggregatedTurns.Local;
      // Nothing more can be written, and writing says so instead of killing the process.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit full{0, 0};
      setrlimit(RLIMIT_FSIZE, &full);
      PlayTheGame(kTurnsUnsaved);
      Advance(3s);
      if (State().AggregatedTurns.Local >= saved + kTurnsUnsaved) status = kSavedTurnsCode + saved;
    } catch (const std::exception& error) {
      std::cerr << "The game ended with the disk full: " << error.what() << '\n';
    }
    // As a phone that runs out of room ends an app: nothing is tidied away.
    _exit(status);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) >= kSavedTurnsCode)
      << "the game did not play on with the disk full";
  const int saved = WEXITSTATUS(status) - kSavedTurnsCode;
  ASSERT_GE(saved, kTurnsSaved);

  Launch();
  ASSERT_TRUE(RunUntil([this] { return IsAGameOn(); })) << Snapshot("full_disk").string();
  WaitForMyTurn();
  EXPECT_EQ(State().AggregatedTurns.Local, saved);
  PlayTheGame();
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

}  // namespace
}  // namespace tessary
