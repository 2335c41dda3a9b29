// The whole engine against the local server, in virtual time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/services/happenings/happenings_methods.h"
#include "backend/services/support/backend_rig.h"
#include "competitions/competitions_factory.h"
#include "competitions/server/multiplayer/competition_room.h"
#include "competitions/system/competitions_system.h"
#include "competitions/utilities/competitions_logger.h"
#include "foundation/resources/key_amount_pair.h"
#include "platform/core/async/promise.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/time/clock.h"

namespace tessary::competitions {
namespace {

using testing::HasSubstr;

// Drives the competitions engine through its public calls and compares four views of the outcome:
// what the engine holds, what the server's room holds, what the log says and what was paid. A test
// patches the served happenings if it needs its own, starts the client, builds the engine on it,
// updates once and then looks up a run by game type. The small port classes give the engine fixed
// answers, except for the payments port, which records and can be told to fail. The fixture owns
// that port, so its record carries on when the engine and client are rebuilt to imitate a
// relaunch.
class Locale final : public IGameLocalePort {
 public:
  std::string GetCurrentLocale() override { return "en"; }
};

class ServerTime final : public IServerTimeProvider {
 public:
  // The engine's server time comes from the same clock the tests compare against, so checks such
  // as `NextUpdateTime` against `Clock::UtcNow()` cannot drift apart.
  DateTime CurrentServerTimeUtc() const override { return Clock::UtcNow(); }
};

class Clans final : public IClanMethods {
 public:
  std::optional<PlayerClanData> GetPlayerClanData() const override { return std::nullopt; }
};

// Pays by noting the keys; `OnPay` may stand in for the game's end.
class Payments final : public IGameRewardCollectingPort {
 public:
  // Builds the whole text first, then either throws or records it, and only then runs the hook.
  // The order matters: a payment refused by `ThrowOnAnswer` leaves no entry in `Paid`, while one
  // whose `OnPay` throws has already been noted. This is not a coroutine, so an exception from
  // `OnPay` leaves the call directly instead of passing through the returned task.
  Task<CompetitionsResult> CollectRewards(CompetitionRewards rewards, Metadata) override {
    std::string paid;
    for (const CompetitionRewardPtr& reward : rewards) {
      // The cast is to a reference, so a reward of another type raises `std::bad_cast` instead of
      // being skipped.
      const auto& pair = dynamic_cast<const CompetitionRewardOf<KeyAmountPair>&>(*reward).Value;
      // Rewards of one call are joined by a space: Coin 1 and Coin 2 give "Coin:1 Coin:2".
      paid += (paid.empty() ? "" : " ") + pair.Key + ":" + std::to_string(pair.Amount);
    }
    if (ThrowOnAnswer) return Thrown();
    Paid.push_back(paid);
    if (OnPay) OnPay();
    return Task<CompetitionsResult>::Resolved(Succeeded());
  }
  // One entry for each call that was paid, not for each reward, so its size counts payments and a
  // second payout of the same run would show as an extra entry.
  std::vector<std::string> Paid;
  // Runs inside `CollectRewards`, before the engine has its answer. A hook that captures a test's
  // local variables has to be cleared before they go out of scope if payments can still follow.
  std::function<void()> OnPay;
  // The payment goes out, and its answer is an exception rather than a result.
  bool ThrowOnAnswer = false;

