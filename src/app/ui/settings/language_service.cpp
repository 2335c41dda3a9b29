/*
 * Keeps the language screen's model in step with the language system. A choice on the screen only
 * marks a locale in the model, and saving hands it to the system. When the system reports a
 * changed language, the model is updated, OnLanguageChanged is raised and the change is tracked.
 * The actions reach the service through Service().
 */
#include "app/ui/settings/language_service.h"

#include "platform/services/reporting/crash_reporter.h"
#include "tracking/events/tracking_api.h"

namespace tessary {
namespace {

LanguageService& Service() { return quenby::DefaultService<LanguageService>(); }

}  // namespace

void LanguageService::SetLocaleSelectedInView(std::string locale) {
  // Every entry is written, so the former choice loses its mark. A locale that is not listed
  // leaves no entry marked.
  for (const auto& language : _model->AvailableLocales())
    language->IsCurrentSelectedLanguage = language->Locale() == locale;
  _model->LocaleSelectedInView = std::move(locale);
}

void LanguageService::SaveLocaleFromView() {
  System().SetLocale(_model->LocaleSelectedInView()).Forget();
  _model->Locale = _model->LocaleSelectedInView();
}

void LanguageService::Initialize() {
  _model->Locale = System().GetLocale();
  _model->AvailableLocales = GetAvailableLanguages();
  // Needs the two assignments above: it copies Locale into the selection and marks the matching
  // entry of AvailableLocales.
  ResetLocaleSelectionInView();
  System().AddLanguageChangedListener(*this, [this] { return LanguageChanged(); });
}

std::vector<std::shared_ptr<LanguageModel>> LanguageService::GetAvailableLanguages() const {
  std::vector<std::shared_ptr<LanguageModel>> languages;
  const auto add = [&](const LanguageConfig& config) {
    LanguageModel& language = *languages.emplace_back(std::make_shared<LanguageModel>());
    language.Locale = config.Locale;
    language.Flag = config.Flag;
  };

  const auto offered = System().GetAvailableServerLanguages();
  // The fallback stands in only when the server offers no language at all.
  if (offered.empty()) add(_config->GetFallbackLanguageConfig());
  for (const std::string& locale : offered) {
    // The lookup hands back a config that may belong to another locale, so only an exact match is
    // listed.
    if (const LanguageConfig& config = _config->GetLanguageConfig(locale);
        config.Locale == locale) {
      add(config);
    } else {
      CrashReporter::LogException("The locale " + locale + " is missing from LanguagesConfig");
    }
  }
  return languages;
}

Task<> LanguageService::LanguageChanged() {
  const std::string locale = System().GetLocale();
  // Set before the event is raised, so a listener that asks for CurrentLocale() gets the new one.
  _model->Locale = locale;
  OnLanguageChanged.Raise(locale);
  tracking::TrackingApi::Trackmagic({"changed_language", locale});
  return {};
}

void SelectLanguageAction::Describe(Fields& f) {
  ActionBase::Describe(f);
  f("Locale", _locale);
}

Task<> SelectLanguageAction::Execute(quenby::Context) {
  Service().SetLocaleSelectedInView(_locale->GetValueAs<std::string>());
  return {};
}

Task<> ResetSelectedLanguageAction::Execute(quenby::Context) {
  Service().ResetLocaleSelectionInView();
  return {};
}

Task<> SaveLanguageAction::Execute(quenby::Context) {
  Service().SaveLocaleFromView();
  return {};
}

void LocaleFlagImage::Describe(Fields& f) {
  Widget::Describe(f);
  f("Config", _config)("Image", _image);
}

}  // namespace tessary
