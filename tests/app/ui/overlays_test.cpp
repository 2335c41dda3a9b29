/*
 * Checks what is laid over a screen: a tutorial with a cutout, an input block, a speech bubble and
 * badges. Tutorial turns the steps of its controller into calls on an OnboardingView, and
 * Happenings supplies badges and records what it is told about them. The tests tap, let time pass
 * and then read what is visible. Order matters in several of them, since they start a step while
 * an earlier one is still fading, or undo a block that was never set.
 */
#include "app/ui/badges/badge_display.h"
#include "app/ui/common/screen_input_blocker.h"
#include "app/ui/common/speech_bubble.h"
#include "app/ui/onboarding/onboarding_controller.h"
#include "app/ui/onboarding/onboarding_view.h"
#include "app/ui/support/layer_test.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/screen.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using OverlaysTest = LayerTest;

class Tutorial final : public OnboardingController {
 public:
  explicit Tutorial(OnboardingView& view) : _view(view) {
    view.Setup();
    view.SetOverlayActive(true);
    view.OnAnyClick.Subscribe(*this, &Tutorial::ShowNextStep);
    // Steps count from 0, so Init(3) gives 0, 1 and 2. The constructor shows step 0, and with the
    // view already set up and subscribed, a click leads on to the next one.
    Init(3);
    ShowNextStep();
  }

  int Completions = 0;

 private:
  void ApplyStep(int step) override {
    // The cutout belongs to step 1 alone. The last number widens it by that share of the screen's
    // height, as the test below works out.
    _view.SetRectTransformActive(step == 1, "Play", 0.025f, 0.01f);
    _view.SetDialogueActive({true, 0.5f, fmt::format("Step {}", step)});
  }
  void OnboardingCompleted() override {
    ++Completions;
    _view.SetOverlayActive(false);
    _view.SetDialogueActive({});
  }

  OnboardingView& _view;
};

TEST_F(OverlaysTest, ATutorialDarkensTheScreenCutsOutItsTargetAndCompletesOnce) {
  Build(R"(<Box Color="sky"><PrimaryButton Name="Play" Anchor="Bottom" Margin="200" Text="Play"/>
           </Box>)",
        &RootCanvas());
  Tutorial tutorial(assets.Instantiate<OnboardingView>("TutorialOverlay"));
  const auto next = [this] {
    Tap(Vec2{5, 5});
    Advance(1s);
  };
  next();
  Snapshot("tutorial");
  EXPECT_EQ(TextOf("Speech"), "Step 1");
  const auto& darkness = Find("Darkness").Object->RequireComponent<CutoutOverlay>();
  EXPECT_FLOAT_EQ(darkness.Alpha(), 0.94f);
  // The cutout is stored in the overlay's own space, so it is turned into screen coordinates
  // before it is compared with the button.
  const Rect hole = LocalToScreen(darkness.Object()).Bounds(darkness.GetCutout(0).Bounds);
  const Rect wanted = ScreenRectOf(*Find("Play").Object).Expanded(0.01f * Screen::Size().y);
  EXPECT_LT(glm::length(hole.Min - wanted.Min) + glm::length(hole.Max - wanted.Max), 0.1f);

  next();
  // Step 2 has no target, so the hole has closed, but the tutorial is not complete until the tap
  // after it.
  EXPECT_EQ(darkness.GetCutout(0).Alpha, 0);
  EXPECT_EQ(tutorial.Completions, 0);
  next();
  // One tap more than there are steps must not complete the tutorial again.
  next();
  EXPECT_EQ(tutorial.Completions, 1);
  EXPECT_FALSE(Sees("Darkness") || Sees("Speaker"));
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(OverlaysTest, AStepShownWhileTheMascotFadesOutStays) {
  auto& view = assets.Instantiate<OnboardingView>("TutorialOverlay");
  view.Setup();
  view.SetDialogueActive({true, 0, "One"});
  Advance(1s);
  view.SetDialogueActive({});
  // The fade has only begun when the next dialogue arrives; its end must not hide the new text.
  Advance(0.1s);
  view.SetDialogueActive({true, 0, "Two"});
  Advance(1s);
  EXPECT_EQ(TextOf("Speech"), "Two");
}

