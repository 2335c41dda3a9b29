// The happenings in the whole game: the weekly spinner event, which the server runs for players
// who have won five games, from its badge to its free spin, across restarts; and the events that
// come round when the clock moves on while the game runs, as far as the run's listing reaches.
#include "app/game/collection/collection_messages.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/time/time_utility.h"
#include "app/ui/badges/home_screen_badge.h"
#include "backend/services/user/i_user_methods.h"
#include "features/live_events/happenings/happenings_game_event_model.h"
#include "features/live_events/spinner_event/spinner_game_event.h"
#include "features/spinner/popup/spinner_popup.h"
#include "main/support/game_flow_test.h"
#include "platform/core/events/message_bus.h"
#include "platform/core/time/clock.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/terms/terms.h"
#include "puzzle/model/contract/core_input.h"

namespace tessary {
namespace {

class HappeningsTest : public GameFlowTest {
 protected:
  HappeningsTest() {
    // The menu's first hints would lie over the badge and the wheel.
    PatchSetting("CoreGameConfig", R"({"DisabledOnboardingIds": ["Meta"]})");
  }

  static SpinnerGameEvent& Spinner() {
    return *AssetCatalog::Current().Load<SpinnerGameEvent>("SpinnerGameEvent");
  }
  static const vantor::HappeningData* Running() {
    const auto& active = Spinner().ActiveStateEvents();
    return active.empty() ? nullptr : &active.front();
  }
  std::shared_ptr<EventPlayerState> State() { return Spinner().GetPlayerState(Running()); }
  // The room as the server keeps it, through a refresh.
  EventPlayerState StoredState() {
    const EventRoomPtr room = Spinner().GetRoom(Running());
    return room ? room->GetAllPlayerStates()[Service<vantor::IUserMethods>().GetUserId()]
                : EventPlayerState{};
  }
  bool HasBadge() { return Running() && Spinner().GetBadge(*Running()); }
  bool WaitForBadge() {
    return RunUntil([this] { return HasBadge() && Sees("//SpinnerEventBadge"); });
  }
  // The game started again, back in the menu with the happening's badge.
  bool RestartAtTheBadge() {
    LaunchAndStartUp();
    Open();
    WaitForMenu();
    return WaitForBadge();
  }
  // A won game's items, handed out as the menu does after a game.
  void Collect(int amount) {
    Service<MessageBus>().Publish(CollectionMessage{"GameWon", amount, amount});
    Service<ICollectionMessagesController>().AllocateCollectionMessages();
  }
  void PlayOneGame(int score) { PlayAWholeGame(score); }
  // The running happenings of each game-event type, and the events' badges that the menu shows.
  std::string EventsOnShow() {
    std::string shown;
    for (const auto& type : Service<HappeningsGameEventModel>().GameEventConfig().EventTypes()) {
      for (const vantor::HappeningData& happening : type->ActiveStateEvents())
        shown += type->GameSpecificType() + " " + happening.Id + "; ";
    }
    for (const char* badge : {"CollectionLeaderboardBadge", "CollectionEventBadge",
                              "LetterblockerBadge", "SpinnerEventBadge"}) {
      if (Sees(std::string("//") + badge)) shown += badge + std::string(" ");
    }
    return shown;
  }
};

TEST_F(HappeningsTest, TheSpinnerEventPaysAFreeSpinForFiveItemsAndCountsAgainFromNought) {
  OpenAsVeteran(10);
  ASSERT_TRUE(WaitForBadge()) << Spinner().HappeningsData().size();
  EXPECT_EQ(TextOf("//SpinnerEventBadge//Progress//Label"), "0/5");
  Snapshot("happenings_spinner_badge");
  // The happening's picture and texts came from the server.
  const auto& images = Spinner().GetImageAssets(*Running());
  ASSERT_TRUE(images.contains("Wheel"));
  EXPECT_EQ(images.at("Wheel")->Status, device::AssetStatus::Ready);
  ASSERT_TRUE(Spinner().GetTextAssets(*Running()).contains("Texts"));
  EXPECT_THAT(Spinner().GetTextAssets(*Running()).at("Texts")->Text,
              testing::HasSubstr("five wins"));

  Collect(4);
  ASSERT_TRUE(RunUntil([this] { return State()->Score == 4; }));
  Advance(3s);
  EXPECT_EQ(TextOf("//SpinnerEventBadge//Progress//Label"), "4/5");
  EXPECT_FALSE(Sees("SpinnersView"));

  Collect(3);
  WaitFor("SpinnersView");
  Advance(1s);
  Snapshot("happenings_spinner_free_spin");
  EXPECT_FALSE(Sees("SpinnersView//CloseButton"));
  EXPECT_EQ(Service<spinner::SpinnerPopupController>().FreeSpins(), 1);
  // Owed and stored before the wheel turns, so that a quit now keeps the spin.
  EXPECT_EQ(StoredState().ClaimedStep, 1);
  EXPECT_EQ(StoredState().Score, 7);

  Tap("SpinButton");
  Advance(8s);
  WaitUntilGone("SpinnersView");
  Advance(2s);
  EXPECT_EQ(State()->ClaimedStep, 0);
  EXPECT_EQ(State()->Score, 0);
  EXPECT_EQ(TextOf("//SpinnerEventBadge//Progress//Label"), "0/5");
  Snapshot("happenings_spinner_after_spin");

  // A tap on the badge shows what is still missing, and no free spin.
  Tap("//SpinnerEventBadge");
  WaitFor("SpinnersView");
  Advance(1s);
  EXPECT_TRUE(SeesText("Wins until your next spin: 5"));
  EXPECT_TRUE(Sees("SpinnersView//CloseButton"));
  Snapshot("happenings_spinner_from_badge");
  Tap("SpinnersView//CloseButton");
  WaitUntilGone("SpinnersView");

  ASSERT_TRUE(RestartAtTheBadge());
  EXPECT_EQ(State()->ClaimedStep, 0);
  EXPECT_EQ(State()->Score, 0);
}

TEST_F(HappeningsTest, ASpinIsUsedUpWithItsPaymentAndIsNotOfferedAgainAfterARestart) {
  OpenAsVeteran(10);
  ASSERT_TRUE(WaitForBadge());
  Collect(5);
  WaitFor("SpinnersView");
  Advance(1s);
  const auto wealth = [this] {
    int sum = 0;
    for (const char* currency : {"Coin", "Gem", "Hint", "Swap"})
      sum += Service<ICurrencyModelProvider>().Get(currency)->GetAmount();
    return sum;
  };
  const int before = wealth();
  Tap("SpinButton");
  ASSERT_TRUE(RunUntil([this] { return State()->ClaimedStep == 0; }, 15s));
  // Used up as soon as it is paid, while the prize is still on its way.
  EXPECT_TRUE(Sees("SpinnersView"));
  EXPECT_EQ(StoredState().ClaimedStep, 0);
  WaitUntilGone("SpinnersView");
  Advance(2s);

  ASSERT_TRUE(RestartAtTheBadge());
  EXPECT_EQ(State()->ClaimedStep, 0);
  EXPECT_EQ(State()->Score, 0);
  EXPECT_GT(wealth(), before);
  Tap("//SpinnerEventBadge");
  WaitFor("SpinnersView");
  Advance(1s);
  EXPECT_FALSE(Sees("SpinButton"));
}

TEST_F(HappeningsTest, ASpinWhosePaymentIsRefusedIsStillOwedAfterARestart) {
  OpenAsVeteran(10);
  ASSERT_TRUE(WaitForBadge());
  Collect(5);
  WaitFor("SpinnersView");
  Advance(1s);
  Server().Script({"commerce/purchase", server::Fault::Fail});
  Tap("SpinButton");
  Advance(8s);
  EXPECT_EQ(State()->ClaimedStep, 1);
  ASSERT_TRUE(RunUntil([this] { return StoredState().ClaimedStep == 1; }, 15s));
  ASSERT_TRUE(Sees("SpinnersView//CloseButton"));
  Tap("SpinnersView//CloseButton");
  WaitUntilGone("SpinnersView");
  Advance(2s);

  ASSERT_TRUE(RestartAtTheBadge());
  EXPECT_EQ(State()->ClaimedStep, 1);
  Tap("//SpinnerEventBadge");
  WaitFor("SpinnersView");
  Advance(1s);
  EXPECT_TRUE(Sees("SpinButton"));
}

TEST_F(HappeningsTest, AHappeningForFiveWinsGetsItsRoomAndBadgeAtTheFifthAndKeepsItsProgress) {
  OpenAsVeteran(4);
  Advance(5s);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(Sees("//SpinnerEventBadge"));
  EXPECT_TRUE(Spinner().UpcomingStateEvents().empty());

  PlayOneGame(60);
  ASSERT_EQ(Progress().WonLevels(), 5);
  ASSERT_TRUE(WaitForBadge());
  EXPECT_TRUE(Spinner().GetRoom(Running()));
  Snapshot("happenings_badge_at_five_wins");
  // The won game's item came to the new badge.
  EXPECT_EQ(State()->Score, 1);
  Collect(2);
  ASSERT_TRUE(RunUntil([this] { return StoredState().Score >= 2; }));
  const int score = State()->Score;

  ASSERT_TRUE(RestartAtTheBadge());
  EXPECT_EQ(State()->Score, score);
  EXPECT_EQ(TextOf("//SpinnerEventBadge//Progress//Label"), fmt::format("{}/5", score));
}

class EventsProfileTest : public HappeningsTest {
 protected:
  EventsProfileTest() { flags.Profile = "events"; }
};

// The profile for trying the events: none of them shapes the games that teach the rules, and every
// one is on the home screen when it opens, its welcome coming up at once and again after a restart.
TEST_F(EventsProfileTest, EveryEventWaitsForTheMenuAndThenAllAreThereWithTheirWelcomes) {
  Open();
  for (int won = 1; won <= 3; ++won) {
    WaitForPuzzle();
    EXPECT_FALSE(Service<puzzle::CoreInput>().Requests.GetPrioritisedRequest()) << "game " << won;
    Finish(60);
    Tap(won < 3 ? "PlayAgainButton" : "GoHomeButton");
  }
  WaitForMenu();
  const auto allOnShow = [this] {
    return std::ranges::all_of(
        std::array{"CollectionEventBadge", "CollectionLeaderboardBadge", "LetterblockerBadge",
                   "SpinnerEventBadge", "OfferLadderBadge"},
        [this](const char* badge) { return Sees(std::string("//") + badge); });
  };
  const auto aWelcome = [this] {
    return Sees("//LetterBlockerWelcomeView") || SeesText("Tile Hunt") || SeesText("Medal Cup");
  };
  EXPECT_TRUE(RunUntil(aWelcome, 30s));
  CloseWhatIsOpen();
  EXPECT_TRUE(RunUntil(allOnShow, 30s)) << EventsOnShow();

  LaunchAndStartUp();
  Open();
  WaitForMenu();
  EXPECT_TRUE(RunUntil(aWelcome, 30s));
  CloseWhatIsOpen();
  EXPECT_TRUE(RunUntil(allOnShow, 30s)) << EventsOnShow();
}

TEST_F(HappeningsTest, TheClockMovingOnBringsTheEventsRoundAsARestartDoes) {
  OpenAsVeteran(10);
  // Four mornings: each event of the three-day round comes and goes.
  const DateTime first = Clock::UtcNow().Date().AddDays(1).AddHours(9);
  constexpr int kDays = 4;
  const auto openOn = [this](DateTime morning) {
    Launch();
    Time().Set(morning);
    ASSERT_TRUE(StartUp());
    WaitForMenu();
    Advance(5s);
  };
  std::vector<std::string> restarted;
  for (int day = 0; day < kDays; ++day) {
    openOn(first.AddDays(day));
    restarted.push_back(EventsOnShow());
  }
  EXPECT_EQ(std::set<std::string>(restarted.begin(), restarted.end()).size(), 3u)
      << testing::PrintToString(restarted);

  // The device's clock set on, and the console's offset of days, with the game left running: the
  // next day of the listing comes round as it does after a restart.
  const std::vector<std::function<void()>> moves = {[this, first] { Time().Set(first.AddDays(1)); },
                                                    [] { TimeUtility::DaysOffset = 1; }};
  for (const auto& move : moves) {
    openOn(first);
    move();
    EXPECT_TRUE(RunUntil([&] { return EventsOnShow() == restarted[1]; }, 10s))
        << EventsOnShow() << " where a restart shows " << restarted[1];
    TimeUtility::DaysOffset = 0;
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(HappeningsTest, TheSpinnerEventReadsInSpanishOnATablet) {
  flags.Window = IVec2(1536, 2048);
  OpenAsVeteran(10);
  Terms::Current().SetLanguage("es");
  ASSERT_TRUE(WaitForBadge());
  Collect(2);
  ASSERT_TRUE(RunUntil([this] { return State()->Score == 2; }));
  Advance(3s);
  Snapshot("happenings_spinner_badge_tablet_es");
  Tap("//SpinnerEventBadge");
  WaitFor("SpinnersView");
  Advance(1s);
  EXPECT_TRUE(SeesText("Ruleta semanal"));
  EXPECT_TRUE(SeesText("Victorias para tu próximo giro: 3"));
  Snapshot("happenings_spinner_tablet_es");
}

}  // namespace
}  // namespace tessary
