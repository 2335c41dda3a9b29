/*
 * Drives the account screens and their services through a running game. The tests register by
 * hand, log in, rename, choose between two accounts and call the login controller directly, while
 * the field rules are checked on the validator alone. Service calls that wait for the player are
 * started and left running, so that the test can tap the window they open and then run the game
 * until the outcome shows.
 */
#include "app/shell/accounts/account_forms.h"
#include "app/shell/accounts/login_controller.h"
#include "app/shell/accounts/user_data_validator.h"
#include "main/support/game_test.h"

namespace tessary {
namespace {

class AccountsTest : public GameTest {
 protected:
  // Only stores a hook that changes the loaded config, so it has to be called before Launch.
  void SwitchOffAutoRegistration() {
    beforeStart = [](Game&) {
      AssetCatalog::Current().Load<UserManagementConfig>("UserManagementConfig")->AutoRegister =
          false;
    };
  }
  // Typing adds to what the field already holds; nothing is cleared first.
  void Fill(const std::string& field, const std::string& text) {
    Tap(field + "/Input");
    Type(text);
  }
  std::string Username() { return Service<vantor::IUserMethods>().CorePlayerData().GetUsername(); }
};

TEST_F(AccountsTest, APlayerRegistersByHandAndLogsInWithWhatTheyTyped) {
  SwitchOffAutoRegistration();
  Launch();
  Tap("ButtonYes");
  Tap("OKButton");
  Tap("RegisterTab");
  Fill("Username", "Ada");
  Fill("Password", "letters");
  Tap("RegisterApply");
  EXPECT_EQ(TextOf("Password/Error"), "Password requires at least one digit");
  Snapshot("account_register");
  // Added to the "letters" still in the field, this makes "letters7", which has the digit the
  // first attempt lacked.
  Fill("Password", "7");
  Tap("RegisterApply");
  WaitUntilGone("RegisterLoginView");
  EXPECT_EQ(Username(), "Ada");

  Service<RegistrationController>().OpenRegistrationLoginWindow(true).Forget();
  Fill("Username", "Ada");
  // One 7 more than the registered password, so the login is refused; the single Backspace further
  // down turns it into the right one.
  Fill("Password", "letters77");
  Tap("LoginApply");
  ASSERT_TRUE(RunUntil([&] { return SeesText("That is not the right password."); }));
  Snapshot("account_refused");
  Tap(Find(By::Text, "Ok").at(0).Area.Center());
  Tap("Password/Input");
  PressKey(Key::Backspace);
  Tap("LoginApply");
  WaitUntilGone("RegisterLoginView");
}

TEST_F(AccountsTest, AnAccountIsRenamedAndADeviceWithTwoAccountsOffersBoth) {
  LaunchAndStartUp();
  Service<UserUpdateController>().OpenView().Forget();
  // The check below looks only for the added mark, so it holds whatever name the account had
  // before.
  Fill("Username", "!");
  Snapshot("account_update");
  Tap("Apply");
  ASSERT_TRUE(RunUntil([&] { return SeesText("Sign In successful!"); }));
  EXPECT_THAT(Username(), testing::HasSubstr("!"));
  Tap(Find(By::Text, "Ok").at(0).Area.Center());
  Tap("CloseButton");
  WaitUntilGone("UserUpdateView");

  // Registering through the service skips the window and gives the device its second account,
  // without which no selection would be offered.
  const Task<> second = Service<ExtendedUserMethods>().Register("Grace", "secret1", "", true);
  RunUntil([&] { return second.IsDone(); });
  auto& login = Service<LoginController>();
  login.Logout().Result();
  login.Login().Forget();
  WaitFor("UserSelectionView");
  Snapshot("account_selection");
  // Index 1 is the second account listed, which the last check expects to be Grace.
  Tap(Find(By::Path, "Accounts/Account").at(1).Area.Center());
  ASSERT_TRUE(RunUntil([&] { return login.LoginSucceeded(); }));
  EXPECT_EQ(Username(), "Grace");
}

TEST_F(AccountsTest, OneLoginRunsAtATimeAndALoggedInPlayerNeedsNone) {
  LaunchAndStartUp();
  auto& login = Service<LoginController>();
  EXPECT_TRUE(login.Login().Succeeded());
  EXPECT_TRUE(login.LoginSucceeded());

  login.Logout().Result();
  EXPECT_FALSE(login.LoginSucceeded());
  const Task<> first = login.Login();
  EXPECT_TRUE(login.LoginInProgress());
  // This call succeeds at once while the first is still pending: success here means there was
  // nothing to start, not that the player is logged in.
  EXPECT_TRUE(login.Login().Succeeded());
  EXPECT_TRUE(first.IsPending());
  ASSERT_TRUE(RunUntil([&] { return !first.IsPending(); }));
  EXPECT_TRUE(login.LoginSucceeded());
  EXPECT_FALSE(login.LoginInProgress());
  // Both surplus calls log an error, in the order they were made, and any further error would fail
  // the match.
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Login already completed"),
                                                 testing::HasSubstr("Login already in progress")));
}

TEST_F(AccountsTest, EachFieldHasItsRulesInOrder) {
  Launch();
  const std::string shortName = "Username must be at least 3 characters long";
  const std::string shortPassword = "Password must be at least 6 characters long";
  const std::string noDigit = "Password requires at least one digit";
  const std::string noLetter = "Password requires at least one letter";
  const std::string badEmail = "Email wrong format";
  // An empty Error means the value is accepted. "ab123" has five characters and fails on length
  // alone, while "!?.,;:" is long enough but lacks digit and letter, and the digit rule answers
  // first. "nickname" has no rule, so even an empty value passes.
  const struct {
    const char* Key;
    const char* Value;
    std::optional<std::string> Error;
  } kCases[] = {
      {"username", "Ada", {}},
      {"username", "Al", shortName},
      // A character beyond the first 65,536 counts twice.
      {"username", "A\U0001F98A", {}},
      {"password", "abc123", {}},
      {"password", "ab123", shortPassword},
      {"password", "abcdef", noDigit},
      {"password", "123456", noLetter},
      {"password", "!?.,;:", noDigit},
      {"email", "", {}},
      {"email", "a@b.example", {}},
      {"email", "Ada L <a.l+x@b>", {}},
      {"email", "a", badEmail},
      {"email", "a@", badEmail},
      {"email", "@b", badEmail},
      {"email", "a b@c", badEmail},
      {"email", "a@b..c", badEmail},
      {"email", "a@b@c", badEmail},
      {"nickname", "", {}},
  };
  for (const auto& test : kCases)
    EXPECT_EQ(UserDataValidator::ValidateData(test.Key, test.Value), test.Error)
        << test.Key << " " << test.Value;
}

}  // namespace
}  // namespace tessary