TEST_F(OverlaysTest, InputIsBlockedUntilTheLastBlockIsRemovedUnlessItIsForced) {
  const auto scope = MakeScope([](auto& b) { ScreenInputBlockerConfigurator().Configure(b); });
  auto& blocker = scope->Resolve<ScreenInputBlockerController>();
  int clicks = 0;
  Show("PrimaryButton").RequireComponent<UIButton>().OnButtonClick.Subscribe(owner, [&] {
    ++clicks;
  });
  const auto reachesButton = [&] {
    // Reset here, so that an answer depends on this tap and not on earlier ones.
    clicks = 0;
    Tap(Find("PrimaryButton").Area.Center());
    return clicks > 0;
  };
  // Removing a block that was never set must not count as minus one. If it did, two blocks and one
  // removal would come to 0 and let the tap through; instead 1 remains.
  blocker.RemoveBlock();
  blocker.BlockView();
  blocker.BlockView();
  blocker.RemoveBlock();
  EXPECT_FALSE(reachesButton());
  blocker.ForceAllowInput();
  // Forcing lets taps through but leaves the block in place, so ending the force blocks input
  // again.
  EXPECT_TRUE(reachesButton() && blocker.IsInputBlocked());
  blocker.ResetForceAllowInput();
  EXPECT_FALSE(reachesButton());
  blocker.RemoveBlock();
  EXPECT_TRUE(reachesButton());
}

TEST_F(OverlaysTest, ABubbleAtTheEdgeMovesInwardsAndClosesByItself) {
  Build(R"(<Box Color="sky"><DynamicTooltip Name="Hint" Position="460 0"/></Box>)", &RootCanvas());
  // Inactive objects are included, because the bubble need not be active before Toggle.
  auto& bubble = *world.FindComponent<DynamicSpeechBubble>(Include::Inactive);
  bubble.Setup("Win two more games to unlock this.", nullptr);
  bubble.Toggle();
  bubble.Hide();
  Advance(1s);
  Snapshot("tooltip");
  EXPECT_LT(Find("TextArea").Area.Max.x, Screen::Size().x);
  Advance(2s);
  EXPECT_FALSE(Sees("Hint"));
}

class Happenings final : public Asset, public IInteractiveBadgeProvider {
 public:
  std::vector<InteractiveBadgeData> InteractiveBadgesData() const override { return Wanted; }
  void AddedBadge(HomeScreenBadge& badge, const std::string& id) override {
    badge.Object().SetName(id);
    Heard.push_back("added " + id);
    // Raised from within the callback, while the display is still adding badges; the list in Heard
    // shows that none is added twice for it.
    OnBadgeListUpdated.Raise();
  }
  void BadgeClicked(HomeScreenBadge& badge) override { Heard.push_back("clicked " + badge.Id()); }

  std::vector<InteractiveBadgeData> Wanted;
  std::vector<std::string> Heard;
};

TEST_F(OverlaysTest, BadgesFollowTheirProvider) {
  Build(R"(<Box Color="sea"/>)", &RootCanvas());
  const auto badge = [this](const char* key) -> HomeScreenBadge& {
    return assets.LoadTemplate(key).RequireComponent<HomeScreenBadge>();
  };
  const auto happenings = std::make_shared<Happenings>();
  // One badge gives its side as text and the other as an enum value; both must land in the right
  // column.
  happenings->Wanted = {{"Gift", badge("HomeBadge"), "left"},
                        {"Race", badge("TimerProgressBadge"), BadgePosition::Right}};
  BadgeDisplayConfig config;
  // The first entry is a plain asset that provides no badges, and the display has to pass over it.
  config.BadgeConfigs = {std::make_shared<Asset>(), happenings};
  BadgeDisplayModel model;
  BadgeDisplayController display(config, model,
                                 Show("BadgeDisplay").RequireComponent<BadgeDisplayView>());

  auto& race = Find("RightBadges/Race").Object->RequireComponent<ProgressBadge>();
  race.Setup(3, 10);
  // Progress does not go back: 2 after 3 leaves "3/10". In the same way 12 is held at the goal and
  // gives "10/10".
  Await(race.UpdateProgress(2));
  EXPECT_EQ(TextOf("Race/Progress"), "3/10");
  Advance(0.1s);
  Tap("LeftBadges/Gift");
  Snapshot("badges");
  Await(race.UpdateProgress(12));
  EXPECT_EQ(TextOf("Race/Progress"), "10/10");

  happenings->Wanted.pop_back();
  // Only Race has left the list. Gift must stay without being added anew, so Heard gains no
  // further "added" entry.
  happenings->OnBadgeListUpdated.Raise();
  EXPECT_FALSE(Sees("Race"));
  EXPECT_THAT(happenings->Heard, ElementsAre("added Gift", "added Race", "clicked Gift"));
  display.Dispose();
  EXPECT_FALSE(Sees("Gift"));
}

}  // namespace
}  // namespace tessary
