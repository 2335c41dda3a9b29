/*
 * Feeds small result files and profiling data to the report writers and reads the output back, as
 * XML for the JUnit file and as text for the HTML pages. One sample run with every kind of result
 * serves the summary, JUnit and HTML tests, so their expected counts and orders all follow from
 * it. The last test closes the circle: what WriteResultFile writes must be readable by the same
 * report code.
 */
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "tools/automation/report_extensions.h"
#include "tools/automation/support/automation_test.h"
#include "tools/automation/ui_test_run.h"

namespace tessary::automation {
namespace {

class ReportsTest : public AutomationTest {
 protected:
  // Passed, failed, skipped, failed, an error and an inconclusive one, as the framework writes.
  std::filesystem::path Results() {
    // The file lies in a subfolder so that the tests can see reports being placed beside it. Its
    // header counts two failures, B and D, and leaves out E, whose result is Error.
    const std::filesystem::path file = folder / "out" / "results.xml";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"(<?xml version="1.0"?>
<test-run total="6" failed="2" passed="1" skipped="1" inconclusive="1" start-time="t0" duration="9">
  <test-suite>
    <test-case name="A" classname="Suite" result="Passed" duration="1.5"/>
    <test-case name="B" classname="Suite" result="Failed" duration="2">
      <failure><message>no button</message><stack-trace>at B</stack-trace></failure>
    </test-case>
    <test-case name="C" classname="Suite" result="Skipped"/>
    <test-case name="D" classname="Suite" result="Failed"/>
    <test-case name="E" classname="Suite" result="Error" duration="3"/>
    <test-case name="F" classname="Suite" result="Inconclusive"/>
  </test-suite>
</test-run>)";
    return file;
  }
};

TEST_F(ReportsTest, FailedTestsComeFirstAndKeepTheirOrder) {
  pugi::xml_document xml;
  xml.load_file(Results().c_str());
  std::string order;
  for (const TestSummary& test : ReportExtensions::GetTestsSummary(xml)) order += test.name;
  // B and D are Failed and move to the front in file order; A, C, E and F follow in theirs. E is
  // not moved, since Error is not Failed for this ordering.
  EXPECT_EQ(order, "BDACEF");
  // Index 0 is B after the ordering, the only case with a message and a stack trace.
  EXPECT_EQ(ReportExtensions::GetTestsSummary(xml)[0].message, "no button");
  EXPECT_EQ(ReportExtensions::GetTestsSummary(xml)[0].stackTrace, "at B");
}

TEST_F(ReportsTest, TheJUnitFileCountsErrorsAsFailures) {
  const std::string name = ReportExtensions::ConvertResultsToJUnit(Results().string());
  // The suffix is added to the full name, so the old extension stays inside the new one.
  EXPECT_EQ(name, (folder / "out" / "results.xml_junit.xml").string());
  pugi::xml_document junit;
  ASSERT_TRUE(junit.load_file(name.c_str()));
  const pugi::xml_node suite = junit.child("testsuites").child("testsuite");
  EXPECT_STREQ(suite.attribute("name").value(), "Suite");
  EXPECT_EQ(suite.attribute("tests").as_int(), 6);
  // B, D and E: the Error case is added to the two Failed ones, unlike in the header of the source
  // file. Only C counts as skipped; the inconclusive F is in neither count.
  EXPECT_EQ(suite.attribute("failures").as_int(), 3);
  EXPECT_EQ(suite.attribute("skipped").as_int(), 1);
  std::string kinds;
  for (const pugi::xml_node test : suite.children("testcase")) {
    kinds += test.child("failure") ? 'F' : test.child("skipped") ? 'S' : '.';
  }
  // One letter for each case in the order B, D, A, C, E, F: failures for B, D and E, a skip for C,
  // and nothing for A and the inconclusive F.
  EXPECT_EQ(kinds, "FF.SF.");
  // The first case is B, and the text of its failure element is the stack trace, not the message.
  EXPECT_STREQ(suite.child("testcase").child_value("failure"), "at B");
  // C has no duration in the results, so its time reads as empty.
  EXPECT_STREQ(suite.find_child_by_attribute("name", "C").attribute("time").value(), "");
}

TEST_F(ReportsTest, TheHtmlReportLiesBesideTheResultsWithAStyleForEachResult) {
  const std::string page = ReportExtensions::GenerateHtmlReport(Results().string());
  // Here the extension is replaced, not extended as for the JUnit file.
  EXPECT_EQ(page, (folder / "out" / "results.html").string());
  const std::string html = Read(page);
  EXPECT_NE(html.find("total: 6"), std::string::npos);
  EXPECT_NE(html.find("start-time: t0"), std::string::npos);
  EXPECT_NE(html.find(R"(class="alert alert-danger")"), std::string::npos);
  EXPECT_NE(html.find(R"(class="alert alert-info")"), std::string::npos);  // the inconclusive one
  EXPECT_NE(html.find("Duration: 1.5"), std::string::npos);
  EXPECT_NE(html.find("<h6>Stack-trace</h6>"), std::string::npos);
  // The page keeps the failed-first order too: B's heading stands before A's, although A comes
  // first in the results.
  EXPECT_LT(html.find(">B</h3>"), html.find(">A</h3>"));
}

TEST_F(ReportsTest, AResultFileWithoutItsRunOrTestsIsRefused) {
  // A run element without any suite or case, which both converters must refuse.
  std::ofstream(folder / "bare.xml") << "<test-run total='0'/>";
  EXPECT_ANY_THROW(ReportExtensions::GenerateHtmlReport((folder / "bare.xml").string()));
  EXPECT_ANY_THROW(ReportExtensions::ConvertResultsToJUnit((folder / "bare.xml").string()));
  // The refusal has to come before the page is created, so that no half-written report is left.
  EXPECT_FALSE(std::filesystem::exists(folder / "bare.html"));
  EXPECT_ANY_THROW(ReportExtensions::GenerateHtmlReport((folder / "missing.xml").string()));
}

TEST_F(ReportsTest, TheProfilingPageShowsTheAppItsLoadTimesAndItsIssues) {
  AppProfilerData data;
  data.metadata = Metadata{.device = "Desk", .os_version = "12"};
  data.app_data = AppData{.status = "done"};
  data.app_data->metrics = Metrics{.app_size = "48"};
  data.app_data->metrics->screen_load =
      ScreenLoad{{ActivityLoadTime{.name = "Menu", .load_time_data = {LoadTimeData{0, 320}}}}};
  // One issue of each type, since the type picks the style: error gives alert-danger and warning
  // gives alert-warning. The second has no values, so optional fields may be left out.
  data.app_data->detected_issues = std::vector<DetectedIssue>{
      {.type = "error", .title = "Slow start", .current = "3", .recommended = "1", .unit = "s"},
      {.type = "warning", .title = "Big", .link = "x"}};

  const std::string page = ReportExtensions::GenerateAppProfilingHtml(data, "./profile.run");
  // The extension of the given path is replaced: .run becomes .html.
  EXPECT_EQ(page, "./profile.html");
  const std::string html = Read(page);
  EXPECT_NE(html.find("Game size: 48 MB.\nDevice: Desk (12)"), std::string::npos);
  EXPECT_NE(html.find("Menu load time: 320 ms"), std::string::npos);
  EXPECT_NE(html.find("Current value: 3 s. Recommended: 1 s."), std::string::npos);
  EXPECT_NE(html.find("alert alert-danger"), std::string::npos);
  EXPECT_NE(html.find("alert alert-warning"), std::string::npos);

  // With no measurement left there is no load time to show for the activity, and the page is
  // refused.
  data.app_data->metrics->screen_load->activity_load_time[0].load_time_data.clear();
  EXPECT_ANY_THROW(ReportExtensions::GenerateAppProfilingHtml(data, "./again"));
}

TEST_F(ReportsTest, ARunsResultsReadBackAsTheFrameworksFile) {
  // The passing test is written first, so finding "Broken" at index 0 below shows that the written
  // result and order are understood by the reader.
  WriteResultFile({{.Name = "Fine", .ClassName = "Ui", .Result = "Passed", .Seconds = 1},
                   {.Name = "Broken",
                    .ClassName = "Ui",
                    .Result = "Failed",
                    .Message = "m",
                    .StackTrace = "s"}},
                  "t0", 2, folder / "results.xml");
  // Called for its checks alone: it throws if the written file lacks what a report needs, and that
  // would fail the test.
  ReportExtensions::GenerateHtmlReport((folder / "results.xml").string());
  pugi::xml_document xml;
  xml.load_file((folder / "results.xml").c_str());
  const std::vector<TestSummary> tests = ReportExtensions::GetTestsSummary(xml);
  ASSERT_EQ(tests.size(), 2U);
  EXPECT_EQ(tests[0].name, "Broken");
  EXPECT_EQ(tests[0].message, "m");
}

}  // namespace
}  // namespace tessary::automation