 private:
  // Raises the exception inside a coroutine body, so it is handed to the task's promise, unlike an
  // exception thrown by `OnPay`.
  static Task<CompetitionsResult> Thrown() {
    throw std::runtime_error("The wallet did not answer");
    // Not reached, but the `co_return` is what makes this function a coroutine; without it the
    // throw would go straight to the caller.
    co_return Succeeded();
  }
};

class Inert final : public ICompetitionExtension {
 public:
  void Init(std::shared_ptr<Competition>, ICompetitionsApi&) override {}
};

class Extensions final : public ICompetitionExtensionFactory {
 public:
  // Notes the game type for each extension asked for, then hands out one that does nothing, so the
  // engine runs without any extension behaviour.
  CompetitionExtensionPtr Create(const CompetitionDefinition& definition) override {
    Created.push_back(definition.GameType);
    return std::make_shared<Inert>();
  }
  std::vector<std::string> Created;
};

ScriptableBotsDatabase Bots() {
  std::vector<ScriptableBotsDatabase::BotEntry> bots;
  // The second field cycles through 0 to 4, so "Bot 7" gets 2 and each value is shared by four of
  // the twenty bots.
  for (int i = 0; i < 20; ++i) bots.push_back({"Bot " + std::to_string(i), i % 5, ""});
  return ScriptableBotsDatabase(bots);
}

// Daily runs from midnight: a solo with a ladder, a race to 100 and a leaderboard.
constexpr std::string_view kHappenings = R"([
  {"happeningId": 71, "name": "Ladder", "baseType": "gameEvent", "type": "Competitions.Solo.Ladder",
   "startTimeUtcEpochMs": 0, "msDuration": 86400000, "msRewardClaimDuration": 3600000,
   "periodMs": 86400000, "customJson": "{\"AutoRegister\": true, \"RewardLadderRewards\": {\"Steps\": [{\"TargetScore\": 100, \"Rewards\": [{\"Key\": \"Coin\", \"Amount\": 1}]}, {\"TargetScore\": 250, \"Rewards\": [{\"Key\": \"Coin\", \"Amount\": 2}]}, {\"TargetScore\": 500, \"Rewards\": [{\"Key\": \"Coin\", \"Amount\": 3}]}]}}"},
  {"happeningId": 72, "name": "Race", "baseType": "gameEvent", "type": "Competitions.Race.Sprint",
   "startTimeUtcEpochMs": 0, "msDuration": 86400000, "msRewardClaimDuration": 3600000,
   "periodMs": 86400000, "customJson": "{\"RaceTarget\": 100, \"LeaderboardRewards\": {\"RewardBrackets\": [{\"StartPosition\": 1, \"EndPosition\": 1, \"Rewards\": [{\"Key\": \"Gem\", \"Amount\": 5}]}, {\"StartPosition\": 2, \"EndPosition\": 9, \"Rewards\": [{\"Key\": \"Coin\", \"Amount\": 7}]}]}}"},
  {"happeningId": 73, "name": "Board", "baseType": "gameEvent", "type": "Competitions.Leaderboard.Board",
   "startTimeUtcEpochMs": 0, "msDuration": 86400000, "msRewardClaimDuration": 3600000,
   "periodMs": 86400000, "customJson": "{\"LeaderboardRewards\": {\"RewardBrackets\": [{\"StartPosition\": 1, \"EndPosition\": 10, \"Rewards\": [{\"Key\": \"Coin\", \"Amount\": 9}]}]}, \"Bots\": {\"ScoreVariation\": 4, \"Templates\": [{\"TotalBots\": 3, \"ScoreCurve\": {\"Start\": 0, \"End\": 1000}}]}}"}
])";

class EngineTest : public LoopTest {
 protected:
  // The happenings methods are added to the configuration here, before any test body starts the
  // client.
  EngineTest() {
    backend.Config.AdditionalMethods = {vantor::ModuleOf<vantor::HappeningsMethods>()};
  }
  // The engine goes first, while the client and the ports it was built from still exist. Being the
  // last member declared gives the same order, so keep it last if members are added.
  ~EngineTest() override { engine.reset(); }

