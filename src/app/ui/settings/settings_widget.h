// The settings screen's switches, buttons and labels. Each of them may be left out of a template.
#pragma once

#include "app/ui/components/ui_toggle.h"
#include "app/ui/settings/language_service.h"
#include "app/ui/settings/settings_service.h"
#include "app/ui/widgets/widget.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary {

class SettingsWidget final : public widgets::Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(quenby::PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  void DidAwake() override;
  void DidOnEnable() override;
  void OnDisable() override;
  // Lays the rows out again for the new texts' sizes before following the language.
  Task<> FollowLanguageChanges();

  void ShowModel();
  void ShowTexts();
  void OnClick(const Handle<Button>& button, std::function<void()> action);
  void LeaveAfter(void (SettingsSystem::*press)());

  std::shared_ptr<SettingsService> _settingsService;
  std::shared_ptr<LanguageService> _languageService;
  Handle<UIToggle> _sfxToggle, _musicToggle, _hapticFeedbackToggle, _autoRematchToggle;
  Handle<Button> _supportButton, _privacyButton, _tutorialButton, _homeButton, _userIdButton;
  Handle<Text> _userIdText, _versionText;
  // Without one, the widget does not follow the language service.
  Handle<RectTransform> _contentLayout;
  quenby::ActionList _closeViewActions, _afterLanguageChangeActions;

  quenby::Input<std::shared_ptr<SettingsModel>> _input;
  std::shared_ptr<SettingsModel> _model;
};

}  // namespace tessary
