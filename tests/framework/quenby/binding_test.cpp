/*
 * Follows values from models through data providers, outputs and connections into component
 * inputs, and from there into action graphs. Scenes are built from XML, and the test components
 * and actions write what they see into a journal, which a check reads and empties. Much depends on
 * time: wiring delivers its first values when a frame runs, later changes arrive at once, and
 * disabled objects catch up when enabled. The remaining tests look at schemas, dynamic values and
 * generated action ids.
 */
#include "framework/quenby/actions/action_id_generator.h"
#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/models/data_provider.h"
#include "framework/quenby/ports/value_component.h"
#include "framework/quenby/support/quenby_test.h"
#include "platform/core/async/waits.h"

namespace tessary::quenby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What the test's components and actions have seen, since it was last asked.
std::vector<std::string>& Journal() { return World::Current().System<std::vector<std::string>>(); }
// Empties the journal as it reads it, so each check sees what happened since the one before.
std::vector<std::string> Seen() { return std::exchange(Journal(), {}); }

class FriendModel final : public Model {
 public:
  Observable<std::string> Nick{*this, "Nick", "Ada"};
  // No start value is given, so it begins at 0. Rows therefore show 0 once the model is connected,
  // not the probe's default of -1.
  Observable<int> Score{*this, "Score"};
};

class PersonModel : public Model {
 public:
  Observable<std::string> Name{*this, "Name"};
  Observable<int> Age{*this, "Age"};
};

class ChampionModel final : public PersonModel {
 public:
  Observable<int> Titles{*this, "Titles", 3};
  Computed Ranked{*this, "Ranked", [this] { return Titles() > 0; }};
};

class BestFriendService final : public DataService<> {
 public:
  ModelPtr GetModel() override { return Friend; }
  // Public so that a test can swap the model behind a provider that is already running.
  std::shared_ptr<FriendModel> Friend = std::make_shared<FriendModel>();
};

// Writes one line for each call to OnInputsChanged, for example "Ada -1 first" for the initial
// one. The two inputs differ on purpose: Score has a default, while Nick has none and must be
// supplied before the probe hears anything.
class Probe final : public QuenbyComponent {
  void SetupPorts(PortBuilder& ports) override {
    _nick = ports.CreateInput<std::string>("Nick");
    _score = ports.CreateInput("Score", -1);
  }
  void OnInputsChanged(bool isInitialChange) override {
    Journal().push_back(
        fmt::format("{} {}{}", _nick.Value(), _score.Value(), isInitialChange ? " first" : ""));
  }

  Input<std::string> _nick;
  Input<int> _score;
};

// Two outputs of the same kind, for wiring by hand.
class Feed final : public QuenbyComponent {
 public:
  // Public, so that a test can send values without a model behind them.
  Output<std::string> First;
  Output<std::string> Second;

 private:
  void SetupPorts(PortBuilder& ports) override {
    First = ports.CreateOutput<std::string>("First");
    Second = ports.CreateOutput<std::string>("Second");
  }
  void OnInputsChanged(bool) override {}
};

class NoteAction final : public ControllerAction<> {
 public:
  void Describe(Fields& f) override { f("Text", _text)("After", _after); }

 private:
  Task<> Execute(Context) override {
    // Without a delay the action never suspends, so its note is in the journal before the call
    // that started the graph returns.
    if (_after > 0s) co_await Delay(_after);
    // Thrown before the note is written, so "fail" itself never appears in the journal.
    if (_text == "fail") throw std::runtime_error("the note failed");
    Journal().push_back(_text);
  }

  std::string _text;
  Seconds _after{0};
};

BOOST_DEFINE_ENUM_CLASS(Purchase, Succeeded, Failed)

class BuyAction final : public ControllerAction<Purchase> {
  void SetupPorts(ActionPortBuilder& ports) override { _coins = ports.CreateInput("Coins", 0); }
  Task<Purchase> Execute(Context) override {
    co_return _coins.Value() > 0 ? Purchase::Succeeded : Purchase::Failed;
  }