  // Replaces the served list on the server itself. The tests call it before logging in, so that
  // their first update already reads these three happenings.
  void UseTestHappenings() {
    backend.Server().With(
        [](server::Api& api) { api.Content().Patch("happenings.json", ParseJson(kHappenings)); });
  }
  // Needs a client, so `Start` or `StartLoggedIn` comes first. The five minutes are the longest
  // wait between automatic updates, which the first test checks.
  ICompetitionsApi& Make() {
    engine = CompetitionsFactory::Create(
        backend.Client(), clans, extensions, locale, payments, time, backend.Motor, bots,
        CompetitionRewardSerializationInfo::Create<KeyAmountPair>(), TimeSpan::FromMinutes(5),
        false, "1.0.0");
    return *engine;
  }
  // A launch of the game on the same device: the client and the engine made anew.
  ICompetitionsApi& Restart() {
    // The old engine is dropped before the client is remade. Leaving this to the assignment in
    // `Make` would keep it alive until the new engine had been built.
    engine.reset();
    backend.StartLoggedIn();
    Make();
    Updated();
    return *engine;
  }
  void Updated() {
    // A fatal assertion in a helper returns from the helper only, so the test goes on after a
    // failed update. The error is read only on failure, when the message is put together.
    const auto result = Await(engine->Update());
    ASSERT_TRUE(result.HasSucceeded()) << result.Error()->ToString();
  }
  // Returns the first match that is in its running stage, or null. A run of the same type that has
  // ended but is still held for claiming is passed over, so callers check the result before using
  // it.
  CompetitionPtr Find(std::string_view gameType) {
    for (const auto& [id, competition] : engine->Competitions()) {
      if (competition->Definition().GameType == gameType &&
          competition->Stage() == CompetitionStage::Running)
        return competition;
    }
    return nullptr;
  }
  void Ok(const Task<CompetitionsResult>& task) {
    const CompetitionsResult result = Await(task);
    EXPECT_TRUE(result.HasSucceeded()) << result.Error()->ToString();
  }
  // Gives the error's text, or an empty string when the call succeeded, so an unexpected success
  // fails the comparison with the expected message.
  std::string Refused(const Task<CompetitionsResult>& task) {
    const CompetitionsResult result = Await(task);
    return result.HasFailed() ? result.Error()->ToString() : "";
  }
  // Opens the engine's implementation to reach its update schedule; the cast throws if the factory
  // ever returns another type.
  CompetitionsSystem& System() { return dynamic_cast<CompetitionsSystem&>(*engine); }

  // The profile that runs every kind of happening at once; by default they take turns.
  BackendRig backend{"events"};
  Locale locale;
  ServerTime time;
  Clans clans;
  Payments payments;
  Extensions extensions;
  ScriptableBotsDatabase bots = Bots();
  std::unique_ptr<ICompetitionsApi> engine;
};

TEST_F(EngineTest, AFreshInstallFindsTheServedCompetitionsRunningAsSoonAsItLogsIn) {
  backend.Start();
  // The engine is made before a login has completed, so its first automatic update has to fail for
  // lack of a player and the login itself has to bring the next one.
  Make();
  // Raised at the end of every update; a player change raises it with the container emptied.
  int updates = 0;
  engine->OnCompetitionsUpdated().Subscribe(owner, [&](const CompetitionsContainer& container) {
    if (!container.IsEmpty()) ++updates;
  });
  loop.RunFrame();
  EXPECT_TRUE(RunUntil([&] { return log.Contains("No player is logged in."); }));
  EXPECT_TRUE(log.Contains("Updating Competitions triggered by update period"));
  EXPECT_TRUE(
      log.Contains("Auto Updating has failed with error: [InvalidStateError] No player is "
                   "logged in."));

  EXPECT_TRUE(RunUntil([&] { return updates > 0; }));
  EXPECT_TRUE(log.Contains("Updating Competitions triggered by new player login."));
  for (const char* type : {"CollectionEvent", "Letterblocker", "CollectionLeaderboard"}) {
    const CompetitionPtr competition = Find(type);
    ASSERT_TRUE(competition) << type;
    // Whether a player is registered without asking depends on the definition: those that register
    // automatically must already be in, the others must still be open.
    EXPECT_EQ(competition->RegistrationStatus(), competition->Definition().ShouldAutoRegister
                                                     ? RegistrationStatus::Registered
                                                     : RegistrationStatus::Open)
        << type;
  }
  EXPECT_THAT(extensions.Created, testing::Contains("CollectionLeaderboard"));

  // The next update comes at the earliest boundary, else after the period.
  const DateTime now = Clock::UtcNow();
  const DateTime next = System().AutoUpdater().NextUpdateTime;
  EXPECT_GT(next, now);
  EXPECT_LE(next, now + TimeSpan::FromMinutes(5));
  const int before = updates;
  // Six virtual minutes exceed the five-minute period, so an update must arrive even if no
  // competition boundary falls earlier.
  EXPECT_TRUE(RunUntil([&] { return updates > before; }, 6min));
}

