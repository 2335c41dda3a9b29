/*
 * Registers options on a debug console, directly or from the fields of a page, then lists them,
 * types into them and presses them, and reads the effect from the variables behind them.
 * SamplePage supplies such a page, and the fixture holds the console with a coin counter that its
 * buttons raise. Initialize has to come before the console can be opened: the first test leaves it
 * out and finds that neither F1 nor Open has an effect. The last test works through keys and
 * touches instead of calls.
 */
#include "app/ui/debug_console/debug_console.h"

#include "app/ui/support/layer_test.h"
#include "foundation/motor/motor_events_provider.h"
#include "framework/quenby/debug/drop_down_data.h"
#include "platform/engine/draw/screen.h"

namespace tessary {
namespace {

using testing::ElementsAre;

// A page as the framework's systems write them.
class SamplePage final : public quenby::IDebugOptions, public Owner {
 public:
  void DescribeOptions(Fields& f) override {
    // Days passes through a getter and a setter, the next three fields are bound by reference, and
    // UserID has a getter alone, so the page gives no way to write it.
    f.Property("Days", [this] { return days; }, [this](int value) { days = value; });
    f("Name", name)("Muted", muted)("Language", language);
    f.Property("UserID", [] { return std::string("42"); });
  }
  std::string Category() const override { return "[Sample] Page"; }
  std::vector<std::pair<std::string, std::function<void()>>> Buttons() override {
    return {{"Logout and quit", [this] { ++logouts; }}};
  }

  int days = 0;
  std::string name = "Ines";
  bool muted = false;
  // Starts at index 0, "en"; choosing "es" must therefore report index 1.
  quenby::DropDownData language{0, {"en", "es"}};
  int logouts = 0;
};

class DebugConsoleTest : public LayerTest {
 protected:
  MotorEventsProvider motor;
  // Built from motor, so it has to be declared after it; members are destroyed in reverse, which
  // keeps motor alive for longer than the console.
  DebugConsole console{motor};
  int coins = 0;
};

TEST_F(DebugConsoleTest, NothingOpensBeforeTheConsoleHasStarted) {
  console.AddButton("Add Coins", "Currency", 0, [this] { ++coins; });
  PressKey(Key::F1);
  Advance(0.1s);
  console.Open();
  EXPECT_FALSE(console.IsOpen());
  EXPECT_FALSE(console.IsInitialized());
}

// Groups keep the order in which they first appeared, not the alphabet. Within Currency, Coins has
// priority 0 and comes before Add Coins with 1, although it was added later.
TEST_F(DebugConsoleTest, OptionsListByGroupThenPriorityAndActOnTheirValues) {
  console.Initialize();
  int days = 0;
  console.AddNumber(
      "Days", "TimeOffset", 0, [&] { return days; }, [&](int value) { days = value; });
  const auto coinsButton = console.AddButton("Add Coins", "Currency", 1, [this] { ++coins; });
  console.AddNumber("Coins", "Currency", 0, [this] { return coins; }, [this](int c) { coins = c; });
  // Entering an empty text must leave no value at all, not an empty string.
  std::optional<std::string> key;
  console.AddText("Key", "Quests", 0, [&] { return key; }, [&](auto text) { key = text; });
  EXPECT_THAT(console.Listing(),
              ElementsAre("TimeOffset/Days", "Currency/Coins", "Currency/Add Coins", "Quests/Key"));

  console.Enter("TimeOffset", "Days", "-2");
  console.Enter("TimeOffset", "Days", "two");  // not a number: kept as it was
  EXPECT_EQ(days, -2);
  console.Press("Currency", "Add Coins");
  EXPECT_EQ(coins, 1);
  console.Enter("Quests", "Key", "");
  EXPECT_EQ(key, std::nullopt);
  console.Enter("Quests", "Key", "win_games");
  EXPECT_EQ(key, "win_games");

  console.RemoveOption(coinsButton);
  EXPECT_THAT(console.Listing(), ElementsAre("TimeOffset/Days", "Currency/Coins", "Quests/Key"));
}

TEST_F(DebugConsoleTest, APagesFieldsBecomeOptionsOfItsCategory) {
  console.Initialize();
  SamplePage page;
  console.AddOptionContainer(page);
  // Adding the same page again must not list its options twice.
  console.AddOptionContainer(page);
  console.AddSystemInfo("Current User", {"User ID", [] { return std::string("42"); }, false});
  EXPECT_THAT(console.Listing(),
              ElementsAre("[Sample] Page/Days", "[Sample] Page/Name", "[Sample] Page/Muted",
                          "[Sample] Page/Language", "[Sample] Page/UserID",
                          "[Sample] Page/Logout and quit", "Current User/User ID"));

  int chosen = -1;
  page.language.OnOptionSelected.Subscribe(page, [&](int index) { chosen = index; });
  console.Enter("[Sample] Page", "Days", "30");
  console.Enter("[Sample] Page", "Name", "Lorna");
  console.Press("[Sample] Page", "Muted");
  console.Enter("[Sample] Page", "Language", "es");
  // Repeating the choice must neither undo it nor move on to another entry.
  console.Enter("[Sample] Page", "Language", "es");
  console.Press("[Sample] Page", "Logout and quit");
  EXPECT_EQ(page.days, 30);
  EXPECT_EQ(page.name, "Lorna");
  EXPECT_TRUE(page.muted);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(page.logouts, 1);
  // This option shows a value and has nothing to press, so the call throws instead of passing
  // silently.
  EXPECT_THROW(console.Press("[Sample] Page", "UserID"), std::invalid_argument);

  console.RemoveOptionContainer(page);
  EXPECT_THAT(console.Listing(), ElementsAre("Current User/User ID"));
}

TEST_F(DebugConsoleTest, F1OrALongPressTopLeftOpensTheConsoleOnTheScreen) {
  console.Initialize();
  int days = 3;
  console.AddNumber(
      "Days", "TimeOffset", 0, [&] { return days; }, [&](int value) { days = value; });
  console.AddButton("Add Coins", "Currency", 0, [this] { ++coins; });
  SamplePage page;
  console.AddOptionContainer(page);

  PressKey(Key::F1);
  Advance(0.5s);
  ASSERT_TRUE(console.IsOpen());
  Snapshot("debug_console");
  EXPECT_TRUE(Sees("DebugConsole"));
  Tap("Add Coins");
  EXPECT_EQ(coins, 1);
  Tap("CloseButton");
  Advance(0.5s);
  EXPECT_FALSE(console.IsOpen());

  // Holding for one second is too short; by the release after two seconds the console must be
  // open.
  Touch(TouchPhase::Began, Vec2{30, 30});
  Advance(1s);
  EXPECT_FALSE(console.IsOpen());
  Advance(1s);
  Touch(TouchPhase::Ended, Vec2{30, 30});
  EXPECT_TRUE(console.IsOpen());
}

}  // namespace
}  // namespace tessary
