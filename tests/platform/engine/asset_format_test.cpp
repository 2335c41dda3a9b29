/*
 * Builds objects from small pieces of markup and checks the fields, references and errors that
 * come out, then does the same for files of translated terms. The types below stand for what
 * markup can fill: components, a shared asset, and values nested in a component. Each lists its
 * fields in Describe, which ties a name in the markup to a member. The fixture registers the types
 * and adds a theme, a Tuning and the Kiosk template. Tests build on these and look up the results
 * by path.
 */
#include <fstream>

#include "platform/core/support/temp_directory.h"
#include "platform/engine/support/world_test.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Sign : Component {
  void Describe(Fields& f) override { f("Tint", Tint)("Weight", Weight)("Term", Caption); }

  Color Tint;
  int Weight = 0;
  Term Caption;
};

// Adds no fields of its own, so a test can put it in place of a Sign and see whether a
// Handle<Sign> still finds it.
struct NeonSign : Sign {};

// Steps nest: a Step element inside another lands in Then without naming the field. They are held
// by shared pointers, which lets the clone test tell a copied step from a shared one.
struct Step : Authored {
  void Describe(Fields& f) override { f("Target", Target)("Then", Then); }

  Handle<Sign> Target;
  std::vector<std::shared_ptr<Step>> Then;
};

struct Tuning : Asset {
  void Describe(Fields& f) override { f("Delay", Delay)("Prices", Prices)("View", View); }

  Seconds Delay{};
  std::map<std::string, int> Prices;
  TemplateRef View;
};

// A plain value without a base class, so its Describe overrides nothing. Hub holds wires directly
// in a vector.
struct Wire {
  void Describe(Fields& f) { f("Name", Name)("To", To); }

  std::string Name;
  std::vector<Handle<SceneObject>> To;
};

struct Hub : Component {
  void Describe(Fields& f) override {
    // Markup writes this field as MainSign, without the underscore and with a capital.
    f("_mainSign", MainSign)("Wires", Wires)("Steps", Steps)("Tuning", Settings);
  }

  Handle<Sign> MainSign;
  std::vector<Wire> Wires;
  std::vector<std::shared_ptr<Step>> Steps;
  std::shared_ptr<Tuning> Settings;
};

class AssetFormatTest : public WorldTest {
 protected:
  AssetFormatTest() {
    assets.Types().Add<Sign, NeonSign, Step, Tuning, Hub>();
    // The colour faint is red at 50 percent, so it reads as {1, 0, 0, 0.5}. The style Loud brings
    // a tint and a weight, which attributes on the element itself can override.
    assets.AddText("theme/theme", R"(
      <Theme>
        <Colors red="#F00" faint="red/50"/>
        <Style Name="Loud" Tint="red" Weight="9"/>
      </Theme>)");
    assets.AddText("configs/Fast",
                   R"(<Tuning Delay="200ms" View="Kiosk"><Prices tea="3"/></Tuning>)");
    // Params gives the defaults that $Weight and $Flag take when a use of Kiosk passes nothing. An
    // empty $Flag fails the If and leaves that Sign out. Children given by a use go where the Slot
    // stands, ahead of Last.
    assets.AddText("town/Kiosk", R"(
      <Hub MainSign="Title">
        <Params Weight="1" Flag=""/>
        <Sign Name="Title" Weight="$Weight"/>
        <Sign Name="Flag" If="$Flag" Tint="$Flag"/>
        <Object Name="Shelf"><Slot/><Object Name="Last"/></Object>
      </Hub>)");
  }

  // The path must lead to an object, because the result of Find is used without a check.
  static Sign& SignAt(SceneObject& root, std::string_view path) {
    return root.Find(path)->RequireComponent<Sign>();
  }
};

TEST_F(AssetFormatTest, AWidgetTakesParametersChildrenAndEdits) {
  SceneObject& root = Build(R"(
    <Object>
      <Kiosk Name="Plain"/>
      <Kiosk Name="Fancy" Weight="5" Flag="faint" Tuning="Fast">
        <Sign Name="Goods" Style="Loud" Weight="2"/>
        <Edit Path="Title" Tint="#00F"><NeonSign/></Edit>
      </Kiosk>
    </Object>)");
  EXPECT_EQ(SignAt(root, "Plain/Title").Weight, 1);
  EXPECT_FALSE(root.Find("Plain/Flag"));
  // The one parameter does two jobs: being non-empty lets the Sign in, and its value is the tint.
  EXPECT_EQ(SignAt(root, "Fancy/Flag").Tint, (Color{1, 0, 0, 0.5}));
  EXPECT_EQ(root.Find("Fancy/Shelf/Goods")->SiblingIndex(), 0);
  EXPECT_EQ(SignAt(root, "Fancy/Shelf/Goods").Tint, (Color{1, 0, 0, 1}));
  // The element's own Weight of 2 wins over the 9 of its style, while the tint still comes from
  // the style.
  EXPECT_EQ(SignAt(root, "Fancy/Shelf/Goods").Weight, 2);

  // The subclass took the place of the widget's Sign, with its settings and the reference to it.
  const Hub& hub = root.Find("Fancy")->RequireComponent<Hub>();
  EXPECT_EQ(hub.MainSign.Get(), root.Find("Fancy/Title")->GetComponent<NeonSign>());
  EXPECT_EQ(hub.MainSign->Weight, 5);
  EXPECT_EQ(hub.MainSign->Tint, (Color{0, 0, 1, 1}));
  // The hub points to the very asset that the store hands out, not to a copy.
  EXPECT_EQ(hub.Settings, assets.LoadAll<Tuning>("configs").at(0));
  EXPECT_EQ(hub.Settings->Delay, 200ms);
  EXPECT_EQ(hub.Settings->Prices.at("tea"), 3);
}

