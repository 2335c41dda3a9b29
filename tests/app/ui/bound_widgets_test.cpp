// The data-bound widgets and presenters, each wired as a screen's file would wire it.
#include <gmock/gmock.h>

#include "app/ui/presenters/time_left.h"
#include "app/ui/presenters/value_presenters.h"
#include "app/ui/widget_types.h"
#include "app/ui/widgets/bar_widgets.h"
#include "app/ui/widgets/control_widgets.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/support/quenby_test.h"
#include "platform/core/log/log.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/ui/controls/text_input.h"

namespace tessary {
namespace {

using quenby::DynamicValue;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for a real row model. The names given to the two observables are what markup and
// widgets look up: the RowView connection reads "Title", and the stepped slider is fed rows that
// differ only in "Threshold".
struct RowModel : quenby::Model {
  quenby::Observable<std::string> Title{*this, "Title"};
  quenby::Observable<int> Threshold{*this, "Threshold"};
};

// Lives outside the fixture because the actions are created from markup and hold no reference to
// the test. It outlasts a single test, so the fixture's constructor empties it.
std::vector<std::string> notes;

// Leaves a trace of each execution, so a test can check which branch of a graph ran, how often and
// in what order. It finishes without waiting, so the next action can follow at once.
class NoteAction : public quenby::ControllerAction<> {
  void Describe(Fields& f) override { f("Note", _note); }
  Task<> Execute(quenby::Context) override {
    notes.push_back(_note);
    co_return;
  }
  std::string _note;
};

class BoundWidgetsTest : public quenby::QuenbyTest {
 protected:
  // Registration comes before Start and before any Make, since the markup names these types. The
  // asset "Row" ties the name used by ModelDescriptor="Row" to the RowModel schema.
  BoundWidgetsTest() {
    RegisterWidgetTypes(assets.Types());
    assets.Types().Add<RowModel, NoteAction>();
    assets.AddText("Row", R"(<ModelDescriptor Schema="RowModel"/>)");
    notes.clear();
    Start();
  }

  // Builds a tree and gives it 50 ms to settle before the test touches it. A second call in the
  // same test points root at the new tree, so At, Send and Sent no longer reach the old one.
  void Make(std::string xml) {
    root = Build(std::move(xml));
    Run(50ms);
  }
  void Run(Seconds time) { MainLoop::Current().Advance(time); }
  // A single dot means the root itself. Any other name has to exist below the root, because the
  // result of the search is dereferenced directly.
  SceneObject& At(std::string_view name) {
    return name == "." ? *root : *root->FindDescendant(name);
  }
  // Writes straight into an input port, as a connection from a parent would. Many tests check the
  // result right after it without Run, which also pins down that the widget reacts at once and not
  // on a later frame.
  void Send(std::string_view name, std::string_view port, DynamicValue value) {
    At(name).RequireComponent<quenby::QuenbyComponent>().Ports().FindInput(port)->SetValue(value);
  }
  DynamicValue Sent(std::string_view name, std::string_view port) {
    return At(name).RequireComponent<quenby::QuenbyComponent>().Ports().FindOutput(port)->Value();
  }
  std::string Shown(std::string_view name) { return At(name).RequireComponent<Text>().GetText(); }
  // Joins the names of the root's direct children whose own active flag is set, in child order.
  // With B and D active and A inactive the result is "BD"; deeper descendants are not looked at.
  std::string ActiveChildren() {
    std::string names;
    for (SceneObject& child : root->EachChild()) names += child.IsActiveSelf() ? child.Name() : "";
    return names;
  }
  static quenby::ModelPtr Row(std::string title, int threshold = 0) {
    auto row = std::make_shared<RowModel>();
    row->Title = std::move(title);
    row->Threshold = threshold;
    return row;
  }

