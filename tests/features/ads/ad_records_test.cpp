// The advert layer's records and their text: floors, the record's JSON, the analytics context.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "features/ads/layer/ad_time_tracker.h"
#include "features/ads/layer/ad_tracking.h"
#include "features/ads/layer/mediation_sdk_formats.h"

namespace tessary::ads {
namespace {

// A floor that is missing, zero, negative, NaN or infinite becomes "0". So does 0.000000001, which
// is positive but too small for the decimals that are written, while 1.23456789 keeps all eight of
// its own.
TEST(BidFloorTest, OnlyAPositiveFiniteFloorIsWrittenAndWithoutTrailingZeros) {
  const struct {
    std::optional<double> Floor;
    const char* Text;
  } cases[] = {{std::nullopt, "0"},
               {0, "0"},
               {-0.1, "0"},
               {std::nan(""), "0"},
               {std::numeric_limits<double>::infinity(), "0"},
               {0.5, "0.5"},
               {0.25, "0.25"},
               {1.23456789, "1.23456789"},
               {0.000000001, "0"},
               {3, "3"}};
  for (const auto& [floor, text] : cases) {
    // The -999 only labels the missing floor in a failure message.
    EXPECT_EQ(BidFloorHelper::FormatBidFloor(floor), text) << floor.value_or(-999);
  }
  EXPECT_FALSE(BidFloorHelper::SupportsBidFloor(AdFormat::Banner));
}

TEST(AdViewInfoTest, TheJsonFormNamesItsMembersInOrderAndWritesNullForWhatIsMissing) {
  AdViewInfo info;
  info.Platform = "MediationSdk";
  info.AdUnitIdentifier = "unit";
  info.Revenue = 0.02;
  info.LoadSource = AdLoadSource::Retry;
  info.IsAlternate = false;
  // The whole text is compared, so the order of the members counts too. Revenue is in exponent
  // form, 0.02 as 2E-2, and the load source is written by name.
  EXPECT_EQ(info.ToString(),
            R"({"Platform":"MediationSdk","NetworkName":null,"AdUnitIdentifier":"unit",)"
            R"("Placement":null,"Revenue":2E-2,"RevenuePrecision":null,"Currency":null,)"
            R"("Format":null,"RequestedBidFloor":null,"LoadSource":"Retry","IsAlternate":false})");
  info.LoadSource.reset();
  EXPECT_NE(info.ToString().find(R"("LoadSource":null)"), std::string::npos);
}

TEST(AdTrackingTest, AMissingRecordGivesNullContextAndAFloorOfItsOwn) {
  TrackingParameters::Builder builder("AdLoaded");
  TrackingBuilderExtensions::WithAdViewInfoContext(builder, nullptr, true);
  // Kept in a variable of its own because vars may refer to a map inside it.
  const TrackingParameters parameters = builder.Build();
  const auto& vars = parameters.TrackVars.BackingMap();
  for (const char* key :
       {"AdUnitId", "LoadSource", "IsAlternate", "BidFloorUsd", "RequestedBidFloor"}) {
    // The keys are present with the text "null"; at() would throw if one were left out.
    EXPECT_EQ(vars.at(key), "null") << key;
  }

  AdViewInfo info;
  info.IsAlternate = false;
  info.RequestedBidFloor = 0.25;
  TrackingParameters::Builder withRecord("AdLoaded");
  // With false as the last argument the record's floor of 0.25 appears under BidFloorUsd alone,
  // and the key RequestedBidFloor is absent rather than "null".
  TrackingBuilderExtensions::WithAdViewInfoContext(withRecord, &info, false);
  const TrackingParameters recordedParameters = withRecord.Build();
  const auto& recorded = recordedParameters.TrackVars.BackingMap();
  EXPECT_EQ(recorded.at("AdUnitId"), "null");
  EXPECT_EQ(recorded.at("IsAlternate"), "false");
  EXPECT_EQ(recorded.at("BidFloorUsd"), "0.25");
  EXPECT_FALSE(recorded.contains("RequestedBidFloor"));
}

TEST(AdTimingTest, RetriesWaitLongerUpToAMinuteAndWatchTimesCountFromFiveToOneFifty) {
  // The wait in seconds is 2 to the power of the attempt, held at 64 from the sixth on: the
  // seventh would otherwise wait 128. Attempts count from 1, hence the index less one.
  const double waits[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (int attempt = 1; attempt <= 8; ++attempt) {
    EXPECT_EQ(MediationSdkLoadRetryTimer::DelayFor(attempt).count(), waits[attempt - 1]);
  }
  // Both ends belong to the valid range: 5 and 150 count, 4.9 and 150.01 do not.
  EXPECT_FALSE(AdTimeTracker::IsWatchDurationValid(4.9));
  EXPECT_TRUE(AdTimeTracker::IsWatchDurationValid(5));
  EXPECT_TRUE(AdTimeTracker::IsWatchDurationValid(150));
  EXPECT_FALSE(AdTimeTracker::IsWatchDurationValid(150.01));
}

}  // namespace
}  // namespace tessary::ads
