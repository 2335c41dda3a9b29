// Bars, switches, fly targets, item flights, boxes and loaders, from the game's own templates.
#include <set>

#include "app/ui/animations/animatable_transform.h"
#include "app/ui/animations/transform_handle.h"
#include "app/ui/animations/variable_sub_animation.h"
#include "app/ui/components/character_rig.h"
#include "app/ui/components/progress_bar.h"
#include "app/ui/components/ui_toggle.h"
#include "app/ui/items/fragmented_animatable_item_view.h"
#include "app/ui/rewards/box_looks.h"
#include "app/ui/support/layer_test.h"
#include "platform/core/log/log.h"

namespace tessary {
namespace {

class SharedComponentsTest : public LayerTest {
 protected:
  template <class T>
  T& Make(std::string_view key) {
    // Shows the template of that key and returns its component; a template without one of type T
    // cannot be used here.
    return Show(key).RequireComponent<T>();
  }

  LogCapture log;
};

TEST_F(SharedComponentsTest, ABarThatGoesDownStartsAgainFromEmpty) {
  auto& bar = Make<ProgressBar>("FillBar");
  const auto width = [&] { return bar.Object().Find("Fill")->GetTransform().Size().x; };
  // Progress above 1 is held at full, which is 600 wide here.
  bar.SetProgress(1.5f, "full");
  EXPECT_EQ(width(), 600);

  const Task<> animation = bar.AnimateProgress(0.25f, "1/4");
  // A quarter is less than the present value, so the bar empties at once instead of shrinking. The
  // label changes at the same moment, before any time has passed.
  EXPECT_EQ(width(), 0);
  EXPECT_EQ(TextOf("FillBar"), "1/4");
  Advance(0.45s);
  EXPECT_TRUE(animation.IsDone());
  EXPECT_EQ(width(), 150);

  bar.GetTransform().SetSize({200, 44});
  // The fill keeps its share when the bar is resized: a quarter of 200 is 50, with no new call to
  // set the progress.
  EXPECT_EQ(width(), 50);
}

TEST_F(SharedComponentsTest, ASwitchFlipsItselfAndReports) {
  auto& toggle = Make<UIToggle>("ToggleSwitch");
  std::vector<bool> reports;
  toggle.Setup(true, [&](bool on) { reports.push_back(on); });
  const RectTransform& knob = toggle.Object().FindDescendant("Knob")->GetTransform();
  // The knob rests at 32 when on and at -32 when off, so a flip carries it across the middle.
  EXPECT_NEAR(knob.LocalPosition().x, 32, 0.01);
  Tap("ToggleSwitch");
  Advance(0.6s);
  EXPECT_NEAR(knob.LocalPosition().x, -32, 0.01);
  // One entry, from the tap: the state given to Setup is not reported back.
  EXPECT_EQ(reports, std::vector{false});
}

TEST_F(SharedComponentsTest, AHandlePrefersItsRegisteredTargetThenItsDefaultThenItsBackup) {
  // The handle is fetched by name, and targets come and go around it. The test removes them one at
  // a time and watches the choice fall back from the registered one to the default and then to the
  // backup.
  TransformHandle& hints = TransformHandle::GetInstance("HintHandle");
  auto& backup = Make<TransformTarget>("InventoryPlace");
  auto& byDefault = Build(R"(<TransformTarget DefaultHandles="HintHandle"/>)")
                        .RequireComponent<TransformTarget>();
  auto& live = Build("<TransformTarget/>").RequireComponent<TransformTarget>();
  hints.RegisterTarget(live);
  // Removing the default target from the registered ones must not take away its role as default,
  // which the handle falls back on two lines below.
  hints.UnregisterTarget(byDefault);
  EXPECT_EQ(hints.Target(), &live);
  hints.UnregisterTarget(live);
  EXPECT_EQ(hints.Target(), &byDefault);
  // Destroying a target is enough to withdraw it; no call to unregister is needed.
  byDefault.Object().Destroy();
  EXPECT_EQ(hints.Target(), &backup);
  backup.Object().Destroy();
  // With no target left the handle returns null and logs the fact, so a caller has to be ready for
  // null.
  EXPECT_EQ(hints.Target(), nullptr);
  EXPECT_TRUE(log.Contains("No available target for HintHandle"));
}

TEST_F(SharedComponentsTest, AMotionRestsAtZeroFollowsItsEndsAndOvershootsAboveOne) {
  SceneObject& scene = Build(R"(
    <Object>
      <Object Name="Goal" Size="0" Position="100 40"/>
      <Object Name="Mover" Size="0">
        <AnimatablePosition UseLocalPosition="true" FromPosition="0 0 0" ToPosition="100 0 0"/>
      </Object>
      <Object Name="Follower" Size="0">
        <AnimatablePosition UseLocalPosition="true" SeparateAxises="true" ToTransform="Goal"/>
      </Object>
    </Object>)");
  auto& motion = scene.FindDescendant("Mover")->RequireComponent<AnimatablePosition>();
  RectTransform& mover = motion.GetTransform();
  // Moved by hand while alpha has not been raised yet. The motion must leave the object where it
  // is.
  mover.SetLocalPosition(Vec3{7, 7, 0});
  Advance(20ms);
  EXPECT_EQ(mover.LocalPosition(), Vec3(7, 7, 0));

  // Alpha has no upper limit, so 1.2 overshoots to 120, but below it is held at 0. Each round
  // first moves the object away, so the position read is the one the motion wrote; falling back to
  // 0 still writes the start position.
  for (const auto& [alpha, stored, x] :
       {std::tuple{0.5f, 0.5f, 50.0f}, {1.2f, 1.2f, 120.0f}, {-0.5f, 0.0f, 0.0f}}) {
    motion.SetAlpha(alpha);
    mover.SetLocalPosition(Vec3{7, 7, 0});
    Advance(20ms);
    EXPECT_EQ(motion.Alpha(), stored);
    EXPECT_NEAR(mover.LocalPosition().x, x, 0.01) << alpha;
  }

  auto& follower = scene.FindDescendant("Follower")->RequireComponent<AnimatablePosition>();
  // Each axis has its own alpha: all of 100 for x and half of 40 for y give (100, 20).
  follower.SetAlphaVector({1, 0.5f, 0});
  Advance(20ms);
  EXPECT_EQ(follower.GetTransform().LocalPosition(), Vec3(100, 20, 0));
  // The end is read again as the goal moves, without setting alpha anew: all of -60 and half of 80
  // give (-60, 40).
  scene.FindDescendant("Goal")->GetTransform().SetLocalPosition(Vec3{-60, 80, 0});
  Advance(20ms);
  EXPECT_EQ(follower.GetTransform().LocalPosition(), Vec3(-60, 40, 0));
}

TEST_F(SharedComponentsTest, ElementsPlayOneClipEachALittleAfterTheOneBefore) {
  assets.AddText("Slide", R"(
    <AnimationClip Length="1s"><Track Field="X" Keys="0: 0; 1: 100" Ease="Linear"/></AnimationClip>)");
  SceneObject& scene = Build(R"(
    <Object>
      <VariableSubAnimation Name="Set" ItemOffset="0.1" Clips="Slide"/>
      <Object Name="A" Size="0"><ClipPlayer/></Object>
      <Object Name="B" Size="0"><ClipPlayer/></Object>
      <Object Name="Bare" Size="0"/>
      <Object Name="C" Size="0"><ClipPlayer/></Object>
    </Object>)");
  auto& set = scene.FindDescendant("Set")->RequireComponent<VariableSubAnimation>();
  const auto xs = [&] {
    std::vector<int> xs;
    for (const char* name : {"A", "B", "C"})
      xs.push_back(std::lround(scene.FindDescendant(name)->GetTransform().LocalPosition().x));
    return xs;
  };
  // Elements given after the driving clip has moved are sampled at once.
  set.SetTimePosition(0.5f);
  Advance(20ms);
  set.SetElements(std::vector<SceneObject*>{scene.FindDescendant("A"), scene.FindDescendant("B"),
                                            scene.FindDescendant("Bare"),
                                            scene.FindDescendant("C")});
  Advance(20ms);
  // At half time the three stand evenly apart at 60, 55 and 50. Bare has no player and takes no
  // turn, since the second scene gives the same places without it.
  EXPECT_EQ(xs(), (std::vector{60, 55, 50}));
  set.SetTimePosition(0.1f);
  Advance(20ms);
  // Going back in time works too. A has moved 12, B only 3, and C has not begun, so it is held at
  // the start of its clip.
  EXPECT_EQ(xs(), (std::vector{12, 3, 0}));

  SceneObject& reversed = Build(R"(
    <Object>
      <VariableSubAnimation Name="Set" ItemOffset="0.1" Clips="Slide" ReverseOrder="true"
                            Animations="A:ClipPlayer, B:ClipPlayer, C:ClipPlayer"/>
      <Object Name="A" Size="0"><ClipPlayer/></Object>
      <Object Name="B" Size="0"><ClipPlayer/></Object>
      <Object Name="C" Size="0"><ClipPlayer/></Object>
    </Object>)");
  // Here the elements come from the Animations attribute, and C leads because the order is
  // reversed.
  reversed.FindDescendant("Set")->RequireComponent<VariableSubAnimation>().SetTimePosition(0.5f);
  Advance(20ms);
  std::vector<int> reversedXs;
  for (const char* name : {"A", "B", "C"})
    reversedXs.push_back(
        std::lround(reversed.FindDescendant(name)->GetTransform().LocalPosition().x));
  EXPECT_EQ(reversedXs, (std::vector{50, 55, 60}));
}

TEST_F(SharedComponentsTest, AMultipliedItemShowsItsProductAndLandsOnItsTarget) {
  // A handle and not a reference, because the item destroys itself after landing and the test has
  // to notice that.
  const Handle item = Make<AnimatableMultiplierItemView>("MultipliedItem");
  // The product of 6,000,000,000 does not fit in 32 bits, so amount and product need a wider type.
  item->Setup(Sprite::Parse("art/coin"), 3'000'000'000, 2);
  const Vec3 target{40, 90, 0};
  int landings = 0;
  item->OnAnimTrigger.Subscribe(*item, [&] { ++landings; });
  // The true asks for the item to be removed on arrival; the burst test below passes false and
  // still finds its item.
  const Task<> flight = item->AnimateToPosition(target, true);
  // Near the end of the flight: the item is already on its target and shows the product, but still
  // exists. The remaining 0.2 seconds bring the trigger and the removal.
  Advance(1.8s);
  EXPECT_EQ(item->GetText()->GetText(), "6000000000");
  EXPECT_LT(glm::distance(item->GetTransform().Position(), target), 0.01f);
  Advance(0.2s);
  EXPECT_EQ(landings, 1);
  EXPECT_TRUE(flight.IsDone());
  EXPECT_FALSE(item);
}

TEST_F(SharedComponentsTest, AnInterruptedFlightEndsWithoutAnError) {
  for (const bool destroy : {false, true}) {
    const Handle item = Make<AnimatableItemView>("FlyingItem");
    CancellationSource source;
    const Task<> flight = item->AnimateToPosition(Vec3{0}, true, source.Token());
    // The first round cancels through the token, the second disposes of the item in mid flight.
    destroy ? item->Dispose() : source.Cancel();
    Advance(0.1s);
    // Reading the result would throw if the flight had failed; both interruptions must end it
    // normally and still remove the item.
    EXPECT_NO_THROW(flight.Result());
    EXPECT_FALSE(item);
  }
}

TEST_F(SharedComponentsTest, AnItemBurstsIntoFragmentsByItsAmountAndAllArrive) {
  // There are as many fragments as the amount, but at least 4 and at most 10: 2 gives 4, 7 gives 7
  // and 500 gives 10.
  for (const auto& [amount, count] : {std::pair{2, 4}, {7, 7}, {500, 10}}) {
    auto& item = Make<FragmentedAnimatableItemView>("BurstingItem");
    item.Setup(Sprite::Parse("art/gem"), amount);
    item.AnimateToPosition(Vec3{10, 20, 0}, false).Forget();
    Advance(1.6s);
    const auto fragments = item.Object().GetComponentsInChildren<AnimatablePosition>();
    EXPECT_EQ(std::ssize(fragments), count);
    // All the fragments are measured, so one that stops short or starts too late to arrive in 1.6
    // seconds fails the test.
    for (const auto* fragment : fragments) {
      EXPECT_LT(glm::distance(fragment->GetTransform().Position(), Vec3{10, 20, 0}), 0.01f);
    }
  }
}

TEST_F(SharedComponentsTest, ADuplicateLookTakesTheFirstFreeTypeOrIsDropped) {
  assets.AddText("Looks", R"(
    <CustomizableGiftboxReferences>
      <Look GiftboxType="Common"/><Look GiftboxType="Silver"/><Look GiftboxType="Gold" BoxTop="art/coin"/>
      <Look GiftboxType="Gold" BoxTop="art/tile"/><Look GiftboxType="Gold" BoxTop="art/gem"/>
    </CustomizableGiftboxReferences>)");
  const auto looks = assets.Load<CustomizableGiftboxReferences>("Looks");
  EXPECT_EQ(looks->GetCustomizableGiftboxData(GiftboxType::Gold)->BoxTop.Name(), "art/coin");
  // The first Gold look keeps its type. The third, with art/gem, turns up under Bronze, a type
  // that no entry names.
  EXPECT_EQ(looks->GetCustomizableGiftboxData(GiftboxType::Bronze)->BoxTop.Name(), "art/gem");
}

TEST_F(SharedComponentsTest, TheLoaderSpellsItsWordsInTurnWithTheSameTiles) {
  const SceneObject& loader = Show("WordLoader");
  std::vector<std::string> words;
  // Sixty samples a quarter of a second apart cover 15 seconds, long enough to see the words come
  // round to the first again.
  for (int step = 0; step < 60; ++step) {
    Advance(0.25s);
    // Keyed by horizontal position, so the letters read from left to right whatever the order of
    // the tiles.
    std::map<float, std::string> letters;
    for (Text* letter : loader.Find("Word")->GetComponentsInChildren<Text>()) {
      const Vec2 place = letter->Object().Parent()->GetTransform().AnchoredPosition();
      // A tile away from the height of 0 has not landed or has already left, so it does not count
      // as part of the word.
      if (place.y == 0) letters[place.x] = letter->GetText();
    }
    std::string word;
    for (const auto& [x, letter] : letters) word += letter;
    // A word is noted when all five letters are in place, and once for as long as it stands.
    if (word.size() == 5 && (words.empty() || words.back() != word)) words.push_back(word);
  }
  EXPECT_EQ(words, (std::vector<std::string>{"WORDS", "CLUES", "TILES", "WORDS"}));
  // Inactive objects count as well, and after four words there are still six texts, so tiles are
  // reused instead of being made for each word.
  EXPECT_EQ(loader.GetComponentsInChildren<Text>(Include::Inactive).size(), 5u + 1);
}

TEST_F(SharedComponentsTest, ALoaderTakesItsTilesAlongWhenItGoesMidDrop) {
  const SceneObject& stage = Build(R"(
    <Object Name="Stage" Size="600 600">
      <Object Name="Deck" Size="0"/>
      <Object Name="Word" Size="0"/>
      <CustomLoader Name="Loader" TileTemplate="Tile" DeckTransform="../Deck"
                    TargetTransform="../Word" WordTranslationKeys="loader_word_1">
        <CustomLoaderTile Name="Tile" Active="false" Size="100" Letter="Letter">
          <Text Name="Letter"/>
        </CustomLoaderTile>
      </CustomLoader>
    </Object>)",
                                   &RootCanvas());
  // By now the tiles hang below Word, outside the loader, so destroying the loader does not take
  // them along as its children.
  Advance(2.5s);
  EXPECT_EQ(stage.Find("Word")->ChildCount(), 5);
  stage.Find("Loader")->Destroy();
  // Leaves time for movements that were under way to run on, and so shows that none of them
  // depends on a destroyed tile.
  Advance(2s);
  EXPECT_EQ(stage.GetComponentsInChildren<Text>(Include::Inactive).size(), 0u);
}

TEST_F(SharedComponentsTest, TheSmallLoadersTilesMoveAndNeverShareACell) {
  const SceneObject& loader = Show("MiniLoader");
  // A formation is the set of cells in use, kept as a set itself so that repeated formations count
  // once.
  std::set<std::set<std::pair<int, int>>> formations;
  for (int step = 0; step < 20; ++step) {
    Advance(0.4s);
    std::set<std::pair<int, int>> cells;
    for (SceneObject& tile : loader.EachChild()) {
      // Carries running movements to their end, so that a tile is read at its cell and not on the
      // way there.
      Tween::CompleteAll(tile);
      const Vec2 place = tile.GetTransform().AnchoredPosition();
      if (tile.IsActiveSelf()) cells.emplace(place.x, place.y);
    }
    // Two tiles in one cell would merge in the set and leave fewer than five.
    EXPECT_EQ(cells.size(), 5u);
    formations.insert(cells);
  }
  EXPECT_GT(formations.size(), 1u);
}

TEST_F(SharedComponentsTest, TheMascotCheersOnlyWhileItShows) {
  auto& mascot = Make<Sorrel2DRender>("Mascot");
  int cheers = 0;
  // Hidden first, then shown. The callback of the hidden round must neither run then nor be made
  // up for later, which would give two cheers.
  for (const bool showing : {false, true}) {
    mascot.Show(showing);
    mascot.Animate(SorrelAnimation::ExcitedAndIdle, [&] { ++cheers; });
    Advance(5s);
  }
  EXPECT_EQ(cheers, 1);
  // Five seconds on, the cheer has reported back but the mascot is still moving, so its animation
  // did not stop there.
  EXPECT_TRUE(mascot.GetComponentInChildren<ClipPlayer>()->IsPlaying());
}

}  // namespace
}  // namespace tessary