TEST_F(EngineTest, ARaceCapsItsScoresAtTheTargetAndTakesScoresOnlyForOnesOwnParticipant) {
  UseTestHappenings();
  backend.StartLoggedIn();
  Make();
  Updated();
  const CompetitionPtr race = Find("Sprint");
  ASSERT_TRUE(race);
  // The race's settings do not ask for automatic registration, so a score is refused until the
  // player registers.
  EXPECT_EQ(Refused(engine->AddScore(10, race)),
            "[InvalidStateError] The player has not registered in the competition.");
  Ok(engine->RegisterTo(race));
  EXPECT_EQ(Refused(engine->RegisterTo(race)),
            "[InvalidStateError] Competition is not open for registration.");
  Ok(engine->AddScore(80, race));
  // 80 and 50 would make 130; the target of 100 caps it, and the room must agree with the player's
  // own copy. From then on even a single point is refused.
  Ok(engine->AddScore(50, race));
  EXPECT_EQ(race->Player()->GetScore(), 100);
  EXPECT_EQ(race->Room()->GetUserScore(race->Player()->UserId()).Value, 100);
  EXPECT_EQ(Refused(engine->AddScore(1, race)),
            "[InvalidStateError] The participant has already reached the target score.");

  // The room as a later listing reads it holds the same.
  Updated();
  EXPECT_EQ(race->Player()->GetScore(), 100);
  EXPECT_TRUE(race->Player()->State.IsRegistered);

  // Nobody scores for a participant they did not join as.
  auto command = std::make_shared<multiplayer::CommonEngineCommandRequest>("add_score");
  command->GenericPayload()->SetPayload(JsonObject{{"score", 5}});
  std::optional<multiplayer::OrbellResult<multiplayer::RoomPtr>> answer;
  backend.Client().Multiplayer().InvokeEngineCommands(
      {.RoomId = race->Room()->GetId(),
       .InvokedCommands = multiplayer::InvokedCommands{multiplayer::Invoked(command)}},
      std::int64_t{424242},
      [&](multiplayer::OrbellResult<multiplayer::RoomPtr> result) { answer = std::move(result); });
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(answer->HasError());
  Updated();
  EXPECT_EQ(race->Room()->GetClanScore(424242), Score::Default());
}

TEST_F(EngineTest, CompletingPaysTheBracketOnceAndTheRunIsGoneAfterARestart) {
  UseTestHappenings();
  backend.StartLoggedIn();
  Make();
  Updated();
  CompetitionPtr board = Find("Board");
  ASSERT_TRUE(board);
  Ok(engine->RegisterTo(board));
  // The player and the three bots of the template. The reward bracket spans places 1 to 10, so
  // Coin 9 is due wherever the player ends among the four.
  EXPECT_EQ(board->GetLeaderboard()->GetStandings().size(), 4u);
  Ok(engine->AddScore(5, board));

  // The game ends in the frame that paid: the state of the room is not yet written.
  bool paid = false;
  payments.OnPay = [&] { paid = true; };
  // The task is not awaited, because the test needs to stop between the payment and the write that
  // follows it. The loop runs only until the hook reports the payment, then the engine is
  // destroyed.
  engine->Complete(board).Forget();
  EXPECT_TRUE(RunUntil([&] { return paid; }));
  engine.reset();
  // The hook refers to the local `paid`, and the later launches must not run it.
  payments.OnPay = nullptr;
  EXPECT_EQ(payments.Paid, std::vector<std::string>{"Coin:9"});

  Restart();
  board = Find("Board");
  // The run may or may not be listed after the first relaunch. If it is, completing it must
  // succeed without paying again; after the second relaunch it must be gone.
  if (board) Ok(engine->Complete(board));
  EXPECT_EQ(payments.Paid, std::vector<std::string>{"Coin:9"});
  Restart();
  EXPECT_FALSE(Find("Board"));
  EXPECT_EQ(payments.Paid.size(), 1u);
}

