// The language screen: its model, the actions of its buttons, and the flag of a locale.
#pragma once

#include <memory>
#include <string>

#include "app/shell/language/language_system.h"
#include "app/shell/language/languages_config.h"
#include "app/ui/widgets/widget.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/ports/value_component.h"
#include "framework/quenby/services/service_base.h"
#include "platform/engine/draw/image.h"

namespace tessary {

// One entry of the language list. GetAvailableLanguages sets its locale and flag, and
// SetLocaleSelectedInView moves the mark from entry to entry.
class LanguageModel final : public quenby::Model {
 public:
  quenby::Observable<std::string> Locale{*this, "Locale"};
  quenby::Observable<bool> IsCurrentSelectedLanguage{*this, "IsCurrentSelectedLanguage"};
  quenby::Observable<Sprite> Flag{*this, "Flag"};
};

// Holds two locales side by side: the one in force and the one marked on the screen. They agree
// after Initialize, a reset or a save, and may differ while a choice is pending.
class LanguagesModel final : public quenby::Model {
 public:
  quenby::Observable<std::string> Locale{*this, "Locale"};
  // Chosen on the screen, and not saved yet.
  quenby::Observable<std::string> LocaleSelectedInView{*this, "LocaleSelectedInView"};
  // The entries are shared pointers, so a mark changes in place without the list being replaced.
  quenby::Observable<std::vector<std::shared_ptr<LanguageModel>>> AvailableLocales{
      *this, "AvailableLocales"};
};

class LanguageService final : public quenby::SystemService<LanguageSystem, quenby::DataService<>> {
 public:
  void Describe(Fields& f) override { f("Config", _config); }
  quenby::ModelPtr GetModel() override { return _model; }

  void SetLocaleSelectedInView(std::string locale);
  // Drops an unsaved choice by selecting the locale in force again, which also puts the marks
  // back.
  void ResetLocaleSelectionInView() { SetLocaleSelectedInView(_model->Locale()); }
  // The player's language, as it is stored: "en_US".
  std::string CurrentLocale() const { return _model->Locale(); }
  // Does not wait for the system to finish switching: the model takes the new locale right away.
  void SaveLocaleFromView();

  // Carries the new locale. The settings widget answers it by showing its model again and running
  // its own follow-up actions.
  Event<std::string> OnLanguageChanged;

 private:
  void Initialize() override;
  std::vector<std::shared_ptr<LanguageModel>> GetAvailableLanguages() const;
  Task<> LanguageChanged();

  std::shared_ptr<LanguagesConfig> _config;
  std::shared_ptr<LanguagesModel> _model = std::make_shared<LanguagesModel>();
};

// Reads the locale from a value component when it runs. With "en_US" there, that entry gets the
// mark, but nothing is stored until SaveLanguageAction runs.
class SelectLanguageAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context) override;

  Handle<quenby::ValueComponent> _locale;
};

class ResetSelectedLanguageAction final : public quenby::ControllerAction<> {
  Task<> Execute(quenby::Context) override;
};

class SaveLanguageAction final : public quenby::ControllerAction<> {
  Task<> Execute(quenby::Context) override;
};

class LocaleFlagImage final : public widgets::Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(quenby::PortBuilder& ports) override {
    _locale = ports.CreateInput("Locale", std::string());
  }
  void OnInputsChanged(bool) override {
    // Uses whichever config the lookup returns, without comparing its locale as
    // GetAvailableLanguages does.
    _image->SetSprite(_config->GetLanguageConfig(_locale.Value()).Flag);
  }

  std::shared_ptr<LanguagesConfig> _config;
  Handle<Image> _image;
  quenby::Input<std::string> _locale;
};

}  // namespace tessary
