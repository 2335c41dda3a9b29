// The staff's support requests on a staging server: only with the server's support token.
#include <httplib.h>

#include "platform/core/config/app_config.h"
#include "platform/core/data/json_text.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "server/local_server.h"
#include "server/support/protocol_client.h"

namespace tessary::server {
namespace {

class StaffSupportTest : public LoopTest {
 protected:
  // The server member is built before this body runs, so the token is set while the server is
  // already up, and has to be honoured from then on.
  StaffSupportTest() {
    AppConfig config = AppConfig::Current();
    config.SupportToken = "staff-7";
    AppConfig::Use(config);
  }
  // AppConfig::Current is shared beyond this fixture, so the token is cleared for whatever test
  // runs next.
  ~StaffSupportTest() override {
    AppConfig config = AppConfig::Current();
    config.SupportToken.clear();
    AppConfig::Use(config);
  }

  // Any method other than GET and POST is sent as DELETE. The default token is the one the
  // constructor sets.
  httplib::Result Ask(const std::string& method, const std::string& path,
                      const std::string& token = "staff-7") {
    httplib::Client http(server.Address());
    const httplib::Headers headers{{"X-Ostrel-Dev-Token", token}};
    const std::string target = "/ostrel/support/v1/users/" + path;
    if (method == "GET") return http.Get(target, headers);
    if (method == "POST") return http.Post(target, headers, "", "text/plain");
    return http.Delete(target, headers);
  }
  std::int64_t Devices(std::int64_t user) {
    return server.With([&](Api& api) {
      return api.Db().QueryValue("SELECT COUNT(*) FROM devices WHERE user_id = ?", {user})->Int();
    });
  }
  std::int64_t Accounts(std::int64_t user) {
    return server.With([&](Api& api) {
      return api.Db().QueryValue("SELECT COUNT(*) FROM accounts WHERE id = ?", {user})->Int();
    });
  }
  // The token and clearDevices requests carry this key; the deletions here go without it.
  std::string Key() { return "?applicationKey=" + AppConfig::Current().ApplicationKey; }

  TempDirectory files;
  // Declared after files, whose path it uses, and so destroyed before it.
  LocalServer server{ServerOptions{.DataDirectory = files / "data"}};
};

TEST_F(StaffSupportTest, ALinkTokenLogsAnotherDeviceInAndTheUserCanBeCleanedAndDeleted) {
  ProtocolClient player(server.Address(), "phone");
  ASSERT_EQ(ErrorOf(player.Register("Ada", "secret-pass")), "");
  const std::string user = std::to_string(player.UserId);

  const auto token = Ask("GET", user + "/token" + Key());
  ASSERT_EQ(token->status, 200);
  const Json answer = ParseJson(token->body);
  const std::string key(answer.at("token").as_string());
  EXPECT_FALSE(key.empty());

  ProtocolClient tester(server.Address(), "test-rig");
  // The link token is given where the password would go, from a device that did not register the
  // account.
  EXPECT_EQ(ErrorOf(tester.Login("Ada", key)), "");
  EXPECT_EQ(tester.UserId, player.UserId);

  // Without a device here first, the zero after clearDevices would prove nothing.
  EXPECT_GT(Devices(player.UserId), 0);
  EXPECT_EQ(Ask("POST", user + "/clearDevices" + Key())->status, 204);
  EXPECT_EQ(Devices(player.UserId), 0);
  EXPECT_EQ(Ask("DELETE", user)->status, 204);
  EXPECT_EQ(Accounts(player.UserId), 0);
  // The first deletion removed the user, so a repeat finds nobody.
  EXPECT_EQ(Ask("DELETE", user)->status, 404);
}

TEST_F(StaffSupportTest, WithoutTheTokenOrWithAnotherGamesKeyNothingIsDone) {
  ProtocolClient player(server.Address(), "phone");
  ASSERT_EQ(ErrorOf(player.Register("Ada", "secret-pass")), "");
  const std::string user = std::to_string(player.UserId);
  EXPECT_EQ(Ask("DELETE", user, "guess")->status, 403);
  // The support token is right here, so the refusal comes from the key alone.
  EXPECT_EQ(Ask("GET", user + "/token?applicationKey=other")->status, 403);
  // An escaped path stays in its place: no action of that name.
  EXPECT_EQ(Ask("GET", "1%2F..%2Ftoken" + Key())->status, 405);
  AppConfig config = AppConfig::Current();
  config.SupportToken.clear();
  AppConfig::Use(config);
  // The header now equals the cleared setting, both empty, and must still be refused: an empty
  // setting turns support off rather than matching an empty token.
  EXPECT_EQ(Ask("DELETE", user, "")->status, 403);
  // The account outlived both refused deletions.
  EXPECT_EQ(Accounts(player.UserId), 1);
}

}  // namespace
}  // namespace tessary::server
