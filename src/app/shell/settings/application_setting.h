// One key of the remote client settings, parsed into a record of its own. It starts from the
// record's defaults, then from what the last run stored, and follows every download:
//
//   class ChestSetting final : public ApplicationSetting<ChestData> {
//    public:
//     explicit ChestSetting(vantor::ICommonMethods& common) : ApplicationSetting(common, "Chest")
//     {}
//   };
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/services/settings/common_methods.h"
#include "platform/core/async/waits.h"

namespace tessary {

class IApplicationSetting {
 public:
  virtual ~IApplicationSetting() = default;
  // Whether the client settings have the key, readable or not.
  virtual bool SettingsAvailable() const = 0;
};

enum class CodedDefaults { Yes, None };

template <class T>
class ApplicationSetting : public IApplicationSetting, public Owner {
 public:
  using Data = T;

  bool SettingsAvailable() const override {
    return _commonMethods.SettingsData().HasClientProperty(_applicationSettingsKey);
  }

  // False only for a key without coded defaults, until a readable value has arrived.
  bool HasSettings() const { return _settings != nullptr; }
  // An update replaces the record: take a Snapshot to keep it across a wait.
  const T& Settings() const {
    return _settings ? *_settings
                     : throw std::logic_error(_applicationSettingsKey + " has no value yet");
  }
  std::shared_ptr<const T> Snapshot() const { return _settings; }

  // Until there is a record, which for a key with defaults is the next update step.
  Task<T> WaitForUpdatedSettings(CancellationToken token = {}) {
    co_await WaitUntil([this] { return HasSettings(); }, token);
    co_return Settings();
  }

  // After every download, also when nothing changed or the value was unreadable. A key without a
  // record has nothing to tell.
  Event<T> OnSettingsUpdated;

 protected:
  ApplicationSetting(vantor::ICommonMethods& commonMethods, std::string key,
                     CodedDefaults defaults = CodedDefaults::Yes)
      : _commonMethods(commonMethods), _applicationSettingsKey(std::move(key)) {
    if (defaults == CodedDefaults::Yes) _settings = std::make_shared<const T>();
    ReadSettings();
    _commonMethods.OnSettingsUpdated.Subscribe(*this, [this] { UpdateSettings(); });
  }

  virtual void UpdateSettings() {
    ReadSettings();
    SettingsUpdated();
  }

  // A missing, null or malformed value leaves the record as it is.
  void ReadSettings() {
    const vantor::IClientPropertyGetter& properties = _commonMethods.SettingsData();
    if (auto value = properties.GetClientProperty<T>(_applicationSettingsKey))
      SetSettings(std::move(*value));
  }
  void SetSettings(T settings) { _settings = std::make_shared<const T>(std::move(settings)); }
  void SettingsUpdated() {
    if (const auto settings = Snapshot()) OnSettingsUpdated.Raise(*settings);
  }

  vantor::ICommonMethods& _commonMethods;

 private:
  std::string _applicationSettingsKey;
  std::shared_ptr<const T> _settings;
};

}  // namespace tessary