TEST_F(EngineTest, OneClaimPaysTwoStepsStoresTwoAndOverlappingWritesKeepEachOther) {
  UseTestHappenings();
  backend.StartLoggedIn();
  Make();
  Updated();
  const CompetitionPtr ladder = Find("Ladder");
  ASSERT_TRUE(ladder);
  ASSERT_EQ(ladder->RegistrationStatus(), RegistrationStatus::Registered);
  EXPECT_EQ(Refused(engine->ClaimAvailableLadderRewards(ladder)),
            "[InvalidStateError] Competition has no claimable rewards in the Reward Ladder.");
  // 260 passes the steps at 100 and 250 but not the one at 500, so a single claim pays Coin 1 and
  // Coin 2 together.
  Ok(engine->AddScore(260, ladder));

  // Both calls are started before either is awaited, so their writes to the player's state
  // overlap. A second claim in the meantime must be refused, or the same steps could be paid
  // twice.
  const auto custom = engine->SetCustomPlayerState(R"({"streak":3})", ladder);
  const auto claim = engine->ClaimAvailableLadderRewards(ladder);
  EXPECT_EQ(Refused(engine->ClaimAvailableLadderRewards(ladder)),
            "[InvalidStateError] Competition's rewards are being paid already.");
  Ok(custom);
  Ok(claim);
  EXPECT_EQ(payments.Paid, std::vector<std::string>{"Coin:1 Coin:2"});
  EXPECT_EQ(ladder->GetRewardLadder()->TotalClaimedSteps, 2);

  Restart();
  const CompetitionPtr again = Find("Ladder");
  ASSERT_TRUE(again);
  // Read back by a new client, the claimed steps and the custom text are both there, so neither
  // write replaced the other. At 260 points with two steps claimed, nothing is left to claim.
  EXPECT_EQ(again->Player()->State.TotalClaimedRewardLadderSteps, 2);
  EXPECT_EQ(again->Player()->CustomData(), R"({"streak":3})");
  EXPECT_FALSE(again->GetRewardLadder()->HasClaimableStep());
}

}  // namespace
}  // namespace tessary::competitions

