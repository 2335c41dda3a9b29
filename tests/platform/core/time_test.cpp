#include <future>

#include "platform/core/data/json.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/time/virtual_clock.h"

namespace tessary {
namespace {

class TimeTest : public LoopTest {
 protected:
  VirtualClock clock{DateTime::Utc(2024, 3, 31), TimeZone::Find("Europe/Stockholm").value()};
};

TEST_F(TimeTest, TheVirtualClockFollowsTheLoopOnEveryThread) {
  loop.Advance(90s, 1s);
  EXPECT_EQ(std::async(std::launch::async, Clock::UtcNow).get(), DateTime(2024, 3, 31, 0, 1, 30));
  EXPECT_EQ(Clock::Now().ToIsoString(), "2024-03-31T01:01:30+01:00");
  clock.Jump(1h);
  EXPECT_EQ(Clock::Now().ToIsoString(), "2024-03-31T03:01:30+02:00");
  EXPECT_EQ(Clock::Now().ToUniversalTime(), Clock::UtcNow());
}

TEST_F(TimeTest, DatesHaveTheirNumericForms) {
  const DateTime time = DateTime::FromUnixMilliseconds(1'700'000'090'000);
  EXPECT_EQ(time.ToString(), "11/14/2023 22:14:50");
  EXPECT_EQ(time.DayOfWeek(), Weekday::Tuesday);
  EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), 621'355'968'000'000'000 + (int64_t{1} << 62));
  for (const DateTime kept : {time, time.ToLocalTime(), DateTime::MinValue()}) {
    EXPECT_EQ(DateTime::FromBinary(kept.ToBinary()).ToIsoString(), kept.ToIsoString());
  }
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
}

TEST_F(TimeTest, ReadsDateTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"2024-02-29", "2024-02-29T00:00:00"},
      {"2024-02-29T10:20:30.120Z", "2024-02-29T10:20:30.12Z"},
      {"2024-07-01T12:00:00-04:00", "2024-07-01T18:00:00+02:00"},
      {"02/29/2024 10:20:30", "2024-02-29T10:20:30"},
      {"2/9/2024 12:05:00 AM", "2024-02-09T00:05:00"},
      {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"}};
  for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).ToIsoString(), iso);
  for (const char* text :
       {"", "soon", "2023-02-29", "0000-01-01", "2024-01-01T24:00", "2024-01-01T10:00x"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST_F(TimeTest, SpansReadBackFromTheirText) {
  EXPECT_EQ(TimeSpan(-(26h + 500ms)).ToString(), "-1.02:00:00.5000000");
  for (const TimeSpan span :
       {TimeSpan(), TimeSpan(1.5s), TimeSpan::MinValue(), TimeSpan::MaxValue()}) {
    EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
  }
  EXPECT_FALSE(TimeSpan::TryParse("10675199.23:00:00"));
}

TEST_F(TimeTest, OverflowIsAnError) {
  EXPECT_THROW(DateTime::MaxValue() + 1s, std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixMilliseconds(INT64_MAX), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromDays(std::nan("")), std::out_of_range);
  EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
}

struct Visit {
  DateTime At, Seen;
  TimeSpan Stay;
  void Describe(Fields& f) { f("At", At)("Stay", Stay).With<BinaryDateTime>("Seen", Seen); }
};

TEST_F(TimeTest, TimesGoThroughFieldTables) {
  const std::string text =
      R"({"At":"2024-01-02T03:04:05Z","Stay":"2.00:00:01","Seen":5233041986427387904})";
  EXPECT_EQ(ToJsonText(FromJsonText<Visit>(text)), text);
  EXPECT_EQ(FromJsonText<Visit>(text).Seen, DateTime::UnixEpoch());
  EXPECT_THAT([] { FromJsonText<Visit>(R"({"At":"soon"})"); },
              testing::ThrowsMessage<DataError>("At: expected a date"));
}

}  // namespace
}  // namespace tessary
