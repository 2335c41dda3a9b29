// The player's language, which picks the texts, the boards and the bots. The first session takes
// the device's; after that only the player changes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/language/languages_config.h"

namespace tessary {
namespace vantor {
class IUserMethods;
}

class ApplicationUserStateModel;
class IScreenLockerController;

class LanguageSystem final : public Owner {
 public:
  using Listener = std::function<Task<>()>;

  LanguageSystem(vantor::IUserMethods& userMethods, IScreenLockerController& screenLocker,
                 LanguagesConfig& config, LanguageSelectionConfig& languageSelectionConfig,
                 ApplicationUserStateModel& applicationUserStateModel);

  // "en_US". Never empty.
  std::string GetLocale() const;
  std::string GetLocalizationLocale(std::string_view locale) const;
  bool IsLanguageSelectionEnabled() const;
  std::vector<std::string> GetAvailableServerLanguages() const;

  // The player's choice. The screen is locked until the listeners are done and the server has
  // answered. A listener's failure comes out here; the server's does not.
  Task<> SetLocale(std::string locale);

  // Listeners run one after another, and end with their owner.
  void AddLanguageChangedListener(const Owner& owner, Listener task);
  void RemoveLanguageChangedListener(const Owner& owner);

 private:
  struct OwnedListener {
    Handle<const Owner> Holder;
    Listener Run;
  };

  std::string StoredLocale() const;
  std::string DeviceLocale() const;
  std::string DefaultLocale() const;

  void OnAccountNews();
  void ApplyTextLanguage(std::string_view locale) const;
  Task<> SetLocaleInternal(std::string locale);

  vantor::IUserMethods& _userMethods;
  IScreenLockerController& _screenLocker;
  LanguagesConfig& _config;
  LanguageSelectionConfig& _languageSelectionConfig;
  ApplicationUserStateModel& _applicationUserStateModel;
  std::vector<OwnedListener> _languageChangedTasks;
  // The account whose language has been settled in this run.
  std::int64_t _settledUserId = 0;
};

}  // namespace tessary
