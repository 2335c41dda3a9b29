#include "backend/services/happenings/happening_data.h"
#include "features/live_events/collection/collection_competition.h"
#include "features/live_events/happenings/happenings_model.h"
#include "features/live_events/spinner_event/spinner_game_event.h"
#include "fuzz/fuzzer.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/support/loop_test.h"

namespace tessary {
namespace {

// Each happening that the server runs, with the client setting that its custom JSON names.
std::vector<std::string> Seeds() {
  const Json listed = ParseJson(ReadFileText(InstallPaths::Content() / "happenings.json"));
  std::vector<std::string> seeds;
  for (const Json& happening : listed.as_array()) {
    auto instance = FromJson<orbell::ScheduledHappeningInstance>(happening);
    instance.Id = fmt::format("{}-0", instance.HappeningId);
    // A game event names a client setting; a competition carries its event's setting inside.
    Json setting = JsonObject();
    const Json custom = ParseJson(instance.CustomJson);
    const auto named = TryGetMember<std::string>(custom, "ApplicationSetting");
    if (const Json* inside = FindMember(custom, "CustomConfig")) {
      setting = *inside;
    } else if (named &&
               std::filesystem::exists(InstallPaths::Content() / "settings" / (*named + ".json"))) {
      setting = ParseJson(ReadFileText(InstallPaths::Content() / "settings" / (*named + ".json")));
    }
    seeds.push_back(WriteJson(JsonObject{{"happening", ToJson(instance)}, {"setting", setting}}));
  }
  return seeds;
}

// Everything a ladder view and a payout asks of a ladder, at scores around its steps.
void Climb(const RewardLadder& ladder) {
  if (ladder.Steps.empty()) return;
  for (const int score : {-1, 0, 1, ladder.Steps.front().Amount, ladder.Steps.back().Amount,
                          std::numeric_limits<int>::max()}) {
    const int step = RewardLadderExtensions::CalculateStepAsInt(ladder, score);
    EXPECT_GE(step, 0);
    EXPECT_LE(step, std::ssize(ladder.Steps));
    RewardLadderExtensions::CalculateStep(ladder, score);
    RewardLadderExtensions::CalculateCollectedResourceOnThisStep(ladder, score);
    RewardLadderExtensions::CalculateStartAmountAtThisStep(ladder, step);
  }
}

// A damaged happening and a damaged setting of its event are read as the game reads them: the
// happening is shown or left out, and the setting is refused or gives a ladder that can be climbed.
class HappeningsFuzz : public LoopTest {};

TEST_F(HappeningsFuzz, AHappeningAndItsEventsSettingAreReadOrRefused) {
  int ladders = 0;
  for (const std::string& seed : Seeds()) {
    const std::string setting = WriteJson(GetMember<Json>(ParseJson(seed), "setting"));
    ladders += !FromJsonText<CollectionGameEventData>(setting).GetRewardLadder().Steps.empty();
  }
  ASSERT_GT(ladders, 0);

  Fuzz(Seeds(), 300, [](const std::string& input) {
    Json parsed;
    try {
      parsed = ParseJson(input);
    } catch (const DataError&) {
      return;
    }
    std::optional<vantor::HappeningData> happening;
    try {
      happening.emplace(GetMember<orbell::ScheduledHappeningInstance>(parsed, "happening"));
    } catch (const std::exception&) {
      // The backend refuses the whole answer: a kind that it does not know, a time out of range.
    }
    if (happening) HappeningsModel::IsCorrectApplicationVersion(*happening, "1.0.0");
    const Json* setting = FindMember(parsed, "setting");
    if (!setting) return;
    const std::string text = WriteJson(*setting);
    try {
      Climb(FromJsonText<CollectionGameEventData>(text).GetRewardLadder());
    } catch (const DataError&) {
    }
    try {
      Climb(FromJsonText<SpinnerGameEventData>(text).GetRewardLadder());
    } catch (const DataError&) {
    }
  });
}

}  // namespace
}  // namespace tessary
