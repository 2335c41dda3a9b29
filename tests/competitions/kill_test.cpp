// The game is killed at given frames while it registers, scores, claims, pays its own ladder
// steps and completes, then started again on the same device and server: nothing is paid twice,
// nothing is left unpaid, and no score is lost or counted twice.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "backend/multiplayer/room_state_json.h"
#include "backend/services/happenings/happenings_methods.h"
#include "backend/services/support/backend_rig.h"
#include "competitions/competitions_factory.h"
#include "competitions/server/multiplayer/competition_room.h"
#include "foundation/resources/key_amount_pair.h"
#include "platform/core/async/waits.h"
#include "platform/core/files/app_directories.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "platform/core/time/clock.h"

namespace tessary::competitions {
namespace {

constexpr std::string_view kHappenings = R"([
  {"happeningId": 81, "name": "Ladder", "baseType": "gameEvent", "type": "Competitions.Solo.Ladder",
   "startTimeUtcEpochMs": 0, "msDuration": 86400000, "msRewardClaimDuration": 3600000,
   "periodMs": 86400000, "customJson": "{\"AutoRegister\": true, \"RewardLadderRewards\": {\"Steps\": [{\"TargetScore\": 100, \"Rewards\": [{\"Key\": \"Step\", \"Amount\": 1}]}, {\"TargetScore\": 250, \"Rewards\": [{\"Key\": \"Step\", \"Amount\": 2}]}, {\"TargetScore\": 500, \"Rewards\": [{\"Key\": \"Step\", \"Amount\": 3}]}]}}"},
  {"happeningId": 82, "name": "Race", "baseType": "gameEvent", "type": "Competitions.Race.Sprint",
   "startTimeUtcEpochMs": 0, "msDuration": 86400000, "msRewardClaimDuration": 3600000,
   "periodMs": 86400000, "customJson": "{\"RaceTarget\": 100, \"LeaderboardRewards\": {\"RewardBrackets\": [{\"StartPosition\": 1, \"EndPosition\": 9, \"Rewards\": [{\"Key\": \"Bracket\", \"Amount\": 1}]}]}}"},
  {"happeningId": 83, "name": "Collect", "baseType": "gameEvent", "type": "Competitions.Solo.Collect",
   "startTimeUtcEpochMs": 0, "msDuration": 86400000, "msRewardClaimDuration": 3600000,
   "periodMs": 86400000, "customJson": "{\"AutoRegister\": true, \"RewardLadderRewards\": {\"Steps\": [{\"TargetScore\": 100, \"Rewards\": []}, {\"TargetScore\": 200, \"Rewards\": []}, {\"TargetScore\": 300, \"Rewards\": []}]}}"}
])";

// The steps of the game's own ladder, which the game pays and keeps in the player's custom state.
constexpr int kCollectSteps = 3;
constexpr std::int64_t kCollectScore = 300;

class Locale final : public IGameLocalePort {
 public:
  std::string GetCurrentLocale() override { return "en"; }
};
class ServerTime final : public IServerTimeProvider {
 public:
  DateTime CurrentServerTimeUtc() const override { return Clock::UtcNow(); }
};
class Clans final : public IClanMethods {
 public:
  std::optional<PlayerClanData> GetPlayerClanData() const override { return std::nullopt; }
};
class Inert final : public ICompetitionExtension {
 public:
  void Init(std::shared_ptr<Competition>, ICompetitionsApi&) override {}
};
class Extensions final : public ICompetitionExtensionFactory {
 public:
  CompetitionExtensionPtr Create(const CompetitionDefinition&) override {
    return std::make_shared<Inert>();
  }
};

// Writes what it pays to a file that outlives the process as soon as it is asked, as the game's
// payment is kept and sent again until the server has it, and answers a few frames later, as the
// server does.
class Payments final : public IGameRewardCollectingPort, public Owner {
 public:
  explicit Payments(std::filesystem::path file) : _file(std::move(file)) {}
  Task<CompetitionsResult> CollectRewards(CompetitionRewards rewards, Metadata) override {
    {
      std::ofstream out(_file, std::ios::app);
      for (const CompetitionRewardPtr& reward : rewards)
        out << dynamic_cast<const CompetitionRewardOf<KeyAmountPair>&>(*reward).Value.Key << ":"
            << dynamic_cast<const CompetitionRewardOf<KeyAmountPair>&>(*reward).Value.Amount
            << "\n";
    }
    co_await DelayFrames(2);
    co_return Succeeded();
  }

 private:
  std::filesystem::path _file;
};

class KillTest : public LoopTest {
 protected:
  KillTest() {
    server.Server().With(
        [](server::Api& api) { api.Content().Patch("happenings.json", ParseJson(kHappenings)); });
  }

