/*
 * Gathers the settings from the environment and up to two JSON files, and keeps one result for the
 * whole process. Load fills a Settings with the files and then asks it for each value by name;
 * Current loads on first use unless Use came before.
 */
#include "platform/core/config/app_config.h"

#include <fmt/format.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/data/json.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"

namespace tessary {
namespace {

constexpr size_t kKeyDigits = 64;

std::mutex currentLock;
std::optional<AppConfig> current;

std::string FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

class Settings {
 public:
  // Later files win.
  void Add(const std::filesystem::path& file) {
    try {
      // The newest file goes to the front, where Text looks first. A setting it lacks is still
      // found in the files behind it.
      _files.insert(_files.begin(), ParseJson(ReadFileText(file)));
      AsObject(_files.front());
    } catch (const DataError& error) {
      throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
  }

  // The environment is asked before the files, and a variable set to nothing counts as unset.
  std::string Text(std::string_view name, const char* variable) const {
    if (std::string value = FromEnvironment(variable); !value.empty()) return value;
    for (const Json& file : _files) {
      if (auto value = TryGetMember<std::string>(file, name)) return *value;
    }
    throw std::runtime_error(fmt::format("The setting {} is missing.", name));
  }

  std::string OptionalText(std::string_view name, const char* variable) const {
    try {
      return Text(name, variable);
    } catch (const std::runtime_error&) {
      return "";
    }
  }

  Bytes Key(std::string_view name, const char* variable) const {
    const std::string hex = Text(name, variable);
    // Checked before decoding, so FromHex gets 64 valid digits, which make 32 bytes. The message
    // gives the name and the rule, but not the value.
    if (hex.size() != kKeyDigits ||
        hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      throw std::runtime_error(
          fmt::format("The setting {} must be {} hexadecimal digits.", name, kKeyDigits));
    }
    return FromHex(hex);
  }

 private:
  std::vector<Json> _files;
};

}  // namespace

AppConfig AppConfig::Load(const std::filesystem::path& file) {
  Settings settings;
  if (const auto packaged = InstallPaths::Config() / "tessary.json"; exists(packaged))
    settings.Add(packaged);
  // An explicit path keeps TESSARY_CONFIG from being read at all.
  const std::string chosen = file.empty() ? FromEnvironment("TESSARY_CONFIG") : file.string();
  if (!chosen.empty()) settings.Add(chosen);

  return {.StoreKey = settings.Key("storeKey", "TESSARY_STORE_KEY"),
          .PayloadKey = settings.Key("payloadKey", "TESSARY_PAYLOAD_KEY"),
          .SigningMixIn = settings.Text("signingMixIn", "TESSARY_SIGNING_MIX_IN"),
          .ApplicationKey = settings.Text("applicationKey", "TESSARY_APPLICATION_KEY"),
          .SupportToken = settings.OptionalText("supportToken", "TESSARY_SUPPORT_TOKEN")};
}

const AppConfig& AppConfig::Current() {
  const std::scoped_lock lock(currentLock);
  // Loading under the lock lets threads that arrive together share one load. If Load throws,
  // nothing is stored and the next call tries again.
  if (!current) current = Load();
  return *current;
}

void AppConfig::Use(AppConfig config) {
  const std::scoped_lock lock(currentLock);
  current = std::move(config);
}

}  // namespace tessary
