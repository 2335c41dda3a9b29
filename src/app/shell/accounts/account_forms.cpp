#include "app/shell/accounts/account_forms.h"

#include "app/shell/accounts/user_data_validator.h"
#include "foundation/logging/core_logger.h"
#include "framework/quenby/player_centre/kol_center_system.h"
#include "platform/core/async/waits.h"
#include "platform/core/text/format.h"

namespace tessary {
namespace {

using namespace AccountField;

constexpr Seconds kRegistrationRetry = 10s;

bool ShowErrorOf(AccountForm& form, std::string_view key, const std::string& text) {
  const auto error = UserDataValidator::ValidateData(key, text);
  form.SetError(key, error.value_or(""));
  return !error;
}

void ValidateWhileTyping(AccountForm& form) {
  form.OnFieldUpdated.Subscribe(form, std::bind_front(ShowErrorOf, std::ref(form)));
}

// Shows the errors of all three, also of a field that was never touched.
bool Validate(AccountForm& form, const AccountInput& input) {
  const bool valid[] = {ShowErrorOf(form, kUsername, input.Username),
                        ShowErrorOf(form, kEmail, input.Email),
                        ShowErrorOf(form, kPassword, input.Password)};
  return std::ranges::all_of(valid, std::identity());
}

// A refusal that the player can do something about has a term of its own.
std::string ExplanationOf(const vantor::VantorRequestException& failure) {
  using orbell::ServerError;
  constexpr std::pair<std::string_view, std::string_view> kTerms[] = {
      {ServerError::kWrongPassword, "account_wrong_password"},
      {ServerError::kUnknownUsername, "account_unknown_username"},
      {ServerError::kUserAlreadyExists, "account_username_taken"},
      {ServerError::kEmailAlreadyRegistered, "account_email_taken"},
  };
  for (const auto& [message, term] : kTerms) {
    if (failure.IsServerError(message)) return Terms::Current().Translate(term);
  }
  return failure.what();
}

void Tell(IMessageBoxController& messageBox, const Term& title, const std::string& text,
          const Term& ok) {
  messageBox.Show(title.Translate(), text, ok.Translate(), nullptr);
}

}  // namespace

RegistrationController::RegistrationController(const UserManagementConfig& config,
                                               ExtendedUserMethods& userMethods,
                                               IMessageBoxController& messageBox,
                                               IFactory<RegisterLoginView>& factory,
                                               playercentre::IKolCenter& kolCenter,
                                               vantor::IVantor& vantor)
    : _config(config),
      _userMethods(userMethods),
      _messageBox(messageBox),
      _factory(factory),
      _kolCenter(kolCenter),
      _vantor(vantor) {
  userMethods.OnRegistrationRequired(*this, [this] { OnRegistrationRequired(); });
}

void RegistrationController::OnRegistrationRequired() {
  CoreLogger::Log("Registration required", "RegistrationController");
  _kolCenter.TermsOfService().Open(quenby::DeviceLanguage(_vantor),
                                   [this](bool accepted) { OnTermsAnswered(accepted); });
}

void RegistrationController::OnTermsAnswered(bool accepted) {
  (_config.AutoRegister ? RegisterUntilItWorks(accepted) : OpenRegistrationLoginWindow(accepted))
      .Forget();
}

// A first start cannot go on without an account, and there is no button to try again with.
Task<> RegistrationController::RegisterUntilItWorks(bool acceptedTerms) {
  while (true) {
    const Task<> success = _userMethods.OnLoginSuccess.Next(*this);
    const Task<> error = _userMethods.OnLoginError.Next(*this);
    _userMethods.RequestAutoRegister(acceptedTerms);
    co_await WhenAny(success, error);
    if (success.IsPending()) co_await UnscaledDelay(kRegistrationRetry);
    if (success.IsDone()) co_return;
  }
}

Task<> RegistrationController::OpenRegistrationLoginWindow(bool acceptedTerms) {
  Handle<RegisterLoginView> view = _factory.Create();
  view->Object().KeepAcrossScenes();
  ValidateWhileTyping(*view);
  view->OnLoginClicked.Subscribe(*this, [=, this](const AccountInput& input) {
    if (!Validate(*view, {.Username = input.Username, .Password = input.Password})) return;
    CloseOnSuccess(view, _userMethods.Login(input.Username, input.Password)).Forget();
  });
  view->OnRegisterClicked.Subscribe(*this, [=, this](const AccountInput& input) {
    if (!Validate(*view, input)) return;
    CloseOnSuccess(
        view, _userMethods.Register(input.Username, input.Password, input.Email, acceptedTerms))
        .Forget();
  });

  co_await SuppressCancellation(view->OnViewClosed.Next(*view));
  _factory.Release(view);
}

Task<> RegistrationController::CloseOnSuccess(Handle<RegisterLoginView> view, Task<> attempt) {
  try {
    co_await attempt;
    if (view) view->Close();
  } catch (const vantor::VantorRequestException& failure) {
    if (view) {
      Tell(_messageBox, _config.RegistrationExceptionTitle,
           Format(_config.RegistrationExceptionFormat.Translate(), ExplanationOf(failure)),
           _config.RegistrationExceptionOk);
    }
  }
}

Task<> UserUpdateController::OpenView() {
  Handle<UserUpdateView> view = _factory.Create();
  const vantor::CorePlayerData& player = _userMethods.CorePlayerData().GetOrCreateNew();
  view->Show({player.Username, player.Email, player.Password});
  ValidateWhileTyping(*view);
  view->OnInputApplied.Subscribe(*this, [=, this](const AccountInput& input) {
    if (Validate(*view, input)) Apply(input).Forget();
  });

  co_await SuppressCancellation(view->OnViewClosed.Next(*view));
  _factory.Release(view);
}

Task<> UserUpdateController::Apply(AccountInput input) {
  JsonObject fields{{kUsername, input.Username}, {kEmail, input.Email}};
  // The form begins with what the device logs in with, which must not replace a typed password.
  if (input.Password != _userMethods.CorePlayerData().GetPassword())
    fields[kPassword] = input.Password;
  try {
    const ScreenLocker lock(_screenLocker);
    co_await _userMethods.UpdateUser(std::move(fields));
  } catch (const vantor::VantorRequestException& failure) {
    co_return Tell(_messageBox, _config.UpdateUserExceptionTitle,
                   Format(_config.UpdateUserExceptionFormat.Translate(), ExplanationOf(failure)),
                   _config.UpdateUserExceptionOk);
  }
  Tell(_messageBox, _config.UpdateUserSuccessTitle, _config.UpdateUserSuccessFormat.Translate(),
       _config.UpdateUserSuccessOk);
}

}  // namespace tessary
