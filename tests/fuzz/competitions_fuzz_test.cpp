#include "backend/services/happenings/happening_data.h"
#include "competitions/support/quiet_server_port.h"
#include "foundation/resources/key_amount_pair.h"
#include "fuzz/fuzzer.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/support/loop_test.h"

namespace tessary::competitions {
namespace {

// The happenings that the server runs, each a seed, as the game receives them.
std::vector<std::string> Seeds() {
  const Json listed = ParseJson(ReadFileText(InstallPaths::Content() / "happenings.json"));
  std::vector<std::string> seeds;
  for (const Json& happening : listed.as_array()) {
    // An hour into its first run.
    auto instance = FromJson<orbell::ScheduledHappeningInstance>(happening);
    instance.Id = fmt::format("{}-0", instance.HappeningId);
    instance.CurrentTimeUtcEpochMs = instance.StartTimeUtcEpochMs + 3600000;
    instance.MsUntilAnnounce = instance.MsUntilRegistrationOpen = instance.MsUntilStart = -3600000;
    instance.MsUntilRegistrationClosed = instance.MsUntilRewardClaimStart =
        instance.MsDuration - 3600000;
    seeds.push_back(WriteJson(ToJson(instance)));
  }
  return seeds;
}

// A damaged happening goes through the game's reading into a competition definition: it is
// listed only when its definition holds, and is otherwise skipped with its reason.
class CompetitionsFuzz : public LoopTest {};

TEST_F(CompetitionsFuzz, AHappeningBecomesAValidCompetitionOrIsSkipped) {
  FixedSettings settings;
  settings.Values["CollectionItem"] = R"("Star")";
  NoHappenings happenings;
  NoUser user;
  NoClan clan;
  NoEventRooms rooms;
  const VantorServer server(happenings, user, clan, rooms,
                            CompetitionRewardSerializationInfo::Create<KeyAmountPair>(),
                            ClientSettingsTextProcessor(settings));
  const CompetitionDefinitionValidator validator;
  vantor::Happenings served;
  for (const std::string& seed : Seeds())
    served.emplace_back(FromJson<orbell::ScheduledHappeningInstance>(ParseJson(seed)));
  ASSERT_EQ(server.ExtractCompetitionStates(served, {}).size(),
            std::ranges::count_if(served, CompetitionHappenings::IsCompetitionEvent));

  Fuzz(Seeds(), 300, [&](const std::string& input) {
    vantor::Happenings listed;
    try {
      listed.emplace_back(FromJson<orbell::ScheduledHappeningInstance>(ParseJson(input)));
    } catch (const std::exception&) {
      return;  // not a happening that the backend would hand on
    }
    for (const ServerCompetitionState& state : server.ExtractCompetitionStates(listed, {})) {
      EXPECT_FALSE(validator.Validate(*state.Definition).HasFailed());
    }
  });
}

}  // namespace
}  // namespace tessary::competitions
