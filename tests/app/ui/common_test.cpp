/*
 * Exercises small shared interface parts by driving them with taps, swipes and direct calls, then
 * checking text, position, sound and haptic pulses. The widget tests put their object on a canvas
 * through Show, Place or Build and then advance time in steps, because layout, countdowns and
 * animations move only with it. Callbacks are subscribed with the fixture's owner and collect into
 * local variables. The last two tests need no widget and compare plain results of the ordinal
 * formatter and the device check.
 */
#include "app/shell/time/time_utility.h"
#include "app/ui/common/device_type_checker.h"
#include "app/ui/common/integer_picker.h"
#include "app/ui/common/notification_badge.h"
#include "app/ui/common/ordinal_formatter.h"
#include "app/ui/common/ui_timer_button.h"
#include "app/ui/support/layer_test.h"
#include "platform/core/time/virtual_clock.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

using testing::ElementsAre;

class CommonTest : public LayerTest {
 protected:
  // Builds under the root canvas and advances 0.1s so that layout has run before a test reads
  // sizes or positions. After a later change to the tree the test has to advance again itself.
  SceneObject& Place(std::string xml) {
    SceneObject& object = Build(std::move(xml), &RootCanvas());
    Advance(0.1s);
    return object;
  }
};

TEST_F(CommonTest, OnlyAnAcceptedClickPulsesAndSounds) {
  auto& button = Show("PrimaryButton").RequireComponent<UIButton>();
  std::vector<HapticPulse> pulses;
  hapticDevice.OnPulse.Subscribe(owner, [&](HapticPulse pulse) { pulses.push_back(pulse); });
  const Vec2 centre = Find("PrimaryButton").Area.Center();

  // A swipe from the button's centre and a tap while it isn't interactable must both stay without
  // a pulse; the one accepted tap further down gives exactly one.
  Swipe(centre, Vec2{5, 5}, 0.2s);
  button.SetInteractable(false);
  Tap(centre);
  EXPECT_THAT(pulses, ElementsAre());
  button.SetInteractable(true);
  Tap(centre);
  EXPECT_THAT(pulses, ElementsAre(HapticPulse::Medium));
  EXPECT_EQ(audio.GetAudioSourceComponentsPlaying().size(), 1U);
  Advance(1s);
  EXPECT_EQ(button.GetTransform().LocalScale(), Vec2{1});
}

TEST_F(CommonTest, ATimerButtonClicksOnlyAfterItsLatestCountdown) {
  const VirtualClock clock;
  auto& button = Place(R"(<PrimaryButton><UITimerButton TimeLeft="Label"/></PrimaryButton>)")
                     .RequireComponent<UITimerButton>();
  int clicks = 0;
  button.OnButtonClick.Subscribe(owner, [&] { ++clicks; });
  button.SetReadyText("Free");
  // Hours aren't turned into days, so just over a day reads 24:00:05, while a short time drops the
  // hours and reads 00:03.
  button.SetTimer(TimeUtility::GetCurrentServerTime() + 24h + 5s);
  EXPECT_EQ(button.GetTextString(), "24:00:05");
  // Replaces the day-long timer. If the first one still counted, the click after 5 seconds would
  // be refused; the click at 2 seconds comes one second early and is ignored.
  button.SetTimer(TimeUtility::GetCurrentServerTime() + 3s);
  EXPECT_EQ(button.GetTextString(), "00:03");
  Advance(2s);
  button.FakeClick();
  Advance(3s);
  button.FakeClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.GetTextString(), "Free");
}

TEST_F(CommonTest, APickerStopsAtItsEnds) {
  auto& picker = Show("Stepper").RequireComponent<IntegerPicker>();
  std::vector<int> values;
  picker.OnUpdated.Subscribe(owner, [&](int value) { values.push_back(value); });
  picker.UpdateTier(0, true);
  // Minus at 0 and the third Plus at 2 change nothing and report nothing, so setting 0 and four
  // taps yield three values. Plus ends up disabled at the top.
  for (const char* name : {"Minus", "Plus", "Plus", "Plus"}) Tap(Find(name).Area.Center());
  EXPECT_THAT(values, ElementsAre(0, 1, 2));
  EXPECT_FALSE(Find("Plus").Enabled);
}

TEST_F(CommonTest, AboveItsThresholdAGroupDealsItsChildrenIntoTwoCentredRows) {
  const SceneObject& group =
      Place(R"(<AlternatingRowLayoutGroup Size="600" Spacing="20" Threshold="2">
      <Object Size="100"/><Object Size="100"/><Object Size="100"/></AlternatingRowLayoutGroup>)");
  const auto at = [&](int index) {
    return Vec2{group.Child(index).GetTransform().LocalPosition()};
  };
  // Children alternate between the rows: 0 and 2 go to the upper, 1 to the lower. Centres in a row
  // are 100 + 20 apart, hence -60 and 60, and the single child below sits at 0.
  EXPECT_EQ(at(0), Vec2(-60, 0));
  EXPECT_EQ(at(1), Vec2(0, -100));
  EXPECT_EQ(at(2), Vec2(60, 0));
  // Two children no longer exceed the threshold, so both share one row and the former child of the
  // lower row moves up to 60.
  group.Child(2).Destroy();
  Advance(0.1s);
  EXPECT_EQ(at(1), Vec2(60, 0));
}