  // Empties itself when its object is destroyed, which the list test relies on to tell a kept row
  // from a removed one.
  Handle<SceneObject> root;
};

TEST_F(BoundWidgetsTest, AListReordersWithoutBeingRebuilt) {
  // Rank stands before Title in the tree, so the texts of a row read as its position followed by
  // its model's title, such as "1a".
  assets.AddText("RowView", R"(
    <DataProvider ModelDescriptor="Row">
      <Connection Output="Title" To="Title" Input="Text"/>
      <ListIndex><Connection Output="1-Based Index" To="Rank" Input="Text"/></ListIndex>
      <Text Name="Rank"><TextWidget/></Text>
      <Text Name="Title"><TextWidget/></Text>
    </DataProvider>)");
  Make(R"(<List Element="@RowView"/>)");
  // Sends a whole new list, lets the rows update and joins every text below the root, so one
  // string shows order, ranks and titles together.
  const auto show = [&](quenby::ModelList models) {
    Send(".", "Models", models);
    Run(50ms);
    std::string rows;
    for (Text* text : root->GetComponentsInChildren<Text>()) rows += text->GetText();
    return rows;
  };
  const auto a = Row("a"), b = Row("b"), c = Row("c"), d = Row("d");
  EXPECT_EQ(show({a, b, c}), "1a2b3c");
  // Taken before the reorder, so the checks below can compare object identity and not just the
  // text shown.
  const Handle<SceneObject> rowOfB = root->Child(1), rowOfC = root->Child(2);

  EXPECT_EQ(show({c, d, a}), "1c2d3a");
  // The row of c moved from third place to first and is still the same object. The row of b, which
  // is missing from the new list, was destroyed.
  EXPECT_EQ(rowOfC, &root->Child(0));
  EXPECT_FALSE(rowOfB);

  // A model listed twice gets one row, at its last place. Ranks still count positions in the list
  // as sent, so c shows 2 and a shows 3, while Count gives the two rows that exist.
  EXPECT_EQ(show({a, c, a}), "2c3a");
  EXPECT_EQ(Sent(".", "Count").As<int>(), 2);
  EXPECT_EQ(show({}), "");
}

TEST_F(BoundWidgetsTest, ACountdownFollowsTheLanguageAndRunsOutIntoItsExpiredText) {
  Make(R"(
    <CustomTimeLeft Formatter="ShortTimeFormatter" TimerExpiredText="time_left_expired">
      <Connection Output="Time Left" To="Label" Input="Text"/>
      <Text Name="Label"><TextWidget/></Text>
    </CustomTimeLeft>)");
  auto& countdown = root->RequireComponent<CustomTimeLeft>();
  // The deadline is absolute, 62 seconds from now, so the label can be checked as "1m 2s" before
  // any further time passes.
  Send(".", "Time", DateTimeOffset(Clock::UtcNow()) + TimeSpan(62s));
  EXPECT_EQ(Shown("Label"), "1m 2s");
  Terms::Current().SetLanguage("es");
  // The label changes with the language alone; no new time is sent and the loop doesn't run in
  // between.
  EXPECT_EQ(Shown("Label"), "1 min 2 s");

  int expiries = 0;
  countdown.OnTimeExpired.Subscribe(*root, [&] { ++expiries; });
  // 60 of the 62 seconds pass, so the countdown must still be running. The 4 seconds after that
  // carry it about 2 seconds past its end.
  Run(60s);
  EXPECT_EQ(countdown.GetState(), CustomTimeLeftState::Running);
  EXPECT_EQ(expiries, 0);
  Run(4s);
  EXPECT_EQ(Shown("Label"), "Terminado");
  EXPECT_EQ(countdown.GetState(), CustomTimeLeftState::Expired);
  // Asks for at least one event and leaves open how many times it is raised once the time is up.
  EXPECT_GT(expiries, 0);
}

TEST_F(BoundWidgetsTest, FormattersPickTheirUnits) {
  const auto clockFormat = assets.Load<TimeFormatter>("ClockTimeFormatter");
  const auto shortFormat = assets.Load<TimeFormatter>("ShortTimeFormatter");
  // The clock form lets hours grow past 24 and drops the fraction of a second: 26h 3min 4.9s gives
  // 26:03:04. The short form keeps two neighbouring units, starting at the largest that isn't zero
  // but no lower than minutes, so 1h gives "1h 0m" and zero gives "0m 0s".
  const std::tuple<TimeSpan, std::string, std::string> cases[] = {
      {26h + 3min + 4900ms, "26:03:04", "1d 2h"},
      {100h, "100:00:00", "4d 4h"},
      {1h, "01:00:00", "1h 0m"},
      {0s, "00:00:00", "0m 0s"}};
  for (const auto& [left, asClock, asShort] : cases) {
    EXPECT_EQ(clockFormat->FormatTimeLeft(left), asClock);
    EXPECT_EQ(shortFormat->FormatTimeLeft(left), asShort);
  }
}

TEST_F(BoundWidgetsTest, ATermHasAnInputForEachPlaceholderAndFollowsTheLanguageWhileHidden) {
  Make(R"(
    <Text><Localisation Key="time_left_days_hours"><Default Name="Hours" Value="?"/></Localisation></Text>)");
  // Days has neither a value nor a default and leaves nothing before its "d", while Hours falls
  // back to its default "?".
  EXPECT_EQ(Shown("."), "d ?h");
  Send(".", "Days", 3);
  // The language changes while the object is inactive. Once active again it must show the Spanish
  // term and still hold the 3 sent earlier, with Hours still on its default.
  root->SetActive(false);
  Terms::Current().SetLanguage("es");
  root->SetActive(true);
  EXPECT_EQ(Shown("."), "3 d ? h");
  // A key sent through the port replaces the one from the markup. An unknown key shows up as a
  // visible message in place of the text.
  Send(".", "Key", quenby::LocalisationKey("nothing"));
  EXPECT_EQ(Shown("."), "MISSING KEY 'nothing'");
}

TEST_F(BoundWidgetsTest, SelectorsMatchTheTextFormOfAValue) {
  Make(R"(
    <ObjectSelector DefaultObjects="D">
      <Case Value="True" Objects="A"/><Case Value="null" Objects="B"/>
      <Case Value="2" Objects="A"/><Case Value="2" Objects="B, D"/>
      <Object Name="A"/><Object Name="B"/><Object Name="D"/>
    </ObjectSelector>)");
  // With no value sent yet, the default objects are the ones shown.
  EXPECT_EQ(ActiveChildren(), "D");
  // Values are compared by their text, so the boolean true meets "True" and a null meets "null".
  // For 2 both cases match and the later one replaces the earlier: B and D are shown, A is not.
  const std::pair<DynamicValue, std::string> cases[] = {
      {true, "A"}, {nullptr, "B"}, {2, "BD"}, {"", "D"}};
  for (const auto& [value, active] : cases) {
    Send(".", "Value", value);
    EXPECT_EQ(ActiveChildren(), active);
  }

  // The case without a Value catches what no other case took. 1 runs just "one", although the open
  // case follows it, and 5 runs "other".
  Make(R"(
    <ExecuteActionsOnChange>
      <Case Value="1"><Actions><NoteAction Note="one"/></Actions></Case>
      <Case><Actions><NoteAction Note="other"/></Actions></Case>
    </ExecuteActionsOnChange>)");
  for (int value : {1, 5}) Send(".", "Value", value);
  EXPECT_THAT(notes, ElementsAre("one", "other"));
}

TEST_F(BoundWidgetsTest, ButtonsAndColoursFollowTheLastCaseThatMatches) {
  Make(R"(
    <Object>
      <ButtonEnabler Name="Enabler" DefaultButtons="A">
        <Case Value="x" Buttons="A"/><Case Value="x" Buttons="A, B"/><Case Value="none"/>
      </ButtonEnabler>
      <ColorSelector Name="Tinter" TargetGraphics="A" DefaultColor="#000000">
        <Case Value="x" Color="#FF0000"/><Case Value="x" Color="#00FF00"/>
      </ColorSelector>
      <Box Name="A"><ButtonWidget/></Box>
      <Box Name="B"><ButtonWidget/></Box>
    </Object>)");
  const auto enabled = [&] {
    std::string names;
    for (const char* name : {"A", "B"})
      names += At(name).RequireComponent<widgets::Button>().IsEnabled() ? name : "";
    return names;
  };
  // Before any value arrives the default list already applies: A is enabled and B, which it leaves
  // out, is disabled.
  EXPECT_EQ(enabled(), "A");
  // For "x" the second case wins in both widgets: A and B enabled, green and not red. "none" meets
  // a case without buttons, so both are disabled, but the tinter has no such case and uses its
  // default. Null matches nothing and brings both defaults back.
  const std::tuple<DynamicValue, std::string, Color> cases[] = {
      {"x", "AB", Color::FromRgb(0x00FF00)},
      {"none", "", Color::Black()},
      {nullptr, "A", Color::Black()}};
  for (const auto& [value, buttons, color] : cases) {
    Send("Enabler", "Value", value);
    Send("Tinter", "Value", value);
    EXPECT_EQ(enabled(), buttons) << value.ToString();
    EXPECT_EQ(At("A").RequireComponent<Graphic>().GetColor(), color) << value.ToString();
  }
}

TEST_F(BoundWidgetsTest, ListElementsSendOnlyAsManyModelsAsThereAre) {
  Make(R"(<ListElements NumElements="3"/>)");
  const auto a = Row("a"), b = Row("b"), c = Row("c");
  Send(".", "Models", quenby::ModelList{a, b, c});
  // The second list is one shorter than the first. Elements 1 and 2 are overwritten, while Element
  // 3 gets nothing new and keeps c from the first list.
  Send(".", "Models", quenby::ModelList{c, a});
  EXPECT_EQ(Sent(".", "Element 1").As<quenby::ModelPtr>(), c);
  EXPECT_EQ(Sent(".", "Element 2").As<quenby::ModelPtr>(), a);
  EXPECT_EQ(Sent(".", "Element 3").As<quenby::ModelPtr>(), c);
}

// Here no analytics are set up, so every report fails: it says what it would have sent, and the
// graph goes on.
TEST_F(BoundWidgetsTest, APressIsReportedWithTheBadgeBesideItAndNeverStopsItsGraph) {
  Make(R"(
    <ButtonWidget>
      <OnClick>
        <QuenbyButtonTracking TrackingElement="play" TrackingScreen="home" TrackingValue="7"
                              NotificationBadge="Badge"/>
        <NoteAction Note="after"/>
      </OnClick>
      <Object Name="Badge"/>
    </ButtonWidget>)");
  // Has to exist before the first click, since the reports are only visible as log text.
  LogCapture log;
  auto& button = root->RequireComponent<widgets::Button>();
  button.OnPointerClick({});
  // The first click finds the badge active and adds "_notification" to the element; the second
  // finds it hidden and reports plain "play".
  At("Badge").SetActive(false);
  button.OnPointerClick({});
  EXPECT_THAT(notes, ElementsAre("after", "after"));
  const std::string path = root->Name() + "/";
  EXPECT_TRUE(log.Contains("QuenbyButtonTracking at path " + path +
                           ". String0=play_notification, String1=home, String2=7"));
  // The comma right after "play" matters: without it the text would also be found in the first
  // report.
  EXPECT_TRUE(log.Contains("QuenbyButtonTracking at path " + path +
                           ". String0=play, String1=home, String2=7"));
}

TEST_F(BoundWidgetsTest, ATimeSelectorTakesTheShortestSpanThatIsNotBelowTheTimeLeft) {
  Make(R"(
    <TimeObjectSelector DefaultObjects="Far">
      <Case AfterTimeRemaining.Days="1" Objects="Day"/><Case AfterTimeRemaining.Hours="1" Objects="Hour"/>
      <Object Name="Far"/><Object Name="Day"/><Object Name="Hour"/>
    </TimeObjectSelector>)");
  // A time already past still picks the shortest span, Hour. 72h exceeds both spans and falls to
  // the default. 1h 2s is just over an hour, so the one-day case is the shortest that covers it.
  const std::pair<TimeSpan, std::string> cases[] = {{-5s, "Hour"}, {72h, "Far"}, {1h + 2s, "Day"}};
  for (const auto& [left, active] : cases) {
    Send(".", "Time", DateTimeOffset(Clock::UtcNow()) + left);
    EXPECT_EQ(ActiveChildren(), active);
  }
  // Nothing is sent here: 4 seconds bring the time left from 1h 2s to just under an hour, and the
  // selector moves from Day to Hour by itself.
  Run(4s);
  EXPECT_EQ(ActiveChildren(), "Hour");
}

TEST_F(BoundWidgetsTest, AToggleWaitsForItsModelAndIgnoresTapsWhileItAnimates) {
  Make(R"(
    <ToggleWidget OnEnableObject="On" OnDisableObject="Off" OnEnableSequencer="Off">
      <OnEnable><NoteAction Note="enable"/></OnEnable>
      <OnDisable><NoteAction Note="disable"/></OnDisable>
      <Object Name="On"/>
      <AnimationSequencer Name="Off">
        <Step WaitUntilFinished="true"><RotationAction DurationSeconds="1" RotationCurveZ="0 0; 1 0.25"/></Step>
      </AnimationSequencer>
    </ToggleWidget>)");
  auto& toggle = root->RequireComponent<widgets::Toggle>();
  Send(".", "IsToggled", false);
  // The click runs the OnEnable actions but doesn't change what is shown; that waits until the
  // model sends a new IsToggled.
  toggle.OnPointerClick({});
  EXPECT_EQ(ActiveChildren(), "Off");

  Send(".", "IsToggled", true);
  // Half way through the one-second turn. The tap that follows is dropped, and Off stays visible
  // because On appears only when the sequence has finished.
  Run(0.5s);
  toggle.OnPointerClick({});
  EXPECT_EQ(ActiveChildren(), "Off");
  Run(0.6s);
  EXPECT_EQ(ActiveChildren(), "On");
  // The curve counts in whole turns: it ends at 0.25, a quarter of 360 degrees.
  EXPECT_FLOAT_EQ(At("Off").GetTransform().LocalRotation(), 90);
  toggle.OnPointerClick({});
  // Two notes for three taps: the one made during the animation ran neither list.
  EXPECT_THAT(notes, ElementsAre("enable", "disable"));
}

TEST_F(BoundWidgetsTest, AButtonBranchesOnAValueWhileItIsInteractable) {
  Make(R"(
    <ButtonWidget>
      <OnClick>
        <ConditionalAction Value="Flag">
          <True><NoteAction Note="yes"/></True>
          <False><NoteAction Note="no"/></False>
        </ConditionalAction>
      </OnClick>
      <ValueComponent Name="Flag"/>
      <FakeButtonClick Name="Clicker" TargetButton=".."/>
      <IsInteractable Name="Switch" Interactables=".."/>
    </ButtonWidget>)");
  // Clicker goes to false and then to true in each pass, and just one note comes out of each, so
  // false alone does not press the button. Flag is set first because the branch is chosen at the
  // moment of the click.
  for (bool flag : {true, false}) {
    Send("Flag", "Value", flag);
    Send("Clicker", "Value", false);
    Send("Clicker", "Value", true);
  }
  Send("Switch", "IsInteractable", false);
  Send("Clicker", "Value", true);
  EXPECT_THAT(notes, ElementsAre("yes", "no"));
}

TEST_F(BoundWidgetsTest, AFieldRunsItsActionsAtEveryEditButNotForItsModelsText) {
  Make(R"(
    <TextInput Size="600 100" Label="Typed">
      <InputField><OnTextChanged><NoteAction Note="edited"/></OnTextChanged></InputField>
      <Text Name="Typed"/>
    </TextInput>)");
  auto& field = root->RequireComponent<widgets::InputField>();
  auto& control = root->RequireComponent<TextInput>();
  // Text coming from the model reaches the field without running OnTextChanged, otherwise a third
  // "edited" would be in the notes.
  Send(".", "Text", std::string("Fox"));
  EXPECT_EQ(field.GetText(), "Fox");
  // Setting the text on the control itself counts as an edit, and each of the two changes runs the
  // actions once.
  control.SetText("Foxe");
  control.SetText("Foxes");
  EXPECT_THAT(notes, ElementsAre("edited", "edited"));
  EXPECT_EQ(field.GetText(), "Foxes");

  EXPECT_FALSE(field.IsInteractable());
  // Activation does two things here: it makes the field interactable and moves the focus to the
  // control.
  field.ActivateInputField(true);
  EXPECT_TRUE(field.IsInteractable());
  EXPECT_TRUE(control.HasFocus());
}

TEST_F(BoundWidgetsTest, AGateHoldsValuesBackFromACounterThatNeverStopsHalfWay) {
  Make(R"(
    <DataGate>
      <Connection Output="Data" To="Lerper"/>
      <IntLerper Name="Lerper"><Connection Output="Interpolated Int" To="Format"/></IntLerper>
      <FormatText Name="Format" Format="{A} and {A}"/>
    </DataGate>)");
  const auto text = [&] { return Sent("Format", "Formatted String").ToString(); };
  // The gate lets the first value through and holds back the later ones, so 2 seconds on the
  // counter still rests at 1 and IsUpToDate is false.
  for (int value : {1, 50, 100}) Send(".", "Data", value);
  Run(2s);
  EXPECT_EQ(text(), "1 and 1");
  EXPECT_FALSE(Sent(".", "IsUpToDate").As<bool>());

  // Releases the latest value, 100; the 50 in between is never sent on. Half a second later the
  // counter is a little past the middle of its way from 1 to 100.
  root->RequireComponent<DataGate>().SendData();
  Run(0.5s);
  EXPECT_NEAR(Sent("Lerper", "Interpolated Int").As<int>(), 56, 4);
  // Switching the counter off in mid-run makes it jump to its target, so no half-way number is
  // left in the text.
  At("Lerper").SetActive(false);
  EXPECT_EQ(text(), "100 and 100");
}

TEST_F(BoundWidgetsTest, ASteppedBarGivesEachThresholdAnEqualShare) {
  const int thresholds[] = {10, 30, 60};
  // Each of the three thresholds owns a third of the bar, whatever its distance from the one
  // before. 20 lies half way between 10 and 30: 1/3 + 1/6 = 0.5. Values below zero or beyond the
  // last threshold are clamped to 0 and 1.
  const std::pair<int, float> cases[] = {
      {-5, 0}, {5, 1 / 6.f}, {10, 1 / 3.f}, {20, 0.5f}, {100, 1}};
  for (const auto& [current, fill] : cases) {
    EXPECT_FLOAT_EQ(widgets::SteppedRewardSlider::CalculateFillAmount(thresholds, current), fill);
  }

  Make(R"(
    <SteppedRewardSlider FillImage="Bar">
      <OnValueChanged><NoteAction Note="filled"/></OnValueChanged>
      <Box Name="Bar"/>
    </SteppedRewardSlider>)");
  Send(".", "CurrentValue", 10);
  // With two thresholds each owns half, so a value of 10 fills 0.5. This first fill is set at
  // once, without animation.
  Send(".", "List object for Reward Thresholds", quenby::ModelList{Row("", 10), Row("", 30)});
  EXPECT_FLOAT_EQ(At("Bar").RequireComponent<Image>().FillAmount(), 0.5f);
  Send(".", "CurrentValue", 20);
  // Neither the first fill nor the start of the move to 20 runs OnValueChanged; the note comes
  // once the bar has arrived at 0.5 + 0.25 = 0.75.
  EXPECT_THAT(notes, IsEmpty());
  Run(0.6s);
  EXPECT_FLOAT_EQ(Sent(".", "FillAmount").As<float>(), 0.75f);
  EXPECT_THAT(notes, ElementsAre("filled"));
}

TEST_F(BoundWidgetsTest, FadesAndPicturesFollowTheTextOfTheValue) {
  Make(R"(
    <CanvasGroupFadeSelector>
      <Case Value="1" CanvasGroup="One" Alpha="0.3"/><Case Value="2" CanvasGroup="Two" Alpha="0.5"/>
      <Case Value="null" CanvasGroup="One" Alpha="0.2"/>
      <CanvasGroup Name="One"/><CanvasGroup Name="Two"/>
    </CanvasGroupFadeSelector>)");
  // The last case that names a group decides it: 1 matches a case of One, but not its last.
  const std::tuple<DynamicValue, float, float> fades[] = {
      {2, 1, 0.5f}, {1, 1, 1}, {nullptr, 0.2f, 1}};
  for (const auto& [value, one, two] : fades) {
    Send(".", "Value", value);
    EXPECT_FLOAT_EQ(At("One").RequireComponent<CanvasGroup>().Alpha(), one) << value.ToString();
    EXPECT_FLOAT_EQ(At("Two").RequireComponent<CanvasGroup>().Alpha(), two) << value.ToString();
  }

  Make(R"(
    <SpriteSelector TargetImage="Shown" DefaultSprite="art/coin">
      <Case Value="gem" Sprite="art/gem"/><Case Value="gem" Sprite="art/coin"/>
      <Case Value="none"/>
      <Image Name="Shown"/>
    </SpriteSelector>)");
  // Unlike the selectors above, the first matching case wins here, so "gem" shows art/gem. The
  // match is case-sensitive, and a case without a sprite shows the default.
  const std::pair<std::string, std::string> pictures[] = {
      {"gem", "art/gem"}, {"Gem", "art/coin"}, {"none", "art/coin"}};
  for (const auto& [value, picture] : pictures) {
    Send(".", "Value", value);
    EXPECT_EQ(At("Shown").RequireComponent<Image>().GetSprite().Name(), picture) << value;
  }
}

TEST_F(BoundWidgetsTest, AResourceImageKeepsItsColourUnlessGivenOne) {
  Make(R"(<ResourceImage><Image Color="#336699"/></ResourceImage>)");
  // The picture is loaded by key and needs the loop to run, whereas the colour sent further down
  // applies at once.
  Send(".", "Image Resource", "art/gem");
  Run(50ms);
  const Image& image = root->RequireComponent<Image>();
  EXPECT_EQ(image.GetSprite().Name(), "art/gem");
  EXPECT_EQ(image.GetColor(), Color::FromRgb(0x336699));
  Send(".", "Color", Color::White());
  EXPECT_EQ(image.GetColor(), Color::White());
}

TEST_F(BoundWidgetsTest, ABarJumpsFirstThenGrowsSlowlyAndShrinksQuickly) {
  Make(R"(
    <Fill FillContainer="." Bar="Bar" Size="400 40">
      <Object Name="Bar" Anchor="Left" Pivot="0 0.5" Size="0 40"/>
    </Fill>)");
  const auto width = [&] { return At("Bar").GetTransform().Size().x; };
  EXPECT_FLOAT_EQ(width(), 0);
  // The container is 400 wide, so 0.5 ends at 200 and 0.25 at 100. Growing takes between 1.4 and
  // 1.5 seconds, shrinking between 0.1 and 0.2.
  const std::tuple<float, Seconds, float> changes[] = {{0.5f, 1.4s, 200}, {0.25f, 0.1s, 100}};
  for (const auto& [progress, nearly, end] : changes) {
    Send(".", "Progress", progress);
    Run(nearly);
    EXPECT_NE(width(), end) << progress;
    Run(0.1s);
    EXPECT_FLOAT_EQ(width(), end) << progress;
  }
}

TEST_F(BoundWidgetsTest, OnlyTheLatestResourceIsInstantiated) {
  assets.AddText("First", "<Object/>");
  assets.AddText("Second", "<Object/>");
  Make("<ResourceSceneObject/>");
  // Both keys are sent before the loop runs, so the second request replaces the first while it is
  // still pending.
  for (const char* key : {"First", "Second"}) Send(".", "SceneObject Resource", key);
  Run(0.1s);
  EXPECT_EQ(ActiveChildren(), "Second");
  Send(".", "SceneObject Resource", "");
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(BoundWidgetsTest, ASequenceWaitsOnlyForTheStepsThatSaySo) {
  assets.AddText("Spark", "<Object/>");
  Make(R"(
    <Object>
      <Object Name="Goal" Size="0" Position="100 40"/>
      <AnimationSequencer Name="Mover" Size="0">
        <Step><TranslationAction DurationSeconds="3" Destination="Goal"/></Step>
        <Step WaitUntilFinished="true">
          <SpawnAndAnimateAction SpawnTemplate="Spark" SpawnCount="4" DurationSeconds="2" SpawnPoint="Goal"/>
        </Step>
        <Step><NoteAction Note="spawned"/></Step>
      </AnimationSequencer>
    </Object>)");
  // The task is kept so that the end of the sequence can be told apart from the end of the
  // movements it started.
  const Task<> run = At("Mover").RequireComponent<AnimationSequencer>().Execute();
  Run(1.3s);
  // Goal and Mover plus three sparks so far. The sparks are added beside Mover, as children of the
  // root.
  EXPECT_EQ(root->ChildCount(), 2 + 3);
  EXPECT_THAT(notes, IsEmpty());
  Run(0.9s);
  EXPECT_TRUE(run.IsDone());
  EXPECT_THAT(notes, ElementsAre("spawned"));
  // The sequence is done after about 2 seconds, yet the 3-second move from the first step, which
  // isn't waited for, is still under way and arrives later.
  EXPECT_LT(At("Mover").GetTransform().LocalPosition().x, 80);
  Run(1s);
  EXPECT_EQ(At("Mover").GetTransform().LocalPosition(), Vec3(100, 40, 0));
}

TEST_F(BoundWidgetsTest, ASequenceStartsOnItsEventOnlyWhileEnabledAndARunOutlastsADisable) {
  assets.AddText("Go", "<UIEvent/>");
  Make(R"(
    <AnimationSequencer Event="Go">
      <Step WaitUntilFinished="true"><RotationAction DurationSeconds="1" RotationCurveZ="0 0; 1 0.5"/></Step>
      <Step><NoteAction Note="turned"/></Step>
    </AnimationSequencer>)");
  const auto go = assets.Load<quenby::UIEvent>("Go");
  auto& sequencer = root->RequireComponent<AnimationSequencer>();
  go->Raise();
  Run(0.5s);
  sequencer.SetEnabled(false);
  // Raised while the sequencer is disabled, so it starts nothing. The run begun before the disable
  // goes on to its end, which leaves one note and half a turn, 180 degrees.
  go->Raise();
  Run(1.2s);
  EXPECT_THAT(notes, ElementsAre("turned"));
  EXPECT_FLOAT_EQ(root->GetTransform().LocalRotation(), 180);

  sequencer.SetEnabled(true);
  go->Raise();
  Run(1.1s);
  EXPECT_THAT(notes, ElementsAre("turned", "turned"));
}

}  // namespace
}  // namespace tessary