  Input<int> _coins;
};

class Trigger final : public QuenbyComponent {
 public:
  Task<> Run() { return FunctorUtils::ExecuteActions(_actions, GetContext()); }
  void Describe(Fields& f) override { f("Actions", _actions); }

 private:
  void SetupPorts(PortBuilder&) override {}
  void OnInputsChanged(bool) override {}
  // Hands the nodes to the base class; their inputs are then found among this component's own
  // ports, as in "Buy | Coins".
  ActionList Actions() const override { return _actions; }

  ActionList _actions;
};

class BindingTest : public QuenbyTest {
 protected:
  BindingTest() {
    assets.Types()
        .Add<FriendModel, ChampionModel, BestFriendService, Probe, Feed, NoteAction, BuyAction,
             Trigger>();
    assets.AddText("BestFriendService", "<BestFriendService/>");
    assets.AddText("AnyFriend", R"(<ModelDescriptor Schema="FriendModel"/>)");
    assets.AddText("BestFriend",
                   R"(<ModelDescriptor Schema="FriendModel" Service="BestFriendService"/>)");
    assets.AddText("Opened", "<UIEvent/>");
    // The order of the connections shows in the journal: Nick arrives before Score.
    assets.AddText("FriendRow", R"(<DataProvider ModelDescriptor="AnyFriend">
                                     <Connection Output="Nick" To="Label" Input="Nick"/>
                                     <Connection Output="Score" To="Label" Input="Score"/>
                                     <Probe Name="Label"/>
                                   </DataProvider>)");
  }

  // Returns before a frame has run, so the row has its model but the label has heard nothing yet.
  SceneObject& AddRow() {
    Show("");
    return DataTemplateFactory::InstantiateWithModel(*canvas, assets.LoadTemplate("FriendRow"),
                                                     ada);
  }
  void RaiseOpened() { assets.Load<UIEvent>("Opened")->Raise(); }

  std::shared_ptr<FriendModel> ada = std::make_shared<FriendModel>();
};

TEST_F(BindingTest, ARowFollowsItsModelAndCatchesUpWhenEnabledAgain) {
  SceneObject& row = AddRow();
  EXPECT_THAT(Seen(), IsEmpty());
  loop.RunFrame();
  // Nick comes first and completes the inputs, with Score still at its default of -1. The model's
  // 0 then follows as a second change.
  EXPECT_THAT(Seen(), ElementsAre("Ada -1 first", "Ada 0"));

  ada->Score = 0;
  ada->Score = 5;
  ada->Nick = "Ada";
  EXPECT_THAT(Seen(), ElementsAre("Ada 5", "Ada 5"));

  // While the row is off, 6 and 7 are not delivered. Enabling it sends the current state once, so
  // the 6 is never seen.
  row.SetActive(false);
  ada->Score = 6;
  ada->Score = 7;
  EXPECT_THAT(Seen(), IsEmpty());
  row.SetActive(true);
  EXPECT_THAT(Seen(), ElementsAre("Ada 7"));
}

