// The letter blocker in the whole game, as the server serves it: its badge after the fifth win, the
// welcome popup, joining, and the path after each game.
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "features/live_events/competitions/competition_badge_controller.h"
#include "features/live_events/letter_blocker/letter_blocker_competition.h"
#include "main/support/game_flow_test.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/terms/terms.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/view/addons/letter_block_views.h"
#include "puzzle/view/scope/core_scope.h"

namespace tessary {
namespace {

class LetterBlockerJourneyTest : public GameFlowTest {
 protected:
  LetterBlockerJourneyTest() {
    flags.Profile = "events";
    // Only the letter blocker's popups come up.
    PatchContent("commerce/offers.json", R"({"weekend_chest:1": null})");
  }
  void OpenTheBadge() {
    // Not while a game is under way.
    Progress().ClearCurrentGame();
    Service<CompetitionBadgeController>().UpdateBadgeList();
    const bool seen = RunUntil([this] { return Sees("//LetterblockerBadge"); }, 30s);
    ASSERT_TRUE(seen);
    Advance(1s);
    Tap("//LetterblockerBadge");
    Advance(2s);
  }
};

TEST_F(LetterBlockerJourneyTest, JoiningOpensThePathAndAWinMovesUpIt) {
  OpenAsVeteran(5);
  Advance(3s);
  CloseWhatIsOpen();
  OpenTheBadge();
  Snapshot("letter_blocker_welcome");
  EXPECT_TRUE(SeesText("Win 5 consecutive matches to claim the Grand Prize!"));
  Tap("//StartButton");
  Advance(3s);
  Snapshot("letter_blocker_joined");
  EXPECT_TRUE(SeesText("Beat 5 levels to complete the challenge!"));
  EXPECT_TRUE(SeesText("0/5"));
  const auto avatarClearOfStep1 = [this] {
    const Rect face = Find("//LetterBlockerProgressionView//Avatar/Face").Area;
    const Rect step = Find("//LetterBlockerProgressionView//Path5/Step1").Area;
    return face.Intersection(step).IsEmpty();
  };
  EXPECT_TRUE(avatarClearOfStep1());
  // The avatar stands on the path's panel, not over its edge.
  const Rect face = Find("//LetterBlockerProgressionView//Avatar/Face").Area;
  EXPECT_EQ(Find("//LetterBlockerProgressionView//Stage").Area.Intersection(face), face);
  // The path's info button opens how the challenge works, over the path.
  Tap("//LetterBlockerProgressionView//InfoButton");
  Advance(2s);
  EXPECT_TRUE(SeesText("Win each level in a row to reach the Grand Prize."));
  Tap("//LetterBlockerInfoPopup//CloseButton");
  Advance(2s);
  EXPECT_TRUE(Sees("//LetterBlockerProgressionView"));

  const auto request = Service<puzzle::CoreInput>().Requests.GetPrioritisedRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->RequesterId, "Letterblocker");
  ASSERT_TRUE(request->BoardSize);
  EXPECT_EQ(request->BoardSize->Name, "6x7");
  EXPECT_EQ(request->GetBoardAddonIds(), std::vector<std::string>{"LetterBlock"});

  // A won game of the event: back home, the path shows the step won and the avatar on it.
  Tap("//LetterBlockerProgressionView//CloseButton");
  Advance(2s);
  PlayAWholeGame(60);
  ASSERT_TRUE(RunUntil([this] { return SeesText("1/5"); }, 30s));
  Advance(3s);
  Snapshot("letter_blocker_progressed");
  EXPECT_TRUE(SeesText("Congratulations! You advanced to the next step"));
  // Standing on the first level, the avatar leaves its tile in sight.
  EXPECT_TRUE(Sees("//Path5/Step1/Completed"));
  EXPECT_TRUE(avatarClearOfStep1());
}

// Joined from the welcome that the home screen shows while a game is left under way: the path that
// follows closes on "Tap to continue", and the event's button is on the home screen at once.
TEST_F(LetterBlockerJourneyTest, JoinedWhileAGameIsUnderWayThePathClosesOnATapAndTheButtonShows) {
  OpenAsVeteran(5);
  Progress().LevelStarted({});
  Service<CompetitionBadgeController>().UpdateBadgeList();
  ASSERT_TRUE(RunUntil([this] { return Sees("//LetterBlockerWelcomeView"); }, 30s));
  Advance(1s);
  EXPECT_FALSE(Sees("//LetterblockerBadge")) << "not joined yet, and a game is under way";
  Tap("//StartButton");
  Advance(3s);
  ASSERT_TRUE(Sees("//LetterBlockerProgressionView"));
  ASSERT_TRUE(SeesText("Tap to continue"));
  Tap("//LetterBlockerProgressionView//TapArea");
  Advance(2s);
  EXPECT_FALSE(Sees("//LetterBlockerProgressionView"));
  EXPECT_FALSE(Progress().CurrentGameId().empty());
  EXPECT_TRUE(RunUntil([this] { return Sees("//LetterblockerBadge"); }, 2s));
}

// The welcome that the scheduler shows, closed by its X, answers it with a dismissal: it backs off
// and no popup is left unanswered.
TEST_F(LetterBlockerJourneyTest, TheScheduledWelcomeClosedByItsCrossCountsAsADismissal) {
  // The profile shows the welcome on the first screen already.
  OpenAsVeteran(5);
  ASSERT_TRUE(RunUntil([this] { return Sees("//LetterBlockerWelcomeView"); }, 30s));
  Advance(1s);
  Tap("//LetterBlockerWelcomeView/../..//CloseButton");
  Advance(5s);
  EXPECT_FALSE(Sees("//LetterBlockerWelcomeView"));
  // Put off, it does not come back after the next game.
  CloseWhatIsOpen();
  PlayAWholeGame(60);
  Advance(10s);
  EXPECT_FALSE(Sees("//LetterBlockerWelcomeView"));
  EXPECT_THAT(log.Errors(),
              testing::Not(testing::Contains(testing::HasSubstr("did not call back"))));
  const auto popup = Service<PopupSchedulerUserStateModel>().GetPopup("letter_blocker_welcome");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->TimesDismissed, 1);
}

