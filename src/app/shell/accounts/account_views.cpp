#include "app/shell/accounts/account_views.h"

#include "app/shell/accounts/user_data_validator.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

using namespace AccountField;

AccountInput AccountForm::Input() const {
  return {_username->InputField->GetText(), _email->InputField->GetText(),
          _password->InputField->GetText()};
}

void AccountForm::SetError(std::string_view key, const std::string& error) {
  FieldOf(key).ErrorText->SetText(error);
}

void AccountForm::Awake() {
  for (const std::string_view key : {kUsername, kEmail, kPassword}) {
    SetError(key, "");
    FieldOf(key).InputField->TextChanged.Subscribe(
        *this, [this, key](const std::string& text) { OnFieldUpdated.Raise(key, text); });
  }
}

ValidatedInputField& AccountForm::FieldOf(std::string_view key) const {
  return key == kUsername ? *_username : key == kEmail ? *_email : *_password;
}

void RegisterLoginView::Describe(Fields& f) {
  AccountForm::Describe(f);
  f("LoginTab", _loginTab)("RegisterTab", _registerTab);
  f("LoginApply", _loginApply)("RegisterApply", _registerApply);
  f("LoginOnly", _loginOnly)("RegisterOnly", _registerOnly);
}

void RegisterLoginView::Awake() {
  AccountForm::Awake();
  _loginTab->Clicked.Subscribe(*this, &RegisterLoginView::EnableLoginTab);
  _registerTab->Clicked.Subscribe(*this, &RegisterLoginView::EnableRegisterTab);
  _loginApply->Clicked.Subscribe(*this, [this] { OnLoginClicked.Raise(Input()); });
  _registerApply->Clicked.Subscribe(*this, [this] { OnRegisterClicked.Raise(Input()); });
  EnableLoginTab();
}

void RegisterLoginView::ShowTab(bool registering) {
  for (const auto& object : _loginOnly) object->SetActive(!registering);
  for (const auto& object : _registerOnly) object->SetActive(registering);
}

void UserUpdateView::Describe(Fields& f) {
  AccountForm::Describe(f);
  f("CloseButton", _closeButton)("ApplyButton", _applyButton);
}

void UserUpdateView::Show(const AccountInput& stored) {
  FieldOf(kUsername).InputField->SetText(stored.Username);
  FieldOf(kEmail).InputField->SetText(stored.Email);
  FieldOf(kPassword).InputField->SetText(stored.Password);
}

void UserUpdateView::Awake() {
  AccountForm::Awake();
  _closeButton->Clicked.Subscribe(*this, [this] { Close(); });
  _applyButton->Clicked.Subscribe(*this, [this] { OnInputApplied.Raise(Input()); });
}

void UserSelectionView::Show(const std::vector<std::string>& names) {
  for (std::size_t index = 0; index < names.size(); ++index) {
    UserView& row = Clone(*_rowTemplate, _container.Get());
    row.Object().SetActive(true);
    row.Setup(names[index]);
    row.OnClick().Subscribe(*this, [this, index] { OnUserSelected.Raise(index); });
  }
}

}  // namespace tessary