TEST_F(AssetFormatTest, ATemplateThatExtendsAnotherKeepsItsSlotUnlessItHasItsOwn) {
  // Extra fills the slot of Kiosk, and the slot stays open behind it. With Last removed, Shelf
  // holds Extra and then X, so X is child 1.
  assets.AddText("Stall", R"(<Kiosk><Object Name="Extra"/><Remove Path="Last"/></Kiosk>)");
  // Here the extending template brings its own Slot, so X goes into Inner instead of straight into
  // Shelf.
  assets.AddText("Booth", R"(<Kiosk><Object Name="Inner"><Slot/></Object></Kiosk>)");
  EXPECT_EQ(Build(R"(<Stall><Object Name="X"/></Stall>)").Find("Shelf")->Child(1).Name(), "X");
  EXPECT_TRUE(Build(R"(<Booth><Object Name="X"/></Booth>)").Find("Shelf/Inner/X"));
}

TEST_F(AssetFormatTest, ANameMeansTheNearestObjectOfTheSameFile) {
  SceneObject& root = Build(R"(
    <Hub MainSign="Title">
      <Kiosk Name="Shop"><Sign Name="Title"/></Kiosk>
    </Hub>)");
  // Two objects are called Title. The outer hub means the one written in its own markup, though
  // the slot places it deeper, and the hub inside Kiosk keeps to the one in its template.
  EXPECT_EQ(root.GetComponent<Hub>()->MainSign.Get(), &SignAt(root, "Shop/Shelf/Title"));
  EXPECT_EQ(root.Find("Shop")->GetComponent<Hub>()->MainSign.Get(), &SignAt(root, "Shop/Title"));
}

TEST_F(AssetFormatTest, AnOptionalReferenceIsEmptyWhereItsObjectWasLeftOut) {
  // The question mark allows the reference to stay empty. Without it a missing name is an error,
  // as the case with 'Nobody' shows.
  EXPECT_FALSE(Build(R"(<Kiosk MainSign="Flag?"/>)").GetComponent<Hub>()->MainSign);
  EXPECT_TRUE(Build(R"(<Kiosk MainSign="Flag?" Flag="red"/>)").GetComponent<Hub>()->MainSign);
}

TEST_F(AssetFormatTest, ACloneHasItsOwnWiringAndKeepsWhatPointsOutside) {
  // "Inside:Sign:2" means the second Sign on Inside, counted from 1, which is at(1) in the vector
  // below.
  SceneObject& root = Build(R"(
    <Object>
      <Sign Name="Outside"/>
      <Object Name="Unit">
        <Hub>
          <Wire Name="Value" To="Inside, Outside"/>
          <Step Target="Outside"><Step Target="Inside:Sign:2"/></Step>
        </Hub>
        <Object Name="Inside"><Sign/><Sign Weight="2"/></Object>
      </Object>
    </Object>)");
  const Hub& original = *root.GetComponentInChildren<Hub>();
  // Changed after the build, so the clone can only show a 7 if it copies the present state rather
  // than the markup.
  original.Steps[0]->Then[0]->Target->Weight = 7;

  const Hub& copy = Clone(original, &root);
  SceneObject* inside = copy.Object().Find("Inside");
  EXPECT_THAT(copy.Wires.at(0).To, ElementsAre(inside, root.Find("Outside")));
  EXPECT_NE(copy.Steps.at(0), original.Steps[0]);
  EXPECT_EQ(copy.Steps[0]->Target.Get(), &SignAt(root, "Outside"));
  EXPECT_EQ(copy.Steps[0]->Then.at(0)->Target.Get(), inside->GetComponents<Sign>().at(1));
  EXPECT_EQ(copy.Steps[0]->Then[0]->Target->Weight, 7);
}

