/*
 * Checks how JSON schema files become the events and parameters of a TrackingConfig, and what
 * survives a repeated import or a round trip through JSON text. The fixture writes two schemas, a
 * and b, into a temporary package folder and imports them once, so a test starts with a filled
 * config. Tests then rewrite a schema file and import again through the same TrackingSchemas
 * object, or edit the config and store it. Events refer to parameters by unique id, so most checks
 * come down to whether those ids stay stable.
 */
#include "tracking/schema/tracking_config.h"

#include "platform/core/data/json.h"
#include "platform/core/files/file_io.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "platform/core/time/virtual_clock.h"
#include "tracking/schema/tracking_schemas.h"

namespace tessary::tracking {
namespace {

class TrackingConfigTest : public LoopTest {
 protected:
  // The order matters: the folder must exist before the schemas are written, and both files must
  // be in place before the import. The two schemas disagree on the type of steps on purpose.
  TrackingConfigTest() {
    std::filesystem::create_directory(package.Path() / TrackingSchemas::kFolderName);
    WriteSchema(
        "a",
        R"({"properties": {"steps": {"type": "array", "items": {"type": "integer", "minimum": 0}},
                         "old": {"type": "string"}}, "required": ["steps"]})");
    WriteSchema("b", R"({"properties": {"steps": {"type": "string"}}})");
    schemas.emplace(package.Path());
    config.SetStandardEvents(*schemas);
  }

  void WriteSchema(const std::string& name, std::string_view json) {
    WriteFileAtomically(package.Path() / TrackingSchemas::kFolderName / (name + ".schema"), json);
  }

  VirtualClock clock;
  TempDirectory package;
  // Optional so that construction can wait until the constructor body has written the folder and
  // its files.
  std::optional<TrackingSchemas> schemas;
  TrackingConfig config;
};

TEST_F(TrackingConfigTest, TheFirstSchemaDefinesASharedParameterAndIdsDifferWithinOneTick) {
  ASSERT_EQ(config.StandardTrackingParameters.size(), 2u);
  const TrackingParameter& steps = config.StandardTrackingParameters[0];
  // Ids grow in creation order even when the clock has not moved between two parameters.
  EXPECT_LT(steps.UniqueId, config.StandardTrackingParameters[1].UniqueId);
  EXPECT_EQ(steps.GetTypeString(), "int[]");
  EXPECT_FALSE(steps.IntAssertions.at(0).Assert(-1));
  // The flag tells whether the parameter is optional for that event: a lists steps as required,
  // giving false, while b does not, giving true.
  EXPECT_EQ(config.StandardTrackingEvents[0].TrackingEventParameters[0],
            (TrackingEventParameter{steps.UniqueId, false}));
  EXPECT_EQ(config.StandardTrackingEvents[1].TrackingEventParameters[0],
            (TrackingEventParameter{steps.UniqueId, true}));
}

TEST_F(TrackingConfigTest, ANewImportKeepsIdsAndOwnLinksAndAFailedOneKeepsEverything) {
  const TrackingEventParameter own{config.TrackingParameters.emplace_back("own").UniqueId, true};
  config.StandardTrackingEvents[0].TrackingEventParameters.push_back(own);
  config.StandardTrackingParameters[0].IsInterfaceParameter = true;
  // Must be a copy, since the imports below modify the event in place.
  const TrackingEvent before = config.StandardTrackingEvents[0];

  // Truncated JSON makes the import throw. Had it dropped anything first, the id, link and flag
  // checks after the next import would fail.
  WriteSchema("a", "{");
  EXPECT_ANY_THROW(config.SetStandardEvents(*schemas));
  WriteSchema("a", R"({"properties": {"steps": {"type": "number"}}, "required": ["steps"]})");
  config.SetStandardEvents(*schemas);

  EXPECT_EQ(config.StandardTrackingEvents[0].UniqueId, before.UniqueId);
  EXPECT_THAT(config.StandardTrackingEvents[0].TrackingEventParameters,
              testing::ElementsAre(before.TrackingEventParameters[0], own));
  // The parameter old is gone along with its link, because no schema mentions it any more. For
  // steps, the type follows the new schema while the id and the interface flag are kept.
  ASSERT_EQ(config.StandardTrackingParameters.size(), 1u);
  EXPECT_EQ(config.StandardTrackingParameters[0].ParameterType, ParameterType::Float);
  EXPECT_TRUE(config.StandardTrackingParameters[0].IsInterfaceParameter);
}

TEST_F(TrackingConfigTest, SurvivesBeingStoredAndReadsTheOlderNames) {
  // Reading goes on top of the filled config: the standard events are absent from this text and
  // yet are still there after storing.
  ReadJson(ParseJson(R"({"CustomParameterInterfaceName": "IOld", "TrackingParameters": [
      {"Key": "price", "IsCustom": true, "DecimalAssertions": [{"DecimalList": ["2.50"]}]}]})"),
           config);
  auto stored = FromJsonText<TrackingConfig>(ToJsonText(config));
  EXPECT_EQ(stored.ParameterInterfaceName, "IOld");
  const TrackingParameter& price = stored.TrackingParameters.at(0);
  EXPECT_TRUE(price.IsInterfaceParameter);
  // The trailing zero shows that the decimal is not passed through a binary floating-point number.
  EXPECT_EQ(price.DecimalAssertions.at(0).Values.at(0).ToString(), "2.50");

  const auto& link = stored.StandardTrackingEvents.at(0).TrackingEventParameters.at(0);
  EXPECT_EQ(stored.GetParameterFromId(link.UniqueId)->Key, "steps");
  EXPECT_FALSE(price.UniqueId.empty());
}

}  // namespace
}  // namespace tessary::tracking
