#include "tools/automation/report_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/automation/api_utils.h"
#include "tools/automation/test_config.h"

namespace tessary::automation {
namespace {

constexpr const char* kStylesheet =
    "https://cdn.jsdelivr.net/npm/bootstrap@4.3.1/dist/css/bootstrap.min.css";
constexpr const char* kScripts[] = {
    "https://cdn.jsdelivr.net/npm/jquery@3.3.1/dist/jquery.slim.min.js",
    "https://cdn.jsdelivr.net/npm/popper.js@1.14.7/dist/umd/popper.min.js",
    "https://cdn.jsdelivr.net/npm/bootstrap@4.3.1/dist/js/bootstrap.min.js"};

pugi::xml_document Load(const std::string& file) {
  pugi::xml_document xml;
  if (const pugi::xml_parse_result result = xml.load_file(file.c_str()); !result)
    throw std::runtime_error(fmt::format("{}: {}", file, result.description()));
  return xml;
}

pugi::xml_node Element(pugi::xml_node parent, const char* name,
                       std::initializer_list<std::pair<const char*, std::string>> attributes = {},
                       const std::string& text = {}) {
  pugi::xml_node node = parent.append_child(name);
  for (const auto& [key, value] : attributes) node.append_attribute(key) = value.c_str();
  if (!text.empty()) node.text() = text.c_str();
  return node;
}

// The report column's two boxes: the heading and the list of entries.
pugi::xml_node Column(pugi::xml_document& html) {
  return html.child("html").child("body").child("div").child("div").child("div").child("div");
}

pugi::xml_node Heading(pugi::xml_document& html) {
  return Column(html).first_child().first_child();
}
pugi::xml_node Entries(pugi::xml_document& html) { return Column(html).last_child(); }

std::string StyleOf(const std::string& result) {
  if (result == "Failed" || result == "Error") return "danger";
  if (result == "Passed") return "success";
  if (result == "Warning") return "warning";
  return "info";
}

}  // namespace

std::vector<TestSummary> ReportExtensions::GetTestsSummary(const pugi::xml_document& xml) {
  std::vector<TestSummary> tests;
  for (const pugi::xpath_node& found : xml.select_nodes("//test-case")) {
    const pugi::xml_node test = found.node();
    tests.push_back({.name = test.attribute("name").value(),
                     .result = test.attribute("result").value(),
                     .duration = test.attribute("duration").value(),
                     .message = GetElementValue(test, "message"),
                     .stackTrace = GetElementValue(test, "stack-trace"),
                     .classname = test.attribute("classname").value()});
  }
  std::ranges::stable_sort(tests, {},
                           [](const TestSummary& test) { return test.result != "Failed"; });
  return tests;
}

std::string ReportExtensions::GetElementValue(const pugi::xml_node& element, const char* tag) {
  const pugi::xpath_node found = element.select_node((std::string(".//") + tag).c_str());
  return found ? found.node().first_child().value() : "";
}

pugi::xml_document& ReportExtensions::SetDocFormat(pugi::xml_document& html,
                                                   const std::string& title) {
  html.reset();
  pugi::xml_node root = html.append_child("html");
  pugi::xml_node head = Element(root, "head");
  Element(head, "meta", {{"charset", "utf-8"}});
  Element(head, "title", {{"name", "Test results"}});
  Element(head, "link", {{"rel", "stylesheet"}, {"type", "text/css"}, {"href", kStylesheet}});
  for (const char* script : kScripts) Element(head, "script", {{"src", script}});
  pugi::xml_node column =
      Element(Element(Element(Element(Element(root, "body"), "div", {{"class", "container"}}),
                              "div", {{"class", "row"}}),
                      "div", {{"class", "col"}}),
              "div");
  Element(Element(Element(column, "div", {{"style", "margin-top: 1rem;"}}), "div",
                  {{"role", "alert"}, {"class", "alert alert-info"}}),
          "h3", {}, title);
  Element(column, "div");
  return html;
}

pugi::xml_document& ReportExtensions::AddTestRunSummary(const pugi::xml_node& xmlSummary,
                                                        pugi::xml_document& html,
                                                        const char* attribute,
                                                        const std::string& style) {
  const pugi::xml_attribute value = xmlSummary.attribute(attribute);
  if (!value)
    throw std::runtime_error(fmt::format("The test run has no \"{}\" attribute", attribute));
  Element(Heading(html), "span", {{"class", "badge badge-" + style}},
          fmt::format("{}: {}", attribute, value.value()));
  return html;
}

pugi::xml_document& ReportExtensions::AddTestDetailsToReport(const std::vector<TestSummary>& tests,
                                                             pugi::xml_document& html) {
  for (const TestSummary& test : tests) {
    const std::string style = StyleOf(test.result);
    pugi::xml_node entry = Element(
        Element(Entries(html), "div", {{"role", "alert"}, {"class", "alert alert-" + style}}),
        "div");
    Element(entry, "h3", {{"style", "overflow-wrap: break-word;"}}, test.name);
    Element(entry, "span", {}, test.result + ".");
    if (!test.duration.empty()) Element(entry, "span", {}, "Duration: " + test.duration);
    if (test.result == "Failed" || test.result == "Warning" || test.result == "Error") {
      Element(entry, "p");
      Element(entry, "span");
      Element(entry, "span");
      std::vector<pugi::xml_node> children(entry.children().begin(), entry.children().end());
      Element(children[3], "h6", {}, "Message");
      Element(children[3], "p", {}, test.message);
      Element(children[4], "h6", {}, "Stack-trace");
      Element(children[4], "pre", {{"class", "bg-white"}}, test.stackTrace);
    }
  }
  return html;
}

std::string ReportExtensions::SaveReportToFile(const std::string& reportName,
                                               const pugi::xml_document& html) {
  const std::filesystem::path path = std::filesystem::path(reportName).replace_extension("html");
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::trunc);
  file << "<!DOCTYPE html>\n";
  html.save(file, "  ",
            pugi::format_indent | pugi::format_no_declaration | pugi::format_no_empty_element_tags);
  if (!file) throw std::runtime_error("Cannot write the report " + path.string());
  return path.string();
}