TEST_F(BindingTest, AnInactiveTargetHearsOnceAndADestroyedOneNever) {
  AddRow();
  // Done before the first frame, so the label's initial call is held back. Values still reach its
  // inputs, and enabling it gives a single first call with Ada and 3.
  Named("Label").SetActive(false);
  loop.RunFrame();
  ada->Score = 3;
  Named("Label").SetActive(true);
  EXPECT_THAT(Seen(), ElementsAre("Ada 3 first"));

  Named("Label").Destroy();
  loop.RunFrame();
  // The row is still alive and bound to the model, so this change travels up to a wire whose
  // target is gone.
  ada->Score = 4;
  EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(BindingTest, AProviderAsksItsServiceAgainWhenEnabledAndLeavesTheOldModel) {
  // The attribute replaces the descriptor set in the template, so the model now comes from the
  // service. The service is not initialised until Start.
  Show(R"(<FriendRow Name="Row" ModelDescriptor="BestFriend"/>)");
  auto& service = DefaultService<BestFriendService>();
  EXPECT_FALSE(service.IsInitialized());
  Start();
  EXPECT_TRUE(service.IsInitialized());

  ada->Nick = "Bo";
  // The provider keeps the model it has until it is enabled again; swapping the field alone
  // changes nothing in the row.
  const auto old = std::exchange(service.Friend, ada);
  Named("Row").SetActive(false);
  Named("Row").SetActive(true);
  EXPECT_EQ(Seen().back(), "Bo 0");
  // Checks that the provider has let go of the old model; otherwise this line would reach the
  // label.
  old->Score = 9;
  EXPECT_THAT(Seen(), IsEmpty());
}

// An input wired twice from one output hears each value twice; one wired from two outputs takes the
// latest value of either, and names the one wired last.
TEST_F(BindingTest, AnInputHearsEveryWireToItAndKnowsTheLastOne) {
  Show(R"(<Feed Name="Feed">
            <Connection Output="First" To="Label" Input="Nick"/>
            <Connection Output="First" To="Label" Input="Nick"/>
            <Connection Output="Second" To="Label" Input="Nick"/>
            <Probe Name="Label"/>
          </Feed>)");
  loop.RunFrame();
  const Feed& feed = Get<Feed>("Feed");
  const InputPort& nick = *Get<Probe>("Label").Ports().FindInput("Nick");
  const InputPort& score = *Get<Probe>("Label").Ports().FindInput("Score");
  EXPECT_EQ(nick.ConnectedOutput(), &feed.Second.Port());
  // Nick has no default, which is why the probe stays silent below until a value is sent, even
  // though Score already has one.
  EXPECT_FALSE(nick.DefaultValue().HasValue());
  EXPECT_EQ(score.ConnectedOutput(), nullptr);
  EXPECT_EQ(score.DefaultValue().As<int>(), -1);
  EXPECT_THAT(Seen(), IsEmpty());

  feed.First.Send("Bo");
  EXPECT_THAT(Seen(), ElementsAre("Bo -1 first", "Bo -1"));
  feed.Second.Send("Cy");
  EXPECT_THAT(Seen(), ElementsAre("Cy -1"));
  EXPECT_EQ(nick.Value().As<std::string>(), "Cy");

  // Null puts the input back to its default of -1, and the component is told even though the value
  // was the same before.
  Get<Probe>("Label").Ports().FindInput("Score")->SetValue(nullptr);
  EXPECT_THAT(Seen(), ElementsAre("Cy -1"));

  // Destroys the component and not its object, so the label below it lives on and nick stays
  // valid; feed must not be used after this. The port forgets the output but still counts as
  // connected.
  Named("Feed").RequireComponent<Feed>().Destroy();
  loop.RunFrame();
  EXPECT_EQ(nick.ConnectedOutput(), nullptr);
  EXPECT_TRUE(nick.IsConnected());
}

TEST_F(BindingTest, AWrongWireRejectsItsFile) {
  // The third wire names no input, and the label has two, so the choice is not clear. The fourth
  // names no target at all. The message must also point into the XML file.
  const std::pair<std::string, std::string> cases[] = {
      {R"(Output="Age" To="Label" Input="Nick")", "no output \"Age\""},
      {R"(Output="Nick" To="Label" Input="Title")", "no input \"Title\""},
      {R"(Output="Nick" To="Label")", "more than one input"},
      {R"(Output="Nick")", "leads nowhere"},
  };
  for (const auto& [wire, complaint] : cases) {
    EXPECT_THAT(([&] { Build("<FriendRow><Connection " + wire + "/></FriendRow>"); }),
                testing::ThrowsMessage<AssetError>(
                    testing::AllOf(HasSubstr(".xml:"), HasSubstr(complaint))));
  }
}

TEST_F(BindingTest, ASchemaListsAClassOwnPropertiesBeforeThoseItInherits) {
  const Schema champion = Schema::Parse("ChampionModel");
  EXPECT_TRUE(champion.IsValid());
  EXPECT_EQ(champion.Name(), "ChampionModel");
  EXPECT_THAT(champion.Properties(), ElementsAre("Titles", "Ranked", "Name", "Age"));
  EXPECT_THAT(Schema::Parse("FriendModel").Properties(), ElementsAre("Nick", "Score"));

  // Properties keep the order they are given in, here Score first. There is no class behind the
  // list, so nothing can be instantiated.
  const Schema listed = Schema::Dynamic("Listed", {"Score", "Nick"});
  EXPECT_TRUE(listed.IsValid());
  EXPECT_EQ(listed.Type(), nullptr);
  EXPECT_THAT(listed.Properties(), ElementsAre("Score", "Nick"));
  EXPECT_THROW(listed.Instantiate(), std::invalid_argument);
}

// A model class that is no longer there leaves its providers with their input alone, and the file
// that holds them still loads.
TEST_F(BindingTest, AProviderOfAMissingClassOnlyTakesItsModel) {
  assets.AddText("Gone", R"(<ModelDescriptor Schema="GoneModel"/>)");
  Show(R"(<DataProvider Name="Row" ModelDescriptor="Gone"/>)");
  const Schema& schema = assets.Load<ModelDescriptor>("Gone")->GetSchema();
  EXPECT_FALSE(schema.IsValid());
  EXPECT_EQ(schema.Type(), nullptr);
  EXPECT_THAT(schema.Properties(), IsEmpty());
  EXPECT_THROW(schema.Instantiate(), std::invalid_argument);

  auto& provider = Named("Row").RequireComponent<DataProvider>();
  EXPECT_NE(provider.Ports().FindInput("Model"), nullptr);
  EXPECT_EQ(provider.Ports().FindOutput("Current Model"), nullptr);
  loop.RunFrame();
  // The provider still accepts a model set by hand, and a change in that model causes no trouble
  // without outputs to carry it.
  provider.SetModel(ada);
  ada->Score = 2;
  EXPECT_EQ(provider.CurrentModel(), ada);

  // For contrast, a descriptor whose class exists gives its provider the output.
  EXPECT_NE(Build(R"(<DataProvider ModelDescriptor="AnyFriend"/>)")
                .RequireComponent<DataProvider>()
                .Ports()
                .FindOutput("Current Model"),
            nullptr);
}

TEST_F(BindingTest, ValuesKeepTheirKindAndRefuseAnother) {
  EXPECT_EQ(DynamicValue(ada).As<std::shared_ptr<FriendModel>>(), ada);
  // A list of a derived model type can be read as a list of models.
  EXPECT_EQ(DynamicValue(std::vector{ada}).As<ModelList>().front(), ada);
  EXPECT_EQ(DynamicValue(std::optional(3)).As<int>(), 3);
  EXPECT_EQ(DynamicValue(Purchase::Failed).ToString(), "Failed");
  // An empty value reads as empty text, but has no reading as a number.
  EXPECT_EQ(DynamicValue().As<std::string>(), "");
  EXPECT_THROW(DynamicValue().As<int>(), TypeMismatchError);
  // Numbers are not converted: an int is refused as a float, even though 3 would fit.
  EXPECT_THROW(DynamicValue(3).As<float>(), TypeMismatchError);
  // Property names are case-sensitive; the model has Score.
  EXPECT_THROW(ada->Item("score"), std::out_of_range);
}

TEST_F(BindingTest, AnEventRunsGraphsNewestFirstAndEachInOrder) {
  Show(R"(<ActionExecutor Name="Old" Event="Opened">
            <NoteAction Text="off"/>
          </ActionExecutor>
          <ActionExecutor Name="Slow" Event="Opened">
            <NoteAction Text="a"/><NoteAction Text="b" After="1s"/><NoteAction Text="c"/>
          </ActionExecutor>
          <ActionExecutor Name="New" Event="Opened">
            <NoteAction Text="new"/><NoteAction Text="fail"/><NoteAction Text="never"/>
          </ActionExecutor>)");
  Named("Old").SetActive(false);
  RaiseOpened();
  // New was added last and runs first. Its failure ends that graph before "never" but does not
  // stop Slow, which gets as far as its delay. Old is inactive and skips the event.
  EXPECT_THAT(Seen(), ElementsAre("new", "a"));
  loop.Advance(1.1s);
  EXPECT_THAT(Seen(), ElementsAre("b", "c"));
}

TEST_F(BindingTest, AWiredInputPicksTheBranchAndDestructionEndsTheRun) {
  Show(R"(<DataProvider Name="Shop" ModelDescriptor="BestFriend">
            <Connection Output="Score" To="Buy" Input="Buy | Coins"/>
            <Trigger Name="Buy">
              <BuyAction>
                <Succeeded><NoteAction Text="paid" After="1s"/><NoteAction Text="got"/></Succeeded>
                <Failed><NoteAction Text="sorry"/></Failed>
              </BuyAction>
              <NoteAction Text="done"/>
            </Trigger>
          </DataProvider>)");
  // Score is 0, so the purchase fails. Nothing on that branch waits, so the result is there
  // without a frame.
  Get<Trigger>("Buy").Run().Result();
  EXPECT_THAT(Seen(), ElementsAre("sorry", "done"));

  // The new score travels over the wire into Coins; 10 is above 0, so this run takes the other
  // branch and has to wait out its second.
  DefaultService<BestFriendService>().Friend->Score = 10;
  Await(Get<Trigger>("Buy").Run());
  EXPECT_THAT(Seen(), ElementsAre("paid", "got", "done"));

  // This run is inside the delay of "paid" when the parent is destroyed. Two seconds would have
  // been enough to finish it, so the empty journal shows that it was cancelled.
  const Task<> run = Get<Trigger>("Buy").Run();
  Named("Shop").Destroy();
  loop.Advance(2s);
  EXPECT_TRUE(run.IsCanceled());
  EXPECT_THAT(Seen(), IsEmpty());
}

// A node that holds the placeholder id is named as one without an id is, so its inputs can be
// wired.
TEST_F(BindingTest, ThePlaceholderIdCountsAsNone) {
  auto& trigger = Build(R"(<Trigger><BuyAction Id="&lt;newid&gt;"/><BuyAction/></Trigger>)")
                      .RequireComponent<Trigger>();
  EXPECT_NE(trigger.Ports().FindInput("Buy | Coins"), nullptr);
  // Both nodes want the name Buy, so the second gets a number.
  EXPECT_NE(trigger.Ports().FindInput("Buy2 | Coins"), nullptr);
  EXPECT_EQ(trigger.Ports().FindInput("<newid> | Coins"), nullptr);
}

TEST(ActionIdGeneratorTest, NumbersFollowTheLargestInUse) {
  using ActionIdGenerator::GenerateUniqueId;
  // The part that ends in Action is taken from between the underscores, and the ending is dropped.
  // Nothing in use has that name, so it gets no number.
  EXPECT_EQ(GenerateUniqueId("Menu_PlaySoundAction_Old", {"Wait"}), "PlaySound");
  // A name in use without a number counts as the first, so the next is 2.
  EXPECT_EQ(GenerateUniqueId("PlaySoundAction", {"PlaySound", "Wait"}), "PlaySound2");
  // The name is cut at its first digit, which leaves Play; the largest number in use is 5, so the
  // result is Play6.
  EXPECT_EQ(GenerateUniqueId("Play2Sound", {"Play5"}), "Play6");
}

}  // namespace
}  // namespace tessary::quenby