namespace tessary::competitions {
namespace {

TEST_F(EngineTest, AJoinedCompetitionRoomIsTheSameOnARepeatedJoinAndListsThePlayerAsAUser) {
  UseTestHappenings();
  backend.StartLoggedIn();
  Make();
  Updated();
  const CompetitionPtr race = Find("Sprint");
  ASSERT_TRUE(race);
  // A second backend on the same client joins the room directly, without the engine's
  // registration.
  CompetitionEventBackend rooms(backend.Client().Multiplayer(),
                                backend.Client().ClientPushHandler(), locale);
  const std::string instance = race->Definition().Id;
  const auto first = Await(rooms.JoinHappening(instance, std::nullopt, ""));
  const auto second = Await(rooms.JoinHappening(instance, std::nullopt, ""));
  ASSERT_FALSE(first.HasError()) << first.Error().value_or("");
  ASSERT_FALSE(second.HasError()) << second.Error().value_or("");
  EXPECT_EQ(first.Result()->GetId(), second.Result()->GetId());
  EXPECT_TRUE(second.Result()->HasCompetitionTemplateType());
  EXPECT_EQ(second.Result()->GetHappeningId(), instance);
  const std::int64_t me = race->Player()->UserId();
  // Two joins must leave exactly one participant, not a duplicate entry.
  EXPECT_EQ(second.Result()->GetAllParticipantsIds(), std::vector<std::int64_t>{me});
  EXPECT_EQ(second.Result()->GetUserData(me).UserId, me);
}

TEST_F(EngineTest, PassedBoundariesDoNotDrawUpdatesBackToBackAndAnUnlistedRunEndsAtItsClaimEnd) {
  UseTestHappenings();
  backend.StartLoggedIn();
  Make();
  Updated();
  ASSERT_FALSE(engine->Competitions().IsEmpty());
  // A day on, without a refresh: every held run has passed its end.
  backend.Time.Jump(TimeSpan::FromHours(24) + TimeSpan::FromMinutes(30));
  // The schedule is recomputed from runs whose end is already past. The next time must still lie
  // ahead, or updates would follow one another without a pause.
  System().AutoUpdater().UpdateSchedule(engine->Competitions());
  EXPECT_GT(System().AutoUpdater().NextUpdateTime, Clock::UtcNow());

  // The server stops listing them; past the claim end they are gone from the game too.
  backend.Server().With(
      [](server::Api& api) { api.Content().Patch("happenings.json", ParseJson("[]")); });
  // The pointers are kept before the update, since the engine is expected to drop these runs and
  // they must still be inspected.
  std::vector<CompetitionPtr> held = engine->Competitions().All();
  // Even a run that ended only 30 minutes earlier is now two and a half hours past its end, beyond
  // its one hour for claiming.
  backend.Time.Jump(TimeSpan::FromHours(2));
  Updated();
  for (const CompetitionPtr& competition : held) {
    if (competition->Definition().EndClaimTimeUtc <= Clock::UtcNow())
      EXPECT_TRUE(competition->IsDisposed()) << competition->Definition().Id;
  }
}

}  // namespace
}  // namespace tessary::competitions

namespace tessary::competitions {
namespace {

TEST_F(EngineTest, AFailedStoreAfterAPaymentRetriesOnlyTheStore) {
  UseTestHappenings();
  backend.StartLoggedIn();
  Make();
  Updated();
  const CompetitionPtr race = Find("Sprint");
  const CompetitionPtr ladder = Find("Ladder");
  ASSERT_TRUE(race && ladder);
  Ok(engine->RegisterTo(race));
  Ok(engine->AddScore(100, race));
  Ok(engine->AddScore(300, ladder));

  // The server refuses the write that follows each payment once.
  payments.OnPay = [&] {
    // Scripting the fault from inside the payment places it after the money has gone out and
    // before the write that records it. Each of the two payments sets it anew.
    backend.Server().Script({"multiplayer/invokeEngineCommands", server::Fault::Fail, 1});
  };
  EXPECT_THAT(Refused(engine->Complete(race)), HasSubstr("[ServerError]"));
  EXPECT_THAT(Refused(engine->ClaimAvailableLadderRewards(ladder)), HasSubstr("[ServerError]"));
  EXPECT_EQ(payments.Paid, (std::vector<std::string>{"Gem:5", "Coin:1 Coin:2"}));
  EXPECT_TRUE(engine->Competitions().Contains(*race));

  payments.OnPay = nullptr;
  // The retry must finish the write alone: `Paid` keeps its two entries, the race leaves the
  // container and the ladder records two claimed steps.
  Ok(engine->Complete(race));
  Ok(engine->ClaimAvailableLadderRewards(ladder));
  EXPECT_EQ(payments.Paid, (std::vector<std::string>{"Gem:5", "Coin:1 Coin:2"}));
  EXPECT_FALSE(engine->Competitions().Contains(*race));
  EXPECT_TRUE(race->IsDisposed());
  EXPECT_EQ(ladder->GetRewardLadder()->TotalClaimedSteps, 2);
}

}  // namespace
}  // namespace tessary::competitions

