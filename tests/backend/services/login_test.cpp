/*
 * Drives the user module through registration, login, logout and changes of account against the
 * rig's server. Where a fault is needed, a test scripts it on the server before the request that
 * should meet it, lets the loop run, then checks the stored player data and the number of requests
 * the server saw. Starting again on the same device leads back into its existing account, while a
 * change of device gives a different player.
 */
#include "backend/services/settings/common_methods.h"
#include "backend/services/support/backend_rig.h"
#include "backend/services/user/user_methods.h"
#include "platform/core/support/loop_test.h"

namespace tessary::vantor {
namespace {

using server::Fault;
using server::FaultScript;
using testing::IsEmpty;

class LoginTest : public LoopTest {
 protected:
  UserMethods& User() { return backend.Module<UserMethods>(); }
  int Requests(std::string_view uri) { return backend.Server().RequestCount(uri); }

  BackendRig backend;
};

TEST_F(LoginTest, AFreshDeviceRegistersAndARestartLogsStraightIn) {
  backend.PatchSetting("Answer", "42");
  backend.StartLoggedIn();
  const auto userId = User().GetUserId();
  // The name given at automatic registration starts with auto and does not count as a username the
  // player has chosen.
  EXPECT_THAT(User().CorePlayerData().GetUsername(), testing::StartsWith("auto"));
  EXPECT_FALSE(User().CorePlayerData().HasUsername());
  EXPECT_EQ(backend.Module<ICommonMethods>().SettingsData().GetClientProperty<int>("Answer"), 42);

  backend.Stop();
  backend.StopServer();
  backend.StartServer();
  backend.StartLoggedIn();
  EXPECT_EQ(User().GetUserId(), userId);
  // The count starts anew with the server, and a single request under user/ means that the stored
  // credentials were used without identifying or registering first.
  EXPECT_EQ(Requests("user/"), 1);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LoginTest, AClearingLogoutLeavesNothingAndTheDeviceFindsItsAccountAgain) {
  Vantor& client = backend.StartLoggedIn();
  const auto userId = User().GetUserId();
  Await(User().RequestRegisterPushId("token"));

  Await(client.Logout(LogoutOptions::ClearAll()));
  EXPECT_EQ(Requests("user/unregisterPushId"), 1);
  EXPECT_FALSE(client.IsLoggedIn() || User().HasLocalUserData());
  backend.Stop();
  EXPECT_TRUE(std::filesystem::is_empty(GetPersistencePath(Environment::Production)));

  backend.StartLoggedIn();
  EXPECT_EQ(User().GetUserId(), userId);
}

TEST_F(LoginTest, ALostAnswerToARegistrationMakesNoSecondAccount) {
  // The server carries out the registration but its answer is lost, so the client has to ask a
  // second time.
  backend.Server().Script({"user/autoRegister", Fault::DropAnswer});
  Vantor& client = backend.Start();
  ASSERT_TRUE(RunUntil([&] { return client.IsLoggedIn(); }));
  EXPECT_EQ(Requests("user/autoRegister"), 2);
  const auto found = Await(User().Send(orbell::RequestIdentify{
                               .DeviceId = client.Utils().GetDeviceId(), .WalletCurrencies = {1}}))
                         .Users;
  ASSERT_EQ(found.size(), 1u);
  ASSERT_EQ(found[0].Wallets.size(), 1u);
  EXPECT_EQ(found[0].Wallets[0].Amount, 500);
}

TEST_F(LoginTest, ANeedToRegisterWaitsForItsFirstListenerAndAFailureAllowsAnotherTry) {
  backend.RegistersItself = false;
  backend.Server().Script({"user/autoRegister"});
  Vantor& client = backend.Start();
  // Lets the need to register arise while nobody listens; it is then kept for the first listener,
  // and the second gets nothing.
  backend.Settle();

  int first = 0, second = 0, errors = 0;
  User().OnRegistrationRequired(owner, [&] { ++first; });
  User().OnRegistrationRequired(owner, [&] { ++second; });
  User().OnLoginError.Subscribe(owner, [&] { ++errors; });
  // The scripted fault spoils the first attempt and raises the one login error; the second attempt
  // logs in.
  for (int attempt = 0; attempt < 2; ++attempt) {
    User().RequestAutoRegister(true);
    backend.Settle();
  }
  EXPECT_EQ(std::tuple(first, second, errors), std::tuple(1, 0, 1));
  EXPECT_TRUE(client.IsLoggedIn());
}

TEST_F(LoginTest, AWrongPasswordIdentifiesAgainOnlyOnce) {
  backend.StartLoggedIn();
  const int identifications = Requests("user/identify");
  backend.Server().Script({"user/login", Fault::Fail, FaultScript::kAlways, "wrong password"});
  backend.Start();
  loop.Advance(2s);
  EXPECT_EQ(Requests("user/identify"), identifications + 1);
  EXPECT_EQ(User().GetUserId(), 0);
}

TEST_F(LoginTest, RefusedCredentialsDoNotReplaceGoodOnes) {
  backend.StartLoggedIn();
  const std::string before = ToJsonText(User().CorePlayerData().GetOrCreateNew());
  // Two faults, one for the login and one for the password change. Either would show in the stored
  // text if its credentials were saved before the server agreed.
  backend.Server().Script({"user/", Fault::Fail, 2});

  EXPECT_THROW(Await(User().RequestLogin("other", "secret1")), VantorRequestException);
  EXPECT_THROW(Await(User().RequestUpdatePassword("secret2")), VantorRequestException);
  EXPECT_EQ(ToJsonText(User().CorePlayerData().GetOrCreateNew()), before);
}

TEST_F(LoginTest, ATypedPasswordWorksWhetherItIsSentPlainOrHashed) {
  backend.StartLoggedIn();
  const auto credentials = [](std::string name, std::string password) {
    orbell::SessionUser user{.Password = password};
    user.Username = name;
    return user;
  };
  // Send takes a finished request record, while RequestLogin and RequestUpdatePassword take the
  // typed password. Registering by one way and logging in by the other must lead to the same
  // account.
  Await(User().Send(orbell::RequestRegister{.User = credentials("Ada", "plain1")}));
  EXPECT_EQ(Await(User().RequestLogin("Ada", "plain1")).Username, "Ada");

  Await(User().RequestUpdatePassword("hashed2"));
  EXPECT_NO_THROW(Await(User().Send(orbell::RequestLogin{.User = credentials("Ada", "hashed2")})));
  EXPECT_THROW(Await(User().Send(orbell::RequestLogin{.User = credentials("Ada", "plain1")})),
               VantorRequestException);
}

TEST_F(LoginTest, NamesAndBlocksFollowTheServer) {
  backend.StartLoggedIn();
  const CorePlayerData other = Await(User().RequestUpdateUsername("Robin"));
  backend.UseDevice("second");
  backend.StartLoggedIn();
  EXPECT_NE(Await(User().RequestUpdateUsername("Robin")).GetTag(), other.GetTag());

  // An unknown id and one that is no number are left out of the answer instead of failing the
  // request.
  const auto users =
      Await(User().RequestReadUsers({std::to_string(other.UserId), "999", "x"})).Users;
  ASSERT_EQ(users.size(), 1u);
  EXPECT_EQ(users[0].GetTag(), other.GetTag());
  Await(User().BlockUserRequest(other.UserId));
  EXPECT_EQ(User().CorePlayerData().GetBlockedUsers(), std::vector{other.UserId});
  // No expectation follows: the login itself must succeed with a blocked user on record.
  backend.StartLoggedIn();
}

TEST_F(LoginTest, ThereIsOneClientAtATimeAndNoSessionInItsLog) {
  backend.StartLoggedIn();
  EXPECT_THROW(Vantor(backend.Config, backend.Motor), std::logic_error);
  EXPECT_EQ(LoginResult::Orbell(7, "secret").ToString(),
            "[LoginResult] userId:7 session:*** type:Orbell");
}

}  // namespace
}  // namespace tessary::vantor
