// The client settings as last downloaded, kept so that the next run starts with them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/connector/records/settings_records.h"
#include "backend/services/client/persisted_data.h"
#include "foundation/logging/core_logger.h"

namespace tessary::vantor {

struct SettingsPropertyData {
  std::string Key;
  std::string Value;  // JSON

  template <class T>
  T GetValue() const {
    return FromJsonText<T>(Value);
  }
  void Describe(Fields& f) { f("_key", Key)("_value", Value); }
};

struct BannerCampaignData : orbell::BannerCampaign {
  void Describe(Fields& f) {
    f("_foreignKey", ForeignKey)("_name", Name)("_frequency", Frequency)("_config", Config);
  }
};

struct SettingsData {
  std::vector<SettingsPropertyData> Properties;
  std::int64_t Timestamp = 0;  // The server's clock, in milliseconds since 1970.
  double MainRefreshTime = 0;
  double ChatRefreshTime = 0;
  std::string AdConfig;
  std::vector<BannerCampaignData> BannerCampaigns;

  const SettingsPropertyData* GetSetting(std::string_view key) const;
  std::vector<std::string> PropertyKeys() const;
  bool HasProperties() const { return !Properties.empty(); }
  // A list that the answer lacks stays as it was; one that it holds, even empty, replaces it.
  void Set(const orbell::Settings& settings);
  void Describe(Fields& f);
};

class IClientPropertyGetter {
 public:
  virtual ~IClientPropertyGetter() = default;

  // The property's JSON; nothing if it is missing or empty.
  virtual std::optional<std::string> TryGetClientPropertyRaw(std::string_view key) const = 0;

  // A value that cannot be read as T is logged and counts as missing.
  template <class T>
  std::optional<T> GetClientProperty(std::string_view key) const {
    try {
      return FromJsonText<std::optional<T>>(TryGetClientPropertyRaw(key).value_or("null"));
    } catch (const DataError& error) {
      CoreLogger::LogError(std::string(key) + ": " + error.what(), "Vantor");
      return std::nullopt;
    }
  }

  // Zero and false count as missing too.
  template <class T>
  T GetClientProperty(std::string_view key, T fallbackValue) const {
    std::optional<T> value = GetClientProperty<T>(key);
    if constexpr (std::is_scalar_v<T>) {
      if (value == T()) return fallbackValue;
    }
    return value ? std::move(*value) : std::move(fallbackValue);
  }

  Event<> OnClientPropertyUpdated;
};

class SettingsPersistedData final : public VantorPersistedData<SettingsData>,
                                    public IClientPropertyGetter {
 public:
  explicit SettingsPersistedData(Environment environment)
      : VantorPersistedData(environment, "settings") {}

  bool HasClientProperty(std::string_view key) const { return GetOrCreateNew().GetSetting(key); }
  std::optional<std::string> TryGetClientPropertyRaw(std::string_view key) const override;
  std::vector<std::string> PropertyKeys() const { return GetOrCreateNew().PropertyKeys(); }
  bool HasProperties() const { return GetOrCreateNew().HasProperties(); }

  void Set(SettingsData data) override;
  void Set(const orbell::Settings& settings);
};

// One property, read once for each settings that come.
template <class T>
class Setting final : public Owner {
 public:
  Setting(IClientPropertyGetter& settings, std::string key)
      : _settings(settings), _key(std::move(key)) {
    _settings.OnClientPropertyUpdated.Subscribe(*this, [this] { _setting.reset(); });
  }

  const std::optional<T>& Get() {
    if (!_setting) _setting = _settings.GetClientProperty<T>(_key);
    return _setting;
  }
  T Get(T def) { return Get().value_or(std::move(def)); }

 private:
  IClientPropertyGetter& _settings;
  std::string _key;
  std::optional<T> _setting;
};

}  // namespace tessary::vantor
