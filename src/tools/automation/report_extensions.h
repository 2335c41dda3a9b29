// The reports of a UI-test run: the test framework's result file as an HTML page and as a JUnit
// file (uploaded to test management), and a cloud session's app-profiling data as a page in the
// same style. Failed tests come first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "tools/automation/cloud_records.h"

namespace tessary::automation {

struct TestSummary {
  std::string name;
  std::string result;  // "Passed", "Failed", "Skipped", "Error", "Warning", or another word
  std::string duration;
  std::string message;
  std::string stackTrace;
  std::string classname;
};

class ReportExtensions {
 public:
  // Of `ReportPath` in the settings; nothing when it is not set.
  static std::optional<std::string> ParseReportXmlToHtml();
  static std::string GenerateHtmlReport(const std::string& filenameXml);
  static std::optional<std::string> ParseReportXmlToJUnitXml();
  static std::string ConvertResultsToJUnit(const std::string& resultFile);
  static void UploadReportToTestManagement();
  static std::string GenerateAppProfilingHtml(const AppProfilerData& appData,
                                              const std::string& reportPath);

  static std::vector<TestSummary> GetTestsSummary(const pugi::xml_document& xml);
  static std::string GetElementValue(const pugi::xml_node& element, const char* tag);
  static pugi::xml_document& SetDocFormat(pugi::xml_document& html, const std::string& title);
  static pugi::xml_document& AddTestRunSummary(const pugi::xml_node& xmlSummary,
                                               pugi::xml_document& html, const char* attribute,
                                               const std::string& style);
  static pugi::xml_document& AddTestDetailsToReport(const std::vector<TestSummary>& tests,
                                                    pugi::xml_document& html);
  static std::string SaveReportToFile(const std::string& reportName,
                                      const pugi::xml_document& html);
};

}  // namespace tessary::automation