TEST_F(CommonTest, AFittedPopupKeepsItsMarginsAndAnIconFollowsItsText) {
  const SceneObject& parent = Place(R"(<Object Size="1000">
      <PopupSizeFitter Name="Sheet" ViewAspectRatio="2"/><Text Name="Price" Text="5"/>
      <RepositionAfterTextNonQuenby Name="Icon" Size="40" TextLabel="Price"/></Object>)");
  // The width leaves 100 of the parent's 1000 free, and the aspect ratio of 2 gives the height:
  // 900 / 2 = 450.
  EXPECT_EQ(parent.Child(0).GetTransform().Size(), Vec2(900, 450));
  const float before = Find("Icon").Area.Min.x;
  parent.Child(1).RequireComponent<Text>().SetText("55555");
  Advance(0.1s);
  EXPECT_GT(Find("Icon").Area.Min.x, before + 10);
}

TEST_F(CommonTest, LoadingDotsCycleAndLeaveTheTextAsItWas) {
  SceneObject& label = Build(R"(<Text Text="Wait"><LoadingTextComponent UpdateRate="1s"/></Text>)");
  const Text& text = label.RequireComponent<Text>();
  // Checks fall half way between the one-second updates, so a small shift in timing can't change
  // the result. Two updates later the count has wrapped from three dots to one.
  Advance(4.5s);
  EXPECT_EQ(text.GetText(), "Wait...");
  Advance(2s);
  EXPECT_EQ(text.GetText(), "Wait.");
  label.SetActive(false);
  EXPECT_EQ(text.GetText(), "Wait");
}

TEST_F(CommonTest, ABadgeShowsItsCountAndGoesAwayWithNothingToCount) {
  SceneObject& object = Place(R"(<Badge Active="false"><NotificationBadge Text="Label"/></Badge>)");
  auto& badge = object.RequireComponent<NotificationBadge>();
  const Text& label = object.Child(0).RequireComponent<Text>();
  ASSERT_TRUE(badge.IsAlive());

  badge.SetUnreadText("12", true, true);
  EXPECT_TRUE(object.IsActiveSelf());
  EXPECT_EQ(label.GetText(), "12");
  for (const std::optional<std::string>& nothing : {std::optional<std::string>(), {""}}) {
    badge.SetUnreadText(nothing, true, true);
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_EQ(label.GetText(), "12") << "a hidden badge keeps its last text";
  }
  // With the last argument false, a missing count doesn't hide the badge: it is shown with an
  // empty label.
  badge.SetUnreadText(std::nullopt, true, false);
  EXPECT_TRUE(object.IsActiveSelf());
  EXPECT_EQ(label.GetText(), "");
  badge.SetUnreadText("4", false, true);
  EXPECT_EQ(label.GetText(), "4");

  // The badge counts as alive only while its label exists, even though its own object is still
  // there.
  object.Child(0).Destroy();
  Advance(0.1s);
  EXPECT_FALSE(badge.IsAlive());
  badge.SetUnreadText(std::nullopt, true, true);
  EXPECT_TRUE(object.IsActiveSelf()) << "a badge without its label is left alone";
}

TEST_F(CommonTest, Ordinals) {
  for (const auto& [key, suffix] : {std::pair{"nth_one", "st"},
                                    {"nth_two", "nd"},
                                    {"nth_three", "rd"},
                                    {"nth_teens", "th"},
                                    {"nth/default", "."}}) {
    Terms::Current().Add("en", key, suffix);
  }
  // The last two digits are looked at before the last one: 112 ends in 12 and takes "th", not
  // "nd". The sign doesn't affect the choice, and 100 falls to the default suffix.
  for (const auto& [n, text] :
       {std::pair{21, "21st"}, {22, "22nd"}, {-3, "-3rd"}, {112, "112th"}, {100, "100."}}) {
    EXPECT_EQ(OrdinalFormatter::Format(n, "nth"), text);
  }
  // Without any terms for the prefix the bare number comes back.
  EXPECT_EQ(OrdinalFormatter::Format(1, "unknown"), "1");
}

TEST(DeviceTypeTest, ATabletIsBothLargeAndSquat) {
  using namespace DeviceTypeChecker;
  // The long side is 1.6 times the short one here. At 2400 by 1080 the ratio is about 2.2, too
  // slender for a tablet even with the lowest second argument of the three.
  EXPECT_EQ(GetDeviceType({2560, 1600}, 240), DeviceType::Tablet);
  EXPECT_EQ(GetDeviceType({2400, 1080}, 100), DeviceType::Phone);
  EXPECT_EQ(GetDeviceType({1080, 1920}, 400), DeviceType::Phone);
}

}  // namespace
}  // namespace tessary
