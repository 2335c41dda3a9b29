/*
 * Checks that crash reports, journals and attribution events reach files in a temporary
 * application directory and are still there for the next object that reads them. Blocks and loop
 * passes stand for runs of the program: a service is destroyed at the end of one, and a new one
 * finds what was stored.
 */
#include <fstream>

#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "platform/services/reporting/desktop_attribution_service.h"
#include "platform/services/reporting/desktop_crash_reporter.h"
#include "platform/services/reporting/journal.h"

namespace tessary {
namespace {

class ReportingTest : public LoopTest {
 protected:
  TempAppDirectory directory;
};

TEST_F(ReportingTest, AReportCarriesKeysAndTheLatestBreadcrumbsAndOutlivesTheRun) {
  {
    DesktopCrashReporter reporter;
    CrashReporter::SetCustomKey("LevelName", "one");
    CrashReporter::SetCustomKey("LevelName", "two");
    // Of the crumbs 0 to 99 the latest 64 are kept, so the oldest in the report is 36.
    for (int i = 0; i < 100; ++i) CrashReporter::Log(std::to_string(i));
    CrashReporter::LogException(std::runtime_error("broken"));
  }
  // The reporter ended with the block above, so this call stores nothing and the count below stays
  // at 1.
  CrashReporter::LogException("nobody listens");

  // A new reporter reads what the first one stored.
  const auto reports = DesktopCrashReporter().Reports().Entries();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].at("message"), "broken");
  EXPECT_EQ(reports[0].at("keys").at("LevelName"), "two");
  EXPECT_EQ(reports[0].at("breadcrumbs").as_array().front(), "36");
}

TEST_F(ReportingTest, AJournalIsThePlayersAloneWhateverItsFolderAllows) {
  const Journal journal("private");
  std::filesystem::create_directories(journal.Folder());
  // With the folder open to everyone, only the mode of the file itself can keep others out.
  std::filesystem::permissions(journal.Folder(), std::filesystem::perms::all);
  journal.Append({{"a", 1}});
  const auto file = journal.Folder() / "private.jsonl";
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(ReportingTest, AttributionRecordsOnlyOnceStartedAndReportsTheInstallLinkOnce) {
  std::vector<std::string> links;
  for (int run = 0; run < 2; ++run) {
    DesktopAttributionService service;
    // The link file is written for the first run alone; the second must not report it again.
    if (run == 0) {
      std::filesystem::create_directories(service.InstallLinkFile().parent_path());
      std::ofstream(service.InstallLinkFile()) << "tessary://invite\n";
    }
    // Sent before Start, so it is dropped. Each run thus adds one event, and the count is 1, then
    // 2.
    service.TrackEvent({.Token = "early"});
    service.Start({});
    service.TrackEvent({.Token = "bought", .Revenue = AttributionRevenue{1.5, "USD"}});
    loop.Advance(1s);
    // Subscribed a second after Start: the link is held until somebody listens.
    service.OnDeferredDeepLink.Subscribe(owner, [&](std::string link) { links.push_back(link); });
    loop.Advance(1s);
    ASSERT_EQ(service.Events().Entries().size(), run + 1u);
    EXPECT_EQ(service.Events().Entries().back().at("revenue"), 1.5);
  }
  EXPECT_THAT(links, testing::ElementsAre("tessary://invite"));
}

}  // namespace
}  // namespace tessary
