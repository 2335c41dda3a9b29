#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "competitions/server/competitions_server_port.h"
#include "competitions/support/quiet_server_port.h"
#include "foundation/resources/key_amount_pair.h"
#include "platform/core/log/log.h"

namespace tessary::competitions {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The happening starts at the current server time, lasts a day and leaves 6 more hours for
// claiming, so its claims end on 16 January at 18:00.
vantor::HappeningData Happening(std::string id, std::string type, std::string customJson) {
  vantor::HappeningData happening;
  happening.Id = id;
  happening.Name = "Happening " + id;
  happening.Type = std::move(type);
  happening.CustomJson = std::move(customJson);
  happening.CurrentServerTimeUtc = DateTime::Utc(2025, 1, 15, 12);
  happening.StartTimeUtc = happening.CurrentServerTimeUtc;
  happening.EndTimeUtc = happening.StartTimeUtc + TimeSpan::FromDays(1);
  happening.UntilRegistrationClosed = happening.UntilRewardClaimStart = TimeSpan::FromDays(1);
  happening.RewardClaimDuration = TimeSpan::FromHours(6);
  return happening;
}

// A bare key and value without outer braces, so that each happening can wrap it alone or put it
// after other fields.
constexpr std::string_view kBrackets =
    R"("LeaderboardRewards": {"RewardBrackets": [{"StartPosition": 1, "EndPosition": 3,
        "Rewards": [{"Key": "Coin", "Amount": 100}]}]})";

class DefinitionsTest : public testing::Test {
 protected:
  // Each read builds a new port, and the states are used after that port is gone. The services are
  // fixture members and outlive it.
  std::vector<ServerCompetitionState> Read(const vantor::Happenings& happenings) {
    VantorServer server(happenings_, user_, clan_, rooms_,
                        CompetitionRewardSerializationInfo::Create<KeyAmountPair>(),
                        ClientSettingsTextProcessor(settings_));
    return server.ExtractCompetitionStates(happenings, {});
  }

  LogCapture log;
  FixedSettings settings_;
  NoHappenings happenings_;
  NoUser user_;
  NoClan clan_;
  NoEventRooms rooms_;
};

// Of eight happenings only "board" is usable. "race" lacks its target, "parts" has no third part
// in its type, and "lower" shows that the type is case-sensitive. "old", with its other version,
// and "other", which is no competition, are left out without an error.
TEST_F(DefinitionsTest, ABrokenCompetitionIsSkippedWithItsReasonAndTheOthersAreListed) {
  const auto states = Read({
      Happening("race", "Competitions.Race.Sprint", "{" + std::string(kBrackets) + "}"),
      Happening("old", "Competitions.Solo.Collection", R"({"CompetitionsVersion": 3})"),
      Happening("garbled", "Competitions.Solo.Collection", "not json"),
      Happening("empty", "Competitions.Solo.Collection", ""),
      Happening("parts", "Competitions.Solo", "{}"),
      Happening("lower", "Competitions.race.Sprint", "{}"),
      Happening("other", "Offers.Daily", "{}"),
      Happening("board", "Competitions.Leaderboard.Collection", "{" + std::string(kBrackets) + "}"),
  });

  ASSERT_EQ(states.size(), 1u);
  const CompetitionDefinition& board = *states[0].Definition;
  EXPECT_EQ(board.Id, "board");
  EXPECT_EQ(board.GameType, "Collection");
  EXPECT_EQ(board.EndClaimTimeUtc, DateTime::Utc(2025, 1, 16, 18));
  // Position 3 is the last one inside the bracket of 1 to 3.
  EXPECT_THAT(board.LeaderboardRewards->GetRewardsForPosition(3), testing::SizeIs(1));

  const auto errors = log.Errors();
  // The opening parenthesis ends the name in the log line, so an id cannot match a longer one that
  // begins the same way. Counting also shows that a reason is logged once and not repeated.
  const auto skipped = [&](std::string_view id) {
    return std::ranges::count_if(errors, [&](const std::string& line) {
      return line.find("Skipping competition \"Happening " + std::string(id) + "(") !=
             std::string::npos;
    });
  };
  EXPECT_EQ(skipped("race"), 1);
  EXPECT_TRUE(log.Contains("Race Competition requires Race Target"));
  EXPECT_EQ(skipped("old"), 0);
  EXPECT_EQ(skipped("other"), 0);
  for (const char* id : {"garbled", "empty", "parts", "lower"}) EXPECT_EQ(skipped(id), 1) << id;
  EXPECT_TRUE(log.Contains("Expected happening type in the format"));
}

