#include "backend/services/happenings/happening_data.h"
#include "competitions/bots/bots_system.h"
#include "competitions/support/quiet_server_port.h"
#include "competitions/system/competitions_refresher.h"
#include "competitions/system/participants_utilities.h"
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

// The server's clock, which the bots' scores follow.
class SetTime final : public IServerTimeProvider {
 public:
  DateTime CurrentServerTimeUtc() const override { return Now; }
  DateTime Now;
};

// A configuration that the game takes is then played through as the engine plays it: the player
// stands on its leaderboard among the bots at every moment of its run, climbs its ladder and is
// paid for each position, and nothing of that may crash, hang or break the ladder's or the
// standings' order.
TEST_F(CompetitionsFuzz, ATakenConfigurationPlaysThroughItsRun) {
  FixedSettings settings;
  settings.Values["CollectionItem"] = R"("Star")";
  NoHappenings happenings;
  NoUser user;
  NoClan clan;
  NoEventRooms rooms;
  const VantorServer server(happenings, user, clan, rooms,
                            CompetitionRewardSerializationInfo::Create<KeyAmountPair>(),
                            ClientSettingsTextProcessor(settings));
  // As many bots as the game's own database holds.
  std::vector<ScriptableBotsDatabase::BotEntry> entries;
  for (int bot = 0; bot < 60; ++bot) entries.push_back({fmt::format("Bot {}", bot), bot % 8, ""});
  const ScriptableBotsDatabase bots(std::move(entries));
  SetTime time;
  BotsSystem botsSystem(bots, time);

  Fuzz(Seeds(), 300, [&](const std::string& input) {
    vantor::Happenings listed;
    try {
      listed.emplace_back(FromJson<orbell::ScheduledHappeningInstance>(ParseJson(input)));
    } catch (const std::exception&) {
      return;
    }
    for (const ServerCompetitionState& state : server.ExtractCompetitionStates(listed, {})) {
      const CompetitionDefinition& definition = *state.Definition;
      const UserParticipantPtr player = CompetitionsRefresher::CreatePlayer(
          state, UserData{.UserId = 7, .Username = "Me"}, std::nullopt);
      const LeaderboardPtr leaderboard = CompetitionsRefresher::CreateLeaderboard(
          definition,
          ParticipantsUtilities::CreateParticipants(state.Room.get(), definition, player, nullptr));
      const RewardLadderPtr ladder = CompetitionsRefresher::CreateRewardLadder(definition, player);
      const TimeSpan length = definition.EndTimeUtc - definition.StartTimeUtc;
      for (const double part : {-0.5, 0.0, 0.3, 1.0, 2.0}) {
        time.Now = definition.StartTimeUtc + TimeSpan::FromMinutes(length.TotalMinutes() * part);
        CompetitionsRefresher::DetermineCompetitionStage(definition, time.Now);
        CompetitionsRefresher::DetermineRegistrationStatus(definition, *player, time.Now);
        if (!leaderboard) continue;
        if (definition.BotsConfiguration) {
          try {
            botsSystem.UpdateBots(*definition.BotsConfiguration, *leaderboard, definition, 1.3f);
          } catch (const std::invalid_argument&) {
            // More bots than the database holds: the engine logs it and plays on without them.
          }
        }
        const auto& standings = leaderboard->GetStandings();
        for (std::size_t k = 1; k < standings.size(); ++k) {
          EXPECT_LE(standings[k - 1].Position, standings[k].Position);
          EXPECT_GE(standings[k - 1].Participant->GetScore(), standings[k].Participant->GetScore());
        }
        const int position = leaderboard->GetPositionOf(*player);
        EXPECT_GE(position, 1);
        leaderboard->GetRewardsFor(*player);
        for (const int at : {position, 1, static_cast<int>(standings.size()) + 1})
          leaderboard->Rewards().GetRewardsForPosition(at);
      }
      if (!ladder) continue;
      for (const Score score :
           {Score{0}, Score{1}, Score{std::numeric_limits<std::int64_t>::max()}}) {
        player->SetInternalScore(score);
        for (const int claimed : {0, 1, static_cast<int>(ladder->Steps().size()) + 1}) {
          ladder->SetTotalClaimedSteps(claimed);
          EXPECT_LE(ladder->TotalClaimedSteps, static_cast<int>(ladder->Steps().size()));
          ladder->ClaimableSteps();
          if (ladder->Steps().empty()) continue;
          EXPECT_GE(ladder->RelativePlayerScoreInCurrentStep(), 0);
        }
      }
    }
  });
}

}  // namespace
}  // namespace tessary::competitions