// Two wins reach 2/5; a loss ends the run with a half-hour wait, after which the next run starts
// again on the first board.
TEST_F(LetterBlockerJourneyTest, ALossAfterTwoWinsWaitsHalfAnHourAndStartsAgainOnTheFirstBoard) {
  OpenAsVeteran(5);
  Advance(3s);
  CloseWhatIsOpen();
  OpenTheBadge();
  Tap("//StartButton");
  Advance(3s);
  Tap("//LetterBlockerProgressionView//CloseButton");
  Advance(2s);
  const auto board = [this] {
    const auto request = Service<puzzle::CoreInput>().Requests.GetPrioritisedRequest();
    return request && request->BoardSize ? request->BoardSize->Name : std::string("none");
  };
  const auto play = [this](int score) { PlayAWholeGame(score); };
  play(60);
  ASSERT_TRUE(RunUntil([this] { return SeesText("1/5"); }, 30s));
  CloseWhatIsOpen();
  EXPECT_EQ(board(), "7x8");
  play(60);
  ASSERT_TRUE(RunUntil([this] { return SeesText("2/5"); }, 30s));
  Advance(3s);
  Snapshot("letter_blocker_two_wins");
  EXPECT_TRUE(SeesText("2/5"));
  // The first win's path was closed while it still moved, and its level counts as seen.
  EXPECT_TRUE(Sees("//Path5/Step1/Completed"));
  CloseWhatIsOpen();
  play(10);
  Advance(3s);
  CloseWhatIsOpen();
  EXPECT_EQ(board(), "none");
  OpenTheBadge();
  Snapshot("letter_blocker_cooldown");
  EXPECT_TRUE(SeesText("You failed the challenge. Next Vodeduz Quest will start in:"));
  // Nothing offers a start before the cooldown ends.
  EXPECT_FALSE(Sees("//StartButton"));
  CloseWhatIsOpen();
  // The same on a tablet, in Spanish.
  Screen::Resize({1536, 2048});
  Terms::Current().SetLanguage("es");
  Advance(1s);
  OpenTheBadge();
  Snapshot("letter_blocker_cooldown_tablet_es");
  EXPECT_FALSE(Sees("//StartButton"));
  CloseWhatIsOpen();
  Terms::Current().SetLanguage("en");
  Screen::Resize(Screen::kDefaultSize);
  Advance(1s);

  Time().Jump(TimeSpan::FromMinutes(31));
  Advance(3s);
  CloseWhatIsOpen();
  OpenTheBadge();
  if (Sees("//StartButton")) {
    Tap("//StartButton");
    Advance(3s);
  }
  Snapshot("letter_blocker_after_cooldown");
  EXPECT_TRUE(SeesText("0/5"));
  EXPECT_EQ(board(), "6x7");
}

TEST_F(LetterBlockerJourneyTest, TheWelcomeReadsInSpanishOnATablet) {
  flags.Window = IVec2(1536, 2048);
  OpenAsVeteran(5);
  Terms::Current().SetLanguage("es");
  Advance(3s);
  CloseWhatIsOpen();
  OpenTheBadge();
  Snapshot("letter_blocker_welcome_tablet_es");
  EXPECT_TRUE(SeesText("¡Gana 5 partidas seguidas para llevarte el Gran Premio!"));
  Tap("//StartButton");
  Advance(3s);
  Snapshot("letter_blocker_joined_tablet_es");
  EXPECT_TRUE(SeesText("0/5"));
}