TEST_F(AssetFormatTest, EveryMistakeIsReportedWithItsFileAndLine) {
  // Each entry pairs one faulty line with a part of the message it must raise. The last ones use
  // the name Broken because that is the name the text is stored under.
  const std::pair<const char*, const char*> cases[] = {
      {"<Sign Weight=3/>", "attribute"},
      {"<Sing Name='A'/>", "unknown component or template 'Sing'"},
      {"<Sing/>", "unknown component, template or field 'Sing'"},
      {"<Sign Wait='3'/>", "Sign has no field 'Wait'"},
      {"<Sign Weight='heavy'/>", "Weight: "},
      {"<Sign Tint='puce'/>", "unknown colour 'puce'"},
      {"<Sign Style='Quiet'/>", "unknown style 'Quiet'"},
      {"<Sign Term='no_such_term'/>", "unknown term 'no_such_term'"},
      {"<Sign Weight='$Heft'/>", "unknown parameter $Heft"},
      {"<Kiosk Weight='heavy'/>", "Weight: "},
      {"<Kiosk><Edit Path='Roof'/></Kiosk>", "there is no object 'Roof'"},
      {"<Object Name='A' Size='1 2 3'/>", "Size: "},
      {"<Hub MainSign='Nobody'/>", "there is no object 'Nobody'"},
      {"<Hub MainSign='A'/><Object Name='A'/>", "'A' has no Sign"},
      {"<Hub MainSign='A'/><Sign Name='A'/><Sign Name='A'/>", "could be"},
      {"<Hub Tuning='Slow'/>", "there is no asset 'Slow'"},
      {"<Hub><Steps><Tuning/></Steps></Hub>", "Tuning is not a Step"},
      {"<Hub><Wire Colour='red'/></Hub>", "Wire has no field 'Colour'"},
      {"<Broken/>", "contains itself"},
      {"<Hub MainSign='@Broken'/>", "refers to itself"},
  };
  for (const auto& [line, message] : cases) {
    // The two line breaks put the faulty line third, which the ":3: " below relies on. Each round
    // replaces the text of the one before.
    assets.AddText("town/Broken", fmt::format("<Object>\n\n{}\n</Object>", line));
    EXPECT_THAT([&] { assets.Instantiate("Broken"); },
                testing::ThrowsMessage<AssetError>(
                    AllOf(testing::StartsWith("town/Broken.xml:3: "), HasSubstr(message))))
        << line;
  }
  // A failed instantiation must leave no half-built objects in the world.
  EXPECT_TRUE(world.ActiveObjects().empty());
}

TEST_F(AssetFormatTest, AnInstantiationWhoseParentWentMeanwhileIsCancelled) {
  SceneObject& parent = SceneObject::Create("Parent");
  EXPECT_EQ(Await(assets.InstantiateAsync("town/Kiosk.xml", &parent))->Path(), "/Parent/Kiosk");
  // Started but not awaited, so the parent is gone before the work can finish.
  const auto late = assets.InstantiateAsync("Kiosk", &parent);
  parent.Destroy();
  EXPECT_THROW(Await(late), OperationCanceled);
}

TEST_F(AssetFormatTest, TermsFollowTheLanguageAndFallBackOnEnglish) {
  const TempDirectory folder;
  const auto write = [&](const char* language, const char* file, const char* lines) {
    std::filesystem::create_directories(folder.Path() / language);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before AddFolder reads it.
    std::ofstream(folder.Path() / language / file) << lines;
  };
  // The file holds a backslash and an n, which reading turns into a line break. Only the first
  // equals sign divides name from text, so "you = me" survives.
  write("en", "a.terms", "# Greetings\ntest_hello = Hello,\\nyou = me\n");
  write("en", "b.terms", "test_bye = Bye");
  // The carriage return must not end up in the text.
  write("es", "a.terms", "test_hello = ¡Hola!\r\n");
  Terms& terms = Terms::Current();
  terms.AddFolder(folder.Path());
  EXPECT_EQ(terms.Translate("test_hello"), "Hello,\nyou = me");

  int changes = 0;
  terms.LanguageChanged.Subscribe(owner, [&] { ++changes; });
  // es_MX settles on es and counts as the one change. Then es is already current, and tlh has no
  // folder, so neither raises the event and Spanish stays.
  for (const char* language : {"es_MX", "es", "tlh"}) terms.SetLanguage(language);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(terms.Translate("test_hello"), "¡Hola!");
  EXPECT_EQ(terms.Translate("test_bye"), "Bye");
  EXPECT_THAT(terms.MissingTranslations(), testing::Contains("es: test_bye"));
  EXPECT_THAT([&] { terms.AddFolder(folder.Path()); },
              testing::ThrowsMessage<AssetError>(HasSubstr("terms/en/a.terms:2: ")));
}

}  // namespace
}  // namespace tessary