std::string ReportExtensions::GenerateHtmlReport(const std::string& filenameXml) {
  const pugi::xml_document xml = Load(filenameXml);
  const pugi::xml_node run = xml.select_node("//test-run").node();
  if (!run) throw std::runtime_error(filenameXml + " holds no test run");
  pugi::xml_document html;
  SetDocFormat(html, "Summary");
  for (const auto& [attribute, style] : {std::pair{"total", "info"},
                                         {"failed", "danger"},
                                         {"passed", "success"},
                                         {"skipped", "secondary"},
                                         {"inconclusive", "secondary"},
                                         {"start-time", "light"},
                                         {"duration", "light"}}) {
    AddTestRunSummary(run, html, attribute, style);
  }
  AddTestDetailsToReport(GetTestsSummary(xml), html);
  return SaveReportToFile(filenameXml, html);
}

std::optional<std::string> ReportExtensions::ParseReportXmlToHtml() {
  const TestConfig config = GetConfig();
  if (!config.ReportPath) return std::nullopt;
  return GenerateHtmlReport(*config.ReportPath);
}

std::string ReportExtensions::ConvertResultsToJUnit(const std::string& resultFile) {
  const std::vector<TestSummary> tests = GetTestsSummary(Load(resultFile));
  if (tests.empty()) throw std::runtime_error(resultFile + " holds no test case");

  pugi::xml_document junit;
  pugi::xml_node suite = junit.append_child("testsuites").append_child("testsuite");
  int failures = 0;
  int skipped = 0;
  for (const TestSummary& test : tests) {
    pugi::xml_node testcase =
        Element(suite, "testcase",
                {{"classname", test.classname}, {"name", test.name}, {"time", test.duration}});
    // A test that ended in an error failed as much as one that failed its assertion.
    if (test.result == "Failed" || test.result == "Error") {
      Element(testcase, "failure", {}, test.stackTrace);
      ++failures;
    } else if (test.result == "Skipped") {
      Element(testcase, "skipped");
      ++skipped;
    }
  }
  suite.prepend_attribute("skipped") = skipped;
  suite.prepend_attribute("failures") = failures;
  suite.prepend_attribute("tests") = static_cast<int>(tests.size());
  suite.prepend_attribute("name") = tests.front().classname.c_str();

  const std::string name = resultFile + "_junit.xml";
  if (!junit.save_file(name.c_str(), "  ", pugi::format_default, pugi::encoding_utf8))
    throw std::runtime_error("Cannot write " + name);
  return name;
}

std::optional<std::string> ReportExtensions::ParseReportXmlToJUnitXml() {
  const TestConfig config = GetConfig();
  if (!config.ReportPath) return std::nullopt;
  return ConvertResultsToJUnit(*config.ReportPath);
}

void ReportExtensions::UploadReportToTestManagement() {
  ApiUtils::PostTestManagementApiRequest(ParseReportXmlToJUnitXml().value_or(""));
}

std::string ReportExtensions::GenerateAppProfilingHtml(const AppProfilerData& appData,
                                                       const std::string& reportPath) {
  if (!appData.app_data || !appData.app_data->metrics || !appData.metadata)
    throw std::runtime_error("The profiling data has no app, metrics or device");
  const AppData& app = *appData.app_data;
  std::vector<TestSummary> entries{
      {.name = "App info",
       .result = fmt::format("Game size: {} MB.\nDevice: {} ({})", app.metrics->app_size,
                             appData.metadata->device, appData.metadata->os_version)}};
  if (app.metrics->screen_load) {
    for (const ActivityLoadTime& activity : app.metrics->screen_load->activity_load_time) {
      if (activity.load_time_data.empty())
        throw std::runtime_error(activity.name + " has no load time");
      entries.push_back({.name = "Activity Load Time",
                         .result = fmt::format("{} load time: {} ms", activity.name,
                                               activity.load_time_data.front().load_time)});
    }
  }
  if (app.detected_issues) {
    for (const DetectedIssue& issue : *app.detected_issues) {
      entries.push_back(
          {.name = issue.title,
           .result = issue.type == "error" ? "Error" : "Warning",
           .message = fmt::format("Current value: {} {}. Recommended: {} {}.", issue.current,
                                  issue.unit, issue.recommended, issue.unit),
           .stackTrace = issue.subtitle + "\nLink: " + issue.link});
    }
  }
  pugi::xml_document html;
  SetDocFormat(html, "Game profiling summary");
  AddTestDetailsToReport(entries, html);
  return SaveReportToFile(reportPath, html);
}

}  // namespace tessary::automation
