/*
 * Checks the variables that TrackingApi calls send and the JSON that standard records turn into.
 * The fixture registers its own context as the parameter provider, a Track call combines its
 * arguments with values read from that provider, and the recorder in events keeps the result.
 * Payload assertions look at the latest recorded event, so they must follow the call they are
 * about. The StandardRecords tests need no provider and inspect the output of ToJson directly.
 */
#include "platform/core/data/json.h"
#include "platform/core/log/log.h"
#include "tracking/events/standard_records.h"
#include "tracking/support/tracked_events.h"

namespace tessary::tracking {
namespace {

using testing::ElementsAre;

struct Context : ITrackingParameters {
  Text GetGame_language() const override { return "en"; }
  Number GetHints_balance() const override { return Hints; }
  Text GetRound_word() const override { return "word"; }
  Number GetXp() const override { return 0; }

  // Tests change this between sends: 3 passes validation, while -1 gets hints_balance listed as
  // invalid.
  int Hints = 3;
};

class TrackingApiTest : public testing::Test {
 protected:
  TrackingApiTest() { TrackingApi::SetTrackingParameters(context); }

  // Needs at least one recorded event, because back() on an empty container is undefined. The
  // reference points into the recording, so copy a value that must outlast a further send.
  const TrackedEvents::Variables& Last() const { return events.All.back().second; }
  // Stops at core_hash, so a variable placed after it goes unnoticed by the order checks; with no
  // hash present, all keys are returned.
  std::vector<std::string> KeysBeforeHash() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Last()) {
      if (key == "core_hash") break;
      keys.push_back(key);
    }
    return keys;
  }

  LogCapture log;
  TrackedEvents events;
  Context context;
};

TEST_F(TrackingApiTest, APayloadHoldsWhatIsPresentInItsFixedOrder) {
  // A score of 0 counts as present and is sent, whereas unset optional arguments leave no key
  // behind.
  TrackingApi::Trackgame_finished(
      {.OpponentProfile = "bot", .GameFinalScore = 0, .Happenings = {.Name = {"a"}}});
  EXPECT_THAT(KeysBeforeHash(), ElementsAre("game_is_victory", "game_language", "hints_balance",
                                            "xp", "Opponent_profile", "active_happening_name",
                                            "game_final_score", "tracking_version"));

  TrackingApi::Trackgame_round_finished({.OpponentProfile = "bot",
                                         .RoundBoostersAvailable = {"wildTile"},
                                         .RoundBoostersActivatedAmount = {1},
                                         .RoundNumber = 1});
  EXPECT_THAT(
      KeysBeforeHash(),
      ElementsAre("game_language", "hints_balance", "round_word", "xp",
                  "Round_opponent_items_successful", "Opponent_profile", "Round_boosters_available",
                  "Round_boosters_activated_amount", "round_number", "tracking_version"));

  TrackingApi::Trackuser_feedback({.UserFeedbackValues = {std::nullopt}, .UserFeedbackId = "en_1"});
  EXPECT_THAT(KeysBeforeHash(), ElementsAre("hints_balance", "user_feedback_values", "xp",
                                            "tracking_version", "user_feedback_id"));
  // Checked separately because KeysBeforeHash would miss a dataValid key that comes after the
  // hash.
  EXPECT_FALSE(Last().contains("dataValid"));
}

TEST_F(TrackingApiTest, InvalidDataIsSentMarkedAndChangesTheHash) {
  TrackingApi::Trackshow_ad({.AdClass = "Videos"});
  const auto firstHash = Last().at("core_hash");
  EXPECT_EQ(firstHash->size(), 32u);
  TrackingApi::Trackshow_ad({.AdClass = "Videos"});
  EXPECT_EQ(Last().at("core_hash"), firstHash);

  // The registered provider is this very object, so the next call sees the new value without
  // another registration.
  context.Hints = -1;
  TrackingApi::Trackshow_ad({.AdClass = "Videos"});
  EXPECT_EQ(Last().at("hints_balance"), "-1");
  EXPECT_EQ(Last().at("dataValid"), "False");
  EXPECT_EQ(Last().at("invalidVariables"), "ad_class,hints_balance");
  EXPECT_NE(Last().at("core_hash"), firstHash);
  // Three sends leave three errors although the last has two invalid variables, which fits one
  // error per event.
  EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(TrackingApiTest, NothingIsSentWithARepeatedNameOrAfterTheProviderHasGone) {
  const TrackedVariable variable{"a", "1"};
  EXPECT_THROW(TrackingMethods::EvaluateAndSubmitEvent("twice", {variable, std::nullopt, variable}),
               std::invalid_argument);
  // The temporary is destroyed at the end of this statement, so Trackping finds no provider even
  // though the fixture's context is still alive.
  TrackingApi::SetTrackingParameters(Context());
  EXPECT_THROW(TrackingApi::Trackping(), std::logic_error);
  EXPECT_TRUE(events.All.empty());
}

TEST(StandardRecords, AnEmptyOneWritesOnlyItsRequiredProperties) {
  EXPECT_EQ(ToJson(standard::EconomyPrecursor()),
            ParseJson(R"({"location": null, "primary_currency_balance": 0,
      "econ_reason": null, "econ_type_of_engagement": null})"));
}

TEST(StandardRecords, WritePropertiesInTheOrderOfTheirNamesWhicheverClassHoldsThem) {
  const auto keysOf = [](const Json& json) {
    std::vector<std::string> keys;
    for (const auto& member : json.as_object()) keys.emplace_back(member.key());
    return keys;
  };
  // Sorting by name puts location behind the ad_ keys; writing shared properties first would move
  // it to the front.
  EXPECT_THAT(keysOf(ToJson(standard::ShowAd())),
              ElementsAre("ad_class", "ad_id", "ad_is_generating_rev", "ad_is_impression",
                          "ad_placement", "ad_reason", "location", "primary_currency_balance"));
  EXPECT_THAT(keysOf(ToJson(standard::EconomyEngagement())),
              ElementsAre("econ_reason", "econ_received_amounts", "econ_received_units",
                          "econ_spent_amount", "econ_spent_unit", "econ_transaction_id", "location",
                          "primary_currency_balance"));
}

}  // namespace
}  // namespace tessary::tracking
