/*
 * Settles each setting from up to three sources. `GetConfig` picks the path, `ReadFile` turns the
 * JSON into a `TestConfig` through the table `kFields`, and the rules of `kRules` then lay the
 * environment over it and fill gaps with defaults. Absence is kept apart from empty text
 * throughout, because only an absent value takes a default. The defaults that need computing, and
 * the home folder put before the SDK path, are handled in code after or beside the table.
 */
#include "tools/automation/test_config.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/core/data/json_text.h"
#include "platform/core/text/strings.h"

namespace tessary::automation {
namespace {

// Ties a JSON name to a member of `TestConfig` through a pointer to member, so one loop can fill
// the whole record. A new setting needs a row in `kFields` and a larger array size; a size without
// its row would leave a null member pointer in the table.
struct Entry {
  std::string_view Name;
  Setting TestConfig::* Field;
};

// In the order of the record.
constexpr std::array<Entry, 27> kFields{{
    {"RunOnCloud", &TestConfig::RunOnCloud},
    {"AndroidAppPath", &TestConfig::AndroidAppPath},
    {"IOSAppPath", &TestConfig::IOSAppPath},
    {"DeviceUUID", &TestConfig::DeviceUUID},
    {"BSUserName", &TestConfig::BSUserName},
    {"BSAccessKey", &TestConfig::BSAccessKey},
    {"BSCustomAppId", &TestConfig::BSCustomAppId},
    {"BSAppUUID", &TestConfig::BSAppUUID},
    {"BSTimeout", &TestConfig::BSTimeout},
    {"BSLocalOn", &TestConfig::BSLocalOn},
    {"HostIP", &TestConfig::HostIP},
    {"BSDeviceName", &TestConfig::BSDeviceName},
    {"BSDeviceOSVersion", &TestConfig::BSDeviceOSVersion},
    {"FullReset", &TestConfig::FullReset},
    {"NoReset", &TestConfig::NoReset},
    {"AndroidSDKPath", &TestConfig::AndroidSDKPath},
    {"BrowserStackBinaryPath", &TestConfig::BrowserStackBinaryPath},
    {"AgentAppPath", &TestConfig::AgentAppPath},
    {"TestScene", &TestConfig::TestScene},
    {"ApiDevToken", &TestConfig::ApiDevToken},
    {"DeviceLanguage", &TestConfig::DeviceLanguage},
    {"DeviceLocale", &TestConfig::DeviceLocale},
    {"DevicePlatform", &TestConfig::DevicePlatform},
    {"BuildId", &TestConfig::BuildId},
    {"ProjectName", &TestConfig::ProjectName},
    {"ReportPath", &TestConfig::ReportPath},
    {"RunOnCi", &TestConfig::RunOnCi},
}};

// How a field is settled: its variable, then the file, then its default. In the order in which
// they are settled.
struct Rule {
  Setting TestConfig::* Field;
  const char* Variable;  // null where none overrides the file
  const char* Default;   // null where there is none
};

// AndroidSDKPath, BrowserStackBinaryPath and AgentAppPath have no rule, so they come from the file
// alone. APP_PATH stands in two rows and sets the app path of both platforms at once.
constexpr std::array<Rule, 24> kRules{{
    {&TestConfig::BSUserName, "CLOUD_USER_NAME", nullptr},
    {&TestConfig::BSAccessKey, "CLOUD_ACCESS_KEY", nullptr},
    {&TestConfig::BSTimeout, "CLOUD_TIMEOUT", "90"},
    {&TestConfig::BSDeviceName, "CLOUD_DEVICE_NAME", nullptr},
    {&TestConfig::BSDeviceOSVersion, "CLOUD_DEVICE_OS_VERSION", nullptr},
    {&TestConfig::BSAppUUID, "CLOUD_APP_ID", nullptr},
    {&TestConfig::BSLocalOn, "CLOUD_LOCAL_ON", "true"},
    {&TestConfig::BSCustomAppId, "CUSTOM_APP_ID", nullptr},
    {&TestConfig::HostIP, "HOST_IP", nullptr},
    {&TestConfig::TestScene, "TEST_SCENE", nullptr},
    {&TestConfig::BuildId, "BUILD_ID", nullptr},  // its default is computed
    {&TestConfig::RunOnCi, "CI_RUN", "no"},
    {&TestConfig::DevicePlatform, nullptr, "android"},
    {&TestConfig::DeviceLanguage, "DEVICE_LAUNG", "EN"},
    {&TestConfig::DeviceLocale, "DEVICE_LOCALE", "GB"},
    {&TestConfig::AndroidAppPath, "APP_PATH", nullptr},
    {&TestConfig::IOSAppPath, "APP_PATH", nullptr},
    {&TestConfig::DeviceUUID, "DEVICE_UUID", nullptr},
    {&TestConfig::RunOnCloud, "CLOUD_RUN", "yes"},
    {&TestConfig::NoReset, nullptr, "false"},
    {&TestConfig::FullReset, nullptr, "true"},
    {&TestConfig::ProjectName, "PROJECT_NAME", nullptr},  // so is its default
    {&TestConfig::ApiDevToken, "API_DEV_TOKEN", nullptr},
    {&TestConfig::ReportPath, "REPORT_PATH", nullptr},
}};

// A null name means that the rule has no variable; it is caught here because `getenv` must not be
// given null. A variable that is set but empty gives an empty text, not an absent one.
Setting Variable(const char* name) {
  const char* value = name ? std::getenv(name) : nullptr;
  return value ? Setting(value) : std::nullopt;
}

// The last piece of a path split at every "/"; empty when it ends with one.
std::string LastPiece(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Brings a JSON value to text: 90 becomes "90", true becomes "True". A null counts as absent, so a
// default can still apply, while a list or an object throws with the setting's name.
Setting ReadValue(const Json& value, std::string_view name) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return std::string(value.get_string());
  if (value.is_bool()) return value.get_bool() ? "True" : "False";
  if (value.is_number()) return WriteJson(value);
  throw std::runtime_error(fmt::format("{}: expected a text, found {}", name,
                                       value.is_array() ? "a list" : "an object"));
}

TestConfig ReadFile(const std::filesystem::path& path) {
  // The output stream is opened only when the file is missing, since opening an existing file this
  // way would empty it. The temporary stream closes at the end of the condition, before the file
  // is read.
  if (!std::filesystem::exists(path) && !std::ofstream(path))
    throw std::runtime_error(fmt::format("Cannot create the test settings {}", path.string()));
  std::ifstream file(path);
  if (!file)
    throw std::runtime_error(fmt::format("Cannot read the test settings {}", path.string()));
  std::ostringstream text;
  text << file.rdbuf();

  TestConfig config;
  // A file just created is empty, which is not valid JSON, so it is taken as having no settings
  // before the parser sees it.
  if (Trim(text.str()).empty()) return config;
  const Json json = ParseJson(text.str());
  if (json.is_null()) return config;
  if (!json.is_object())
    throw std::runtime_error(fmt::format("{} does not hold a JSON object", path.string()));
  // The loop goes over the known names, not over the file's members, so an unknown member is
  // ignored and a missing one leaves its field absent.
  for (const Entry& entry : kFields) {
    if (const Json* member = FindMember(json, entry.Name))
      config.*entry.Field = ReadValue(*member, entry.Name);
  }
  return config;
}

}  // namespace

TestConfig GetConfig(const std::optional<std::filesystem::path>& configPath) {
  const std::filesystem::path path =
      configPath
          ? *configPath
          : std::filesystem::path(Variable("TEST_CONFIG_PATH").value_or("ui_test_config.json"));
  TestConfig config = ReadFile(path);

  for (const Rule& rule : kRules) {
    Setting& field = config.*rule.Field;
    // Tests whether the variable is set, not whether it has text: CLOUD_TIMEOUT set to nothing
    // gives an empty timeout, and neither the file's value nor "90" is used.
    if (Setting fromEnvironment = Variable(rule.Variable)) {
      field = std::move(fromEnvironment);
    } else if (!field && rule.Default) {
      field = rule.Default;
    }
    // Computed only when neither the variable nor the file gave a value. With HOME as /home/ci the
    // result is "ci_" followed by the current day in UTC, so runs of one user on one day share a
    // build.
    if (rule.Field == &TestConfig::BuildId && !field) {
      const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
      field = fmt::format("{}_{:%Y-%m-%d}", LastPiece(Text(Variable("HOME"))), today);
    }
  }
  if (!config.ProjectName) config.ProjectName = LastPiece(std::filesystem::current_path().string());
  // Joined as plain text with no separator added, so the file's value must begin with a slash:
  // "/Android/Sdk" under /home/ci gives /home/ci/Android/Sdk. When the file has none, the result
  // is the home folder itself.
  config.AndroidSDKPath = Text(Variable("HOME")) + Text(config.AndroidSDKPath);
  return config;
}

}  // namespace tessary::automation