// A board of frogs that fills up: the frogs hop off it at the end of the first turn, in a window of
// a phone's shape and in a wide one, whose margins lie beside the game's column.
class FrogBoardTest : public GameFlowTest, public testing::WithParamInterface<IVec2> {
 protected:
  FrogBoardTest() {
    // All but five blank cells are taken, so the frogs leave at the end of the first turn.
    PatchSetting("BoardAddonsConfig",
                 R"({"BoardAddons": [{"Id": "LetterBlock", "Amounts": [-5]}]})");
  }

  static std::vector<puzzle::BoardAddonViewLetterBlock*> Frogs() {
    return World::Current().FindComponents<puzzle::BoardAddonViewLetterBlock>();
  }
  // Where the frogs' figures are drawn, of those that show at all.
  static std::vector<Rect> ShownFrogs() {
    std::vector<Rect> shown;
    for (const auto* frog : Frogs()) {
      for (const Graphic* graphic : frog->Object().GetComponentsInChildren<Graphic>()) {
        if (Opacity(*graphic) > 0) shown.push_back(ScreenRectOf(graphic->Object()));
      }
    }
    return shown;
  }
  static float Opacity(const Graphic& graphic) {
    float alpha = graphic.Alpha();
    for (const SceneObject* object = &graphic.Object(); object; object = object->Parent()) {
      const auto* group = object->GetComponent<CanvasGroup>();
      if (!group) continue;
      alpha *= group->Alpha();
      if (group->IgnoresParentGroups()) break;
    }
    return alpha;
  }
};

TEST_P(FrogBoardTest, FrogsThatHopOffAreDrawnOnlyInTheColumnAndGoBeforeTheScreensThatFollow) {
  OpenAsVeteran(7);
  Screen::Resize(GetParam());
  OpenPreGame();
  Tap("StartButton");
  ASSERT_TRUE(RunUntil([] {
    const auto* scope = World::Current().FindComponent<puzzle::CoreScope>();
    return scope && scope->Initialized();
  }));
  ASSERT_GT(Frogs().size(), 5);
  const Rect column = Screen::CanvasArea();
  // What of a frog shows on the screen and lies beside the column.
  const auto beside = [&column](const Rect& drawn) {
    const Rect seen = drawn.Intersection(Screen::Bounds());
    return !seen.IsEmpty() &&
           (seen.Min.x < column.Min.x - 0.5f || seen.Max.x > column.Max.x + 0.5f);
  };
  // Runs `frames` frames, or until `done`, and says where a frog was drawn that should not be.
  const auto watch = [this](
                         int frames, const std::function<bool(const Rect&)>& wrong,
                         const std::function<bool()>& done = [] { return false; }) {
    std::string first;
    int wrongFrames = 0;
    for (int frame = 0; frame < frames && !done(); ++frame, Advance(0s)) {
      for (const Rect& drawn : ShownFrogs()) {
        if (!wrong(drawn)) continue;
        if (wrongFrames++ == 0)
          first = fmt::format("frame {}: {}-{}, {}-{}", frame, drawn.Min.x, drawn.Max.x,
                              drawn.Min.y, drawn.Max.y);
        break;
      }
    }
    return wrongFrames == 0 ? std::string()
                            : fmt::format("{} frames, first {}", wrongFrames, first);
  };

  // They hop in from beside the board, and at the end of the first turn off it again.
  const auto gone = [] { return Frogs().empty(); };
  EXPECT_EQ(watch(1200, beside, gone), "")
      << "beside the column " << column.Min.x << "-" << column.Max.x;
  EXPECT_EQ(Frogs().size(), 0) << "frogs are left after the hop off the board";

  // The loss, in the player's turn, the game-over screen and the sheet of the rematch that it
  // counts down to.
  auto& game = World::Current()
                   .FindComponent<puzzle::CoreScope>()
                   ->GetContainer()
                   .Resolve<puzzle::GameStateController>();
  ASSERT_TRUE(
      RunUntil([&] { return game.IsToMove(puzzle::PlayerType::Local) && !game.IsTurnHeld(); }));
  End(10);
  const auto any = [](const Rect&) { return true; };
  EXPECT_EQ(watch(1800, any, [this] { return Sees("PreGameView"); }), "") << "after the game";
  ASSERT_TRUE(Sees("PreGameView"));
  EXPECT_EQ(watch(60, any), "") << "over the rematch sheet";
  Screen::Resize(Screen::kDefaultSize);
}

INSTANTIATE_TEST_SUITE_P(Windows, FrogBoardTest,
                         testing::Values(IVec2{1920, 1080}, IVec2{540, 1080}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace tessary
