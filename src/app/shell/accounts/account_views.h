// The windows of the account flows: register or log in, change the account, choose among several.
#pragma once

#include <string>
#include <vector>

#include "platform/core/events/event.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/text_input.h"

namespace tessary {

struct AccountInput {
  std::string Username, Email, Password;
};

// A text input with a line below it for what is wrong.
class ValidatedInputField final : public Component {
 public:
  void Describe(Fields& f) override { f("InputField", InputField)("ErrorText", ErrorText); }

  Handle<TextInput> InputField;
  Handle<Text> ErrorText;
};

// What the two windows with a name, an address and a password share.
class AccountForm : public Component {
 public:
  void Describe(Fields& f) override {
    f("Username", _username)("Email", _email)("Password", _password);
  }

  AccountInput Input() const;
  // `key` is an AccountField. An empty error clears the line.
  void SetError(std::string_view key, const std::string& error);
  void Close() { OnViewClosed.Raise(); }

  // With the field's key and its new text.
  Event<std::string_view, std::string> OnFieldUpdated;
  Event<> OnViewClosed;

 protected:
  void Awake() override;
  ValidatedInputField& FieldOf(std::string_view key) const;

 private:
  Handle<ValidatedInputField> _username, _email, _password;
};

class RegisterLoginView final : public AccountForm {
 public:
  void Describe(Fields& f) override;

  void EnableLoginTab() { ShowTab(false); }
  void EnableRegisterTab() { ShowTab(true); }

  Event<AccountInput> OnLoginClicked, OnRegisterClicked;

 private:
  void Awake() override;
  void ShowTab(bool registering);

  Handle<Button> _loginTab, _registerTab, _loginApply, _registerApply;
  // What only one of the two tabs shows.
  std::vector<Handle<SceneObject>> _loginOnly, _registerOnly;
};

class UserUpdateView final : public AccountForm {
 public:
  void Describe(Fields& f) override;

  void Show(const AccountInput& stored);

  Event<AccountInput> OnInputApplied;

 private:
  void Awake() override;

  Handle<Button> _closeButton, _applyButton;
};

class UserView final : public Component {
 public:
  void Describe(Fields& f) override { f("NameText", _nameText)("Button", _button); }

  void Setup(const std::string& name) { _nameText->SetText(name); }
  const Event<>& OnClick() const { return _button->Clicked; }

 private:
  Handle<Text> _nameText;
  Handle<Button> _button;
};

class UserSelectionView final : public Component {
 public:
  void Describe(Fields& f) override { f("RowTemplate", _rowTemplate)("Container", _container); }

  void Show(const std::vector<std::string>& names);

  Event<std::size_t> OnUserSelected;

 private:
  Handle<UserView> _rowTemplate;
  Handle<SceneObject> _container;
};

}  // namespace tessary
