/*
 * Shows the settings model in toggles and labels and passes clicks on to the settings system.
 * Values flow one way: the model arrives through the input port, ShowModel sets the controls up
 * from it, and a flipped toggle writes to the system and not to the model. Button handlers are
 * attached once, in DidAwake, while the language service is followed only while the widget is
 * enabled.
 */
#include "app/ui/settings/settings_widget.h"

#include <string_view>
#include <utility>

#include "app/shell/language/script_localization.h"
#include "platform/core/async/waits.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary {
namespace {

// The backend's environment by the name that the game's language gives it.
std::string EnvironmentName(const std::string& environment) {
  // The first of each pair has to match the text from GetServerEnvironment() letter for letter.
  constexpr std::pair<std::string_view, std::string_view> kTerms[] = {
      {"Staging", ScriptTerms::environment_staging},
      {"Beta", ScriptTerms::environment_beta},
      {"Production", ScriptTerms::environment_production},
  };
  for (const auto& [name, term] : kTerms) {
    if (name == environment) return Terms::Current().Translate(term);
  }
  // A name outside the table, say "Local", is shown as it is.
  return environment;
}

}  // namespace

void SettingsWidget::Describe(Fields& f) {
  Widget::Describe(f);
  f("SettingsService", _settingsService)("LanguageService", _languageService);
  f("SfxToggle", _sfxToggle)("MusicToggle", _musicToggle);
  f("HapticFeedbackToggle", _hapticFeedbackToggle)("AutoRematchToggle", _autoRematchToggle);
  f("SupportButton", _supportButton)("PrivacyButton", _privacyButton);
  f("TutorialButton", _tutorialButton)("HomeButton", _homeButton)("UserIdButton", _userIdButton);
  f("UserIdText", _userIdText)("VersionText", _versionText)("ContentLayout", _contentLayout);
  f("CloseView", _closeViewActions)("AfterLanguageChange", _afterLanguageChangeActions);
}

void SettingsWidget::SetupPorts(quenby::PortBuilder& ports) {
  _input = ports.CreateInput<std::shared_ptr<SettingsModel>>("SettingsModel");
}

void SettingsWidget::OnInputsChanged(bool) {
  // Kept because the controls are set up again later without any change of input, on enabling and
  // after a language change.
  _model = _input.Value();
  ShowModel();
}

void SettingsWidget::DidAwake() {
  OnClick(_userIdButton, [this] { _settingsService->System().UserIdClicked(); });
  OnClick(_supportButton, [this] { _settingsService->SupportButtonClicked(); });
  OnClick(_privacyButton, [this] { _settingsService->System().PrivacyButtonClicked(); });
  OnClick(_tutorialButton, [this] { LeaveAfter(&SettingsSystem::TutorialButtonClicked); });
  OnClick(_homeButton, [this] { LeaveAfter(&SettingsSystem::HomeButtonClicked); });
  // In the frame in which the terms change, so that no label shows one language inside another.
  Terms::Current().LanguageChanged.Subscribe(*this, [this] {
    // A disabled widget skips this and catches up in DidOnEnable.
    if (IsActiveAndEnabled()) ShowTexts();
  });
}

// Another settings screen may have changed the model or the language meanwhile.
void SettingsWidget::DidOnEnable() {
  ShowModel();
  if (_contentLayout) FollowLanguageChanges().Forget();
}

void SettingsWidget::OnDisable() { _languageService->OnLanguageChanged.Unsubscribe(*this); }

Task<> SettingsWidget::FollowLanguageChanges() {
  co_await NextFrame();
  // The widget may have been disabled during the wait. Subscribing then would leave a listener
  // behind, since OnDisable has already run.
  if (!IsActiveAndEnabled() || !_contentLayout) co_return;
  Layout::RebuildNow(_contentLayout->Object());
  // Enabling, disabling and enabling again within one frame leaves two of these tasks waiting.
  // Both get here, and dropping the earlier subscription keeps the actions from running twice for
  // one change.
  _languageService->OnLanguageChanged.Unsubscribe(*this);
  _languageService->OnLanguageChanged.Subscribe(*this, [this] {
    ShowModel();
    Run(_afterLanguageChangeActions);
  });
}

void SettingsWidget::ShowModel() {
  // Enabling may come before the port has delivered a model.
  if (!_model) return;
  const auto setUp = [this](const Handle<UIToggle>& toggle, bool on,
                            void (SettingsSystem::*store)(bool)) {
    // The method is bound to the system, so flipping the sound toggle on calls
    // SfxToggleClicked(true) there.
    if (toggle) toggle->Setup(on, std::bind_front(store, &_settingsService->System()));
  };
  setUp(_sfxToggle, _model->SfxEnabled(), &SettingsSystem::SfxToggleClicked);
  setUp(_musicToggle, _model->MusicEnabled(), &SettingsSystem::MusicToggleClicked);
  setUp(_hapticFeedbackToggle, _model->HapticFeedbackEnabled(),
        &SettingsSystem::HapticFeedbackToggleClicked);
  setUp(_autoRematchToggle, _model->AutoRematchEnabled(),
        &SettingsSystem::AutoRematchToggleClicked);
  ShowTexts();
}

void SettingsWidget::ShowTexts() {
  if (!_model) return;
  if (_userIdText)
    _userIdText->SetTerm(std::string(ScriptTerms::your_id_tap_to_copy),
                         {std::to_string(_model->UserId())});
  // The environment's name is translated here and passed in as finished text, so the label has to
  // be set again whenever the terms change.
  if (_versionText)
    _versionText->SetTerm(std::string(ScriptTerms::settings_version),
                          {_model->Version(), EnvironmentName(_model->ServerEnvironment())});
}

void SettingsWidget::OnClick(const Handle<Button>& button, std::function<void()> action) {
  if (button) button->Clicked.Subscribe(*this, std::move(action));
}

// Reports the press first and closes the view afterwards. The tutorial and home buttons differ
// only in the method they pass.
void SettingsWidget::LeaveAfter(void (SettingsSystem::*press)()) {
  (_settingsService->System().*press)();
  Run(_closeViewActions);
}

}  // namespace tessary
