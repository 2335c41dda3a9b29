/*
 * Decides which locale the player gets, stores it and switches the texts. The constructor sets a
 * language at once, and OnAccountNews settles it when both the account's document and the remote
 * settings are there. That path and the player's own choice in SetLocale meet in
 * SetLocaleInternal, which stores the locale, switches the texts, informs the server and runs the
 * listeners. The id in _settledUserId keeps later news from settling the same account again.
 */
#include "app/shell/language/language_system.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/shell/user_state/application_user_state.h"
#include "backend/services/user/i_user_methods.h"
#include "foundation/logging/cdebug.h"
#include "foundation/screens/screen_locker.h"
#include "platform/engine/terms/terms.h"
#include "platform/services/device/device_facts.h"

namespace tessary {

LanguageSystem::LanguageSystem(vantor::IUserMethods& userMethods,
                               IScreenLockerController& screenLocker, LanguagesConfig& config,
                               LanguageSelectionConfig& languageSelectionConfig,
                               ApplicationUserStateModel& applicationUserStateModel)
    : _userMethods(userMethods),
      _screenLocker(screenLocker),
      _config(config),
      _languageSelectionConfig(languageSelectionConfig),
      _applicationUserStateModel(applicationUserStateModel) {
  // Until there is an account, the first screens speak the device's language.
  ApplyTextLanguage(StoredLocale().empty() ? DeviceLocale() : GetLocale());
  _languageSelectionConfig.OnSettingsUpdated.Subscribe(*this, &LanguageSystem::OnAccountNews);
  _applicationUserStateModel.OnReconciled.Subscribe(*this, &LanguageSystem::OnAccountNews);
  OnAccountNews();
}

// Whether this is a first session shows only once the account's document has come from the server.
// That and the settings arrive in either order, and both may be here before this system is.
void LanguageSystem::OnAccountNews() {
  if (!_applicationUserStateModel.IsReconciled() || !_languageSelectionConfig.SettingsAvailable())
    return;

  std::string locale = GetLocale();
  // True once per account in a run. The id starts at 0, so for user 42 the exchange yields 0 and
  // the locale is settled; at the next news it yields 42, and the current locale is merely applied
  // again.
  if (std::exchange(_settledUserId, _userMethods.GetUserId()) != _userMethods.GetUserId()) {
    // With selection off, the default replaces even a stored locale.
    if (!IsLanguageSelectionEnabled()) {
      locale = DefaultLocale();
    } else if (_applicationUserStateModel.IsFirstSession()) {
      locale = DeviceLocale();
    }
  }
  SetLocaleInternal(std::move(locale)).Forget();
}

std::string LanguageSystem::StoredLocale() const {
  return _userMethods.CorePlayerData().GetLocale();
}

std::string LanguageSystem::DeviceLocale() const {
  return _config.GetLanguageConfigOfDevice(IDeviceFacts::Current().Locale().Language).Locale;
}

// The remote default counts only if it is set and its language has texts. An empty one is looked
// up too and leads to the fallback's language, which may well have texts, hence the separate check
// for empty.
std::string LanguageSystem::DefaultLocale() const {
  const std::string& locale = _languageSelectionConfig.Settings().DefaultLanguage;
  if (const std::string language = GetLocalizationLocale(locale);
      !Terms::Current().HasLanguage(language)) {
    CDebug::LogError(fmt::format("The default language {} has no texts.", language), this);
  } else if (!locale.empty()) {
    return locale;
  }
  return _config.GetFallbackLanguageConfig().Locale;
}

// A stored locale without texts is passed over but not overwritten. One that is not listed
// resolves to the fallback's texts, and is returned as it stands if those exist.
std::string LanguageSystem::GetLocale() const {
  std::string locale = StoredLocale();
  if (locale.empty()) return DefaultLocale();
  const std::string language = GetLocalizationLocale(locale);
  if (Terms::Current().HasLanguage(language)) return locale;

  locale = DefaultLocale();
  CDebug::LogError(fmt::format("The language {} has no texts. Using {}.", language, locale), this);
  return locale;
}

std::string LanguageSystem::GetLocalizationLocale(std::string_view locale) const {
  return _config.GetLanguageConfig(locale).LocalizationLocale;
}

bool LanguageSystem::IsLanguageSelectionEnabled() const {
  const LanguageSelectionData& selection = _languageSelectionConfig.Settings();
  return selection.Enabled && !selection.DefaultLanguage.empty();
}

std::vector<std::string> LanguageSystem::GetAvailableServerLanguages() const {
  return _languageSelectionConfig.Settings().Locales;
}

Task<> LanguageSystem::SetLocale(std::string locale) {
  // Marked before the early return, so that even choosing the current language counts as settled
  // and later news cannot replace it.
  _settledUserId = _userMethods.GetUserId();
  if (locale == GetLocale()) co_return;
  // The lock lives in the coroutine's frame, so it is released when the awaited work ends or
  // throws.
  const ScreenLocker lock(_screenLocker);
  co_await SetLocaleInternal(std::move(locale));
}

void LanguageSystem::ApplyTextLanguage(std::string_view locale) const {
  Terms::Current().SetLanguage(GetLocalizationLocale(locale));
}

Task<> LanguageSystem::SetLocaleInternal(std::string locale) {
  // GetLocale gives the default when nothing usable is stored. Choosing that same default is then
  // no change: the texts are applied, but nothing is stored, sent or announced.
  const bool isChange = locale != GetLocale();
  if (isChange) _userMethods.CorePlayerData().SetLocale(locale);
  // The locale is stored and the texts are switched before the listeners run, so they already see
  // the new language.
  ApplyTextLanguage(locale);
  if (!isChange) co_return;

  // If the server refuses, the device's choice stands.
  const Task<> update = Task<>(_userMethods.RequestUpdateUser({{"locale", locale}}))
                            .Catch(*this, [](const std::exception&) {});
  // Loops over a copy, because a listener may add or remove others while it is awaited, which
  // would invalidate the iteration. The holder is checked at each turn, as an owner may have gone
  // in the meantime.
  for (const auto listeners = _languageChangedTasks; const auto& [holder, run] : listeners) {
    if (holder) co_await SuppressCancellation(run());
  }
  co_await update;
}

void LanguageSystem::AddLanguageChangedListener(const Owner& owner, Listener task) {
  if (!task) throw std::invalid_argument("task");
  // Entries whose owner is gone are cleared on each addition, which keeps the list from growing
  // without end.
  std::erase_if(_languageChangedTasks, [](const auto& listener) { return !listener.Holder; });
  _languageChangedTasks.push_back({owner, std::move(task)});
}

// Owners are compared by address, and all of the owner's listeners go at once. A run already under
// way still works from its copy.
void LanguageSystem::RemoveLanguageChangedListener(const Owner& owner) {
  std::erase_if(_languageChangedTasks, [&](const OwnedListener& listener) {
    return !listener.Holder || &*listener.Holder == &owner;
  });
}

}  // namespace tessary