TEST_F(DefinitionsTest, TheConfigurationReadsRulesSettingsAndTheGamesOwnText) {
  // One setting holds a number as text and the other a word, so the first can serve as a race
  // target and the second makes its competition fail.
  settings_.Values["RaceTarget"] = "5000";
  settings_.Values["Word"] = "five";
  // Keys match whatever their case, and a reference may have spaces around its colon. "word",
  // "missing" and "blank" fail on a value that is no number, an unknown setting and an empty
  // setting name, which leaves two states.
  const auto states = Read({
      Happening("race", "Competitions.Race.Sprint",
                R"({"raceTarget": "$client-setting : RaceTarget$", "IsClanBased": true,
                    "supportedVersion": {"Min": "1.2"}, "CustomConfig": {"a": [1, 2]},
                    "customConfig": "ignored",)" +
                    std::string(kBrackets) + "}"),
      Happening("solo", "Competitions.Solo.", R"({"RewardLadderRewards": {"Steps": [
                    {"TargetScore": 100, "Rewards": []}]}, "CustomConfig": "abc",
                    "Bots": {"Templates": [{"TotalBots": 3, "ScoreCurve": {"End": 900}}],
                             "ScoreVariation": 5}})"),
      Happening("word", "Competitions.Race.Sprint",
                R"({"RaceTarget": "$client-setting:Word$", )" + std::string(kBrackets) + "}"),
      Happening("missing", "Competitions.Race.Sprint",
                R"({"RaceTarget": "$client-setting:Nowhere$", )" + std::string(kBrackets) + "}"),
      Happening("blank", "Competitions.Solo.Collection",
                R"({"CustomConfig": "$client-setting:$", "RewardLadderRewards": {"Steps": []}})"),
  });

  ASSERT_EQ(states.size(), 2u);
  const CompetitionDefinition& race = *states[0].Definition;
  EXPECT_EQ(race.TargetScore, 5000);
  EXPECT_EQ(race.ParticipationType, ParticipationType::ClanBased);
  // The game's own config is kept as compact JSON text, so a plain string keeps its quotes, as in
  // solo below. The later "customConfig" does not replace the first value.
  EXPECT_EQ(race.CustomConfig, R"({"a":[1,2]})");
  // The range has a minimum of 1.2 and no maximum. 1.2.0 lies above it because a missing part
  // orders before zero.
  EXPECT_TRUE(race.SupportedAppVersionRange->IsInRange(AppVersion::Parse("1.2.0")));
  EXPECT_FALSE(race.SupportedAppVersionRange->IsInRange(AppVersion::Parse("1.1.9")));
  const CompetitionDefinition& solo = *states[1].Definition;
  // The type "Competitions.Solo." ends in a dot, so its third part is there but empty. That is
  // accepted, unlike a type with only two parts.
  EXPECT_EQ(solo.GameType, "");
  EXPECT_EQ(solo.CustomConfig, "\"abc\"");
  EXPECT_EQ(solo.RewardLadderRewards->Steps().at(0).TargetScore, 100);
  EXPECT_TRUE(log.Contains("Key \"Nowhere\" was not found in the Client Settings."));
  EXPECT_TRUE(log.Contains("Skipping competition \"Happening blank(blank)\""));

  // The text form names every field, the parts held by reference included.
  const std::string text = race.ToString();
  EXPECT_THAT(text,
              HasSubstr("TargetScore = 5000, CustomConfig = {\"a\":[1,2]}, HappeningData = "));
  EXPECT_THAT(text, HasSubstr("SupportedAppVersionRange = AppVersionRange { Min = 1.2, Max = "));
  EXPECT_THAT(text, HasSubstr("LeaderboardRewards = LeaderboardRewards { RewardBrackets = [1-3: "
                              "1 rewards] }, RewardLadderRewards = , BotsConfiguration = , "));
  // The total of 3 bots is not in the configuration itself but comes from its one template, and a
  // curve without a start begins at 0. A field with no value prints nothing after its equals sign.
  EXPECT_THAT(solo.ToString(),
              HasSubstr("RewardLadderRewards = RewardLadderRewards { Steps = [100: 0 rewards] }, "
                        "BotsConfiguration = BotsConfiguration { BotTemplates = [BotTemplate { "
                        "TotalBots = 3, ScoreCurve = 0 to 900 }], TotalBots = 3, ScoreVariation "
                        "= 5 }, TargetScore = , "));
}

TEST_F(DefinitionsTest, DisposingThePortStopsItsRelaysAndDisposesWhatItWasBuiltOver) {
  VantorServer server(happenings_, user_, clan_, rooms_,
                      CompetitionRewardSerializationInfo::Create<KeyAmountPair>(),
                      ClientSettingsTextProcessor(settings_));
  int updates = 0;
  Owner listener;
  server.OnServerDataUpdated.Subscribe(listener, [&](ServerDataUpdateType) { ++updates; });
  // Shows that the relay works at first. Without this, a count that stands still after Dispose
  // would prove nothing.
  happenings_.OnHappeningsUpdated.Raise();
  EXPECT_EQ(updates, 1);

  server.Dispose();
  happenings_.OnHappeningsUpdated.Raise();
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(happenings_.Disposed);
  EXPECT_TRUE(user_.Disposed);
  EXPECT_TRUE(rooms_.Disposed);
}

// Parts compare as numbers, so 1.9 comes before 1.10. The refused texts have too few or too many
// parts, an empty part, a letter or a sign.
TEST(AppVersionTest, MissingPartsOrderBeforeZeroAndBadTextsAreRefused) {
  EXPECT_LT(AppVersion::Parse("1.2.3"), AppVersion::Parse("1.2.3.0"));
  EXPECT_LT(AppVersion::Parse("1.9"), AppVersion::Parse("1.10"));
  EXPECT_TRUE(AppVersionRange::MaxRange().IsInRange(AppVersion::Parse("0.0.0.0")));
  for (const char* bad : {"1", "1.x", "1..2", "1.2.3.4.5", "-1.2", ""})
    EXPECT_THROW(AppVersion::Parse(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace tessary::competitions