namespace tessary::competitions {
namespace {

TEST_F(EngineTest, AnExceptionOfThePortIsAnsweredAsAnErrorAndTheLogOfAFailureKeepsToOneLine) {
  UseTestHappenings();
  backend.StartLoggedIn();
  // Built here rather than by `Make` because the flag before the version is true; the test then
  // expects the outcome of calls in the log.
  engine = CompetitionsFactory::Create(backend.Client(), clans, extensions, locale, payments, time,
                                       backend.Motor, bots,
                                       CompetitionRewardSerializationInfo::Create<KeyAmountPair>(),
                                       TimeSpan::FromMinutes(5), true, "1.0.0");
  Updated();
  EXPECT_TRUE(log.Contains("<color=#F5E342>Update</color> <color=#00FF00>succeeded</color>."));
  const CompetitionPtr race = Find("Sprint");
  ASSERT_TRUE(race);
  Ok(engine->RegisterTo(race));
  EXPECT_EQ(Refused(engine->RegisterTo(race)),
            "[InvalidStateError] Competition is not open for registration.");
  EXPECT_TRUE(
      log.Contains("<color=#F5E342>RegisterTo</color> <color=#FF0000>failed</color>.\n"
                   "<color=#FF0000>[InvalidStateError] Competition is not open for "
                   "registration.</color>"));

  // The text holds a real line break. The log must show it as a backslash and an n, so one error
  // does not spread over several lines.
  payments.OnPay = [] { throw std::runtime_error("The wallet is gone\nfor good"); };
  const std::string error = Refused(engine->Complete(race));
  EXPECT_THAT(error, HasSubstr("[ExceptionError]"));
  EXPECT_THAT(error, HasSubstr("std::runtime_error: The wallet is gone"));
  EXPECT_TRUE(engine->Competitions().Contains(*race));
  EXPECT_TRUE(log.Contains("The wallet is gone\\nfor good"));
}

TEST_F(EngineTest, APaymentAnsweredByAnExceptionIsMadeAtTheNextCallAndNotTakenAsPaid) {
  UseTestHappenings();
  backend.StartLoggedIn();
  Make();
  Updated();
  const CompetitionPtr race = Find("Sprint");
  const CompetitionPtr ladder = Find("Ladder");
  ASSERT_TRUE(race && ladder);
  Ok(engine->RegisterTo(race));
  Ok(engine->AddScore(100, race));
  Ok(engine->AddScore(300, ladder));

  // Here the payment itself fails, unlike a failed write after it, so nothing counts as paid: no
  // step is claimed, the race stays held after an update, and the next calls must pay.
  payments.ThrowOnAnswer = true;
  EXPECT_THAT(Refused(engine->Complete(race)), HasSubstr("[ExceptionError]"));
  EXPECT_THAT(Refused(engine->ClaimAvailableLadderRewards(ladder)), HasSubstr("[ExceptionError]"));
  EXPECT_EQ(ladder->GetRewardLadder()->TotalClaimedSteps, 0);

  // Neither the next update nor the next calls take the thrown payments as made.
  payments.ThrowOnAnswer = false;
  Updated();
  ASSERT_TRUE(engine->Competitions().Contains(*race));
  Ok(engine->Complete(race));
  Ok(engine->ClaimAvailableLadderRewards(Find("Ladder")));
  // The thrown attempts left no entry, so these two come from the repeated calls, one payment
  // each.
  EXPECT_EQ(payments.Paid, (std::vector<std::string>{"Gem:5", "Coin:1 Coin:2"}));
}

TEST(ResultLogTest, EscapingKeepsAnErrorOnOneLine) {
  // Tab, line feed, carriage return, both quotes and the backslash each become two characters, so
  // the 13 characters given come out as 19.
  EXPECT_EQ(ResultLogUtilities::EscapeString("a\tb\nc\rd\"e'f\\g"), "a\\tb\\nc\\rd\\\"e\\'f\\\\g");
  // The type name in brackets before the message is the form the expected errors in the other
  // tests rely on.
  EXPECT_EQ(InvalidStateError("Competition is finished.").ToString(),
            "[InvalidStateError] Competition is finished.");
}

}  // namespace
}  // namespace tessary::competitions
