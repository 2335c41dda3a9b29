// The feature information screen: the row made for the number of steps, and the steps popping in
// one after the other.
#include "app/meta/feature_information/feature_information_system.h"
#include "framework/quenby/navigation/navigation_system.h"
#include "framework/quenby/navigation/screen_layer.h"
#include "main/support/game_flow_test.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

using testing::ElementsAre;

class FeatureInformationTest : public GameFlowTest {
 protected:
  // Shows the layer with the first `steps` entries of the table, so step 1 is the same text in
  // every case. The table has four entries, so steps must be from 0 to 4. The data is set before
  // the layer is added, and the adding is not awaited: callers advance the clock before they look.
  void Explain(int steps) {
    static constexpr std::pair<const char*, const char*> kSteps[] = {
        {"how_to_start_game", "emoji:👋"},
        {"how_to_press_hint", "emoji:💡"},
        {"how_to_win_game", "emoji:🏆"},
        {"how_to_earn_rewards", "emoji:🎁"}};
    FeatureInformationData data{.TitleKey = "Quests"};
    for (int i = 0; i < steps; ++i)
      data.FeatureInformationItems.push_back(
          {.TextTranslationKey = kSteps[i].first, .ImageObjectKey = kSteps[i].second});
    Service<FeatureInformationSystem>().SetFeatureInformation(data);
    AssetCatalog& assets = AssetCatalog::Current();
    SceneObject& layer = assets.LoadTemplate("FeatureInformationLayer");
    Service<quenby::INavigationSystem>()
        .AddScreenLayer(layer.RequireComponent<quenby::ScreenLayer>(),
                        assets.Load<quenby::ScreenIdentity>("MainScreen").get())
        .Forget();
  }

  // Reads x alone, and only the object's own scale: a scale on a parent does not show here.
  float ScaleOf(const std::string& path) {
    return Find(path).Object->GetTransform().LocalScale().x;
  }

  // Gathers every row on show, not just the expected one, so a second row left visible fails the
  // comparison too.
  std::vector<std::string> ShownLayouts() {
    std::vector<std::string> shown;
    for (const char* layout : {"One", "Two", "Three", "Four"}) {
      if (Sees(std::string("//Steps/") + layout)) shown.push_back(layout);
    }
    return shown;
  }
};

TEST_F(FeatureInformationTest, EachStepCountHasItsOwnRowWithTranslatedSteps) {
  OpenAsVeteran(7);
  // The first element fixes the pair type that the braces after it are read as.
  for (const auto& [steps, layout] : {std::pair{1, "One"}, {2, "Two"}, {3, "Three"}, {4, "Four"}}) {
    SCOPED_TRACE(steps);
    Explain(steps);
    Advance(3s);
    EXPECT_THAT(ShownLayouts(), ElementsAre(layout));
    // Counts the texts inside the row: layout Three must hold exactly three.
    EXPECT_EQ(Find(By::Path, std::string("//Steps/") + layout + "//Words").size(),
              static_cast<std::size_t>(steps));
    EXPECT_TRUE(SeesText(Terms::Current().Translate("how_to_start_game")));
    EXPECT_EQ(TextOf("FeatureInformationLayer//Title"), "Quests");
    Snapshot(fmt::format("feature_information_{}", steps));
    Tap("FeatureInformationLayer//Card");
    Advance(2s);
    // The layer must be gone before the next round adds its own, or the lookups by name could meet
    // the old one.
    EXPECT_FALSE(Sees("FeatureInformationLayer"));
  }
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(FeatureInformationTest, TheStepsReadInSpanishOnATablet) {
  flags.Window = IVec2(1536, 2048);
  OpenAsVeteran(7);
  // Set before the layer is loaded. Translate then answers in Spanish as well, so the expected
  // texts below follow the same language.
  Terms::Current().SetLanguage("es");
  Explain(3);
  Advance(3s);
  // This is the third entry of the table, so it needs at least three steps.
  EXPECT_TRUE(SeesText(Terms::Current().Translate("how_to_win_game")));
  EXPECT_TRUE(SeesText(Terms::Current().Translate("tap_to_continue")));
  Snapshot("feature_information_tablet_es");
}

TEST_F(FeatureInformationTest, StepsAndArrowsPopInInTurnAndTheContinueTextLast) {
  OpenAsVeteran(7);
  Explain(3);
  // Step, arrow, step, arrow, step from 0.2 s on, then the text at 1.2 s; each grows for 0.25 s.
  const auto grown = [this] {
    std::vector<bool> full;
    // Listed in the order of their appearance, so a correct run is a row of true values followed
    // by false ones. A part counts as full above 0.99, which leaves room for rounding.
    for (const char* part : {"Slot1/*", "Arrow1", "Slot2/*", "Arrow2", "Slot3/*"})
      full.push_back(ScaleOf(std::string("//Three/") + part) > 0.99f);
    full.push_back(ScaleOf("FeatureInformationLayer//Continue") > 0.99f);
    return full;
  };
  Advance(0.1s);
  EXPECT_THAT(grown(), ElementsAre(false, false, false, false, false, false));
  Advance(0.4s);  // 0.5 s
  // The first step starts at 0.2 s and is full at 0.45 s.
  EXPECT_THAT(grown(), ElementsAre(true, false, false, false, false, false));
  Advance(0.6s);  // 1.1 s
  // The last step is still growing, and the text does not start until 1.2 s.
  EXPECT_THAT(grown(), ElementsAre(true, true, true, true, false, false));
  Advance(0.4s);  // 1.5 s
  // The text, the last to start, is full at 1.2 + 0.25 = 1.45 s.
  EXPECT_THAT(grown(), ElementsAre(true, true, true, true, true, true));
}

}  // namespace
}  // namespace tessary