  // One launch of the game, in a process of its own, killed at the frame given (none: it plays
  // to the end). False when it ended otherwise than as it should.
  bool Launch(std::optional<int> killAt) {
    const pid_t child = fork();
    if (child == 0) {
      int code = 1;
      try {
        code = Play(killAt) ? 0 : 2;
      } catch (const std::exception& error) {
        std::cerr << "The launch failed: " << error.what() << "\n";
      }
      _exit(code);
    }
    // The server's time goes on meanwhile, as a real one's does.
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) loop.RunFrame();
    if (killAt) return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  bool Play(std::optional<int> killAt) {
    // A launch remembers no room state of the servers that earlier tests of this process ran.
    multiplayer::MultiplayerGameStateUtils::ClearCache();
    BackendRig rig;
    rig.StopServer();
    rig.Config.ApiUrlOverride = server.Server().ApiUrl();
    rig.Config.AdditionalMethods = {vantor::ModuleOf<vantor::HappeningsMethods>()};
    AppDirectories::Use(files / "device");
    rig.StartLoggedIn();
    Locale locale;
    ServerTime time;
    Clans clans;
    Extensions extensions;
    Payments payments(files / "paid.txt");
    const ScriptableBotsDatabase bots;
    auto engine = CompetitionsFactory::Create(
        rig.Client(), clans, extensions, locale, payments, time, rig.Motor, bots,
        CompetitionRewardSerializationInfo::Create<KeyAmountPair>(), TimeSpan::FromMinutes(5),
        false, "1.0.0");
    int frame = 0;
    const auto run = [&](const auto& task) {
      while (!task.IsDone()) {
        ++frame;
        if (killAt && frame >= *killAt) kill(getpid(), SIGKILL);
        loop.RunFrame();
      }
      return task.Result();
    };
    const auto note = [&](const std::string& line) {
      std::ofstream(files / "scores.txt", std::ios::app) << line << "\n";
    };
    if (run(engine->Update()).HasFailed()) return false;
    const auto find = [&](std::string_view type) -> CompetitionPtr {
      for (const auto& [id, competition] : engine->Competitions())
        if (competition->Definition().GameType == type) return competition;
      return nullptr;
    };
    if (const CompetitionPtr race = find("Sprint")) {
      if (race->RegistrationStatus() == RegistrationStatus::Open) run(engine->RegisterTo(race));
      if (race->Player()->GetScore() < 100) run(engine->AddScore(60, race));
      if (race->Player()->GetScore() >= 100) run(engine->Complete(race));
    }
    if (const CompetitionPtr collect = find("Collect")) {
      if (collect->Player()->GetScore() < kCollectScore)
        run(engine->AddScore(kCollectScore, collect));
      // As the collection event pays its steps: each one is stored as paid in the frame in which
      // its payment goes out. Here they all go out in one frame, so that the later writes are
      // made while the first is unanswered, and the kill may fall between any two of them.
      int step = 0;
      if (!collect->Player()->CustomData().empty()) {
        const Json stored = ParseJson(collect->Player()->CustomData());
        if (const Json* next = stored.as_object().if_contains("NextRewardStep"))
          step = next->to_number<int>();
      }
      for (; step < kCollectSteps && collect->Player()->GetScore() >= kCollectScore; ++step) {
        engine->SetCustomPlayerState(fmt::format(R"({{"NextRewardStep": {}}})", step + 1), collect)
            .Forget();
        std::ofstream(files / "paid.txt", std::ios::app) << "Collect:" << step + 1 << "\n";
        ++frame;
        if (killAt && frame >= *killAt) kill(getpid(), SIGKILL);
      }
      loop.RunFrame();
    }
    const CompetitionPtr ladder = find("Ladder");
    if (!ladder) return false;
    note("try 120");
    if (run(engine->AddScore(120, ladder)).HasSucceeded()) note("done 120");
    if (ladder->GetRewardLadder()->HasClaimableStep())
      run(engine->ClaimAvailableLadderRewards(ladder));
    if (!killAt) {
      // A last update reads what the room holds.
      if (run(engine->Update()).HasFailed()) return false;
      note("total " + std::to_string(find("Ladder")->Player()->GetScore()));
    }
    return true;
  }

  std::vector<std::string> Lines(const std::string& name) {
    std::ifstream in(files / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TempDirectory files;
  BackendRig server;
};

TEST_F(KillTest, NothingIsPaidTwiceAndNoScoreIsLostOrCountedTwice) {
  // A whole launch takes some eight frames: each moment of it is hit, most of them twice.
  for (const int frame : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 6, 4, 7, 9, 10, 11, 5, 3})
    ASSERT_TRUE(Launch(frame)) << frame;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Launch(std::nullopt));

  std::map<std::string, int> paid;
  for (const std::string& line : Lines("paid.txt")) ++paid[line];
  for (const auto& [reward, times] : paid) EXPECT_EQ(times, 1) << reward;
  EXPECT_EQ(paid.count("Bracket:1"), 1u);
  EXPECT_EQ(paid.count("Step:3"), 1u);
  for (int step = 1; step <= kCollectSteps; ++step)
    EXPECT_EQ(paid.count("Collect:" + std::to_string(step)), 1u) << step;

  std::int64_t tried = 0, done = 0, total = -1;
  for (const std::string& line : Lines("scores.txt")) {
    std::istringstream words(line);
    std::string what;
    std::int64_t amount = 0;
    words >> what >> amount;
    if (what == "try") tried += amount;
    if (what == "done") done += amount;
    if (what == "total") total = amount;
  }
  EXPECT_GE(total, done);
  EXPECT_LE(total, tried);
}

}  // namespace
}  // namespace tessary::competitions
