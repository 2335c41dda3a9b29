/*
 * Runs a LocalServer on a temporary folder and talks to it over HTTP. The fixture fills the
 * content folder before the server starts. Requests go through Post, which signs and encodes an
 * envelope and decodes the answer, or are sent raw where only the status or plain text counts.
 * Some tests also count accounts in the server's own database, to show that a refusal left no row
 * behind. A test that needs a restart or newer content replaces the server using the same options,
 * and so the same data folder.
 */
#include "server/local_server.h"

#include <httplib.h>

#include "backend/connector/envelope/payload.h"
#include "foundation/encryption/encryption.h"
#include "platform/core/config/app_config.h"
#include "platform/core/crypto/gzip.h"
#include "platform/core/data/json_text.h"
#include "platform/core/files/file_io.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "platform/core/time/clock.h"

namespace tessary::server {
namespace {

class LocalServerTest : public LoopTest {
 protected:
  LocalServerTest() {
    // "{server}" stands for the address handed to Content, and "Old" exists so that the profile's
    // null can remove it.
    Write("content/settings/Rules.json", R"({"Size": 5, "Boards": "{server}/content/", "Old": 1})");
    Write("content/profiles/large/settings/Rules.json", R"({"Size": 9, "Old": null})");
    Write("secret.txt", "hidden");
    // A link that lies inside the content but leads out of it, for the test of served paths.
    std::filesystem::create_symlink(files / "secret.txt", files / "content/link.txt");
    server.emplace(options);
  }

  void Write(const std::string& path, std::string_view text) {
    std::filesystem::create_directories((files / path).parent_path());
    WriteFileAtomically(files / path, text);
  }

  // Made anew for each call, so that it follows the server when a test replaces it.
  httplib::Client Http() { return httplib::Client(server->Address()); }

  // Signs the envelope, unless it brings a ticket of its own.
  Json Post(const std::string& uri, JsonObject envelope) {
    const AppConfig& config = AppConfig::Current();
    // emplace leaves a key that is already there, so a case can bring its own applicationKey or
    // ticket and have it reach the server unchanged.
    envelope.emplace("applicationKey", config.ApplicationKey);
    const std::string stamp = std::to_string(Clock::UtcNow().ToUnixMilliseconds());
    envelope.emplace("timestamp", stamp);
    // Computed over the uri and the same stamp that the envelope carries, so the two have to
    // agree.
    envelope.emplace("ticket", orbell::ComputeTicket(config.SigningMixIn, "", uri, "", stamp));
    const Bytes vector(16, 7);
    const auto answer =
        Http().Post("/api/" + uri, {{"payload-session", ToHex(vector)}},
                    BytesToText(orbell::EncodePayload(envelope, config.PayloadKey, vector)),
                    "application/json");
    // The status is not looked at: refusals of a decoded request come back encoded too, with their
    // reason in "message".
    return orbell::DecodePayload(AsBytes(answer->body), config.PayloadKey, vector);
  }

  std::int64_t Accounts() {
    return server->With(
        [](Api& api) { return api.Db().QueryValue("SELECT COUNT(*) FROM accounts")->Int(); });
  }

  // The order of these members matters: options takes its paths from files, and destruction in
  // reverse stops the server before the folder object goes.
  TempDirectory files;
  ServerOptions options{.DataDirectory = files / "data", .ContentDirectory = files / "content"};
  // Optional, so that the constructor can write the content first and a test can stop and restart
  // it.
  std::optional<LocalServer> server;
};

TEST_F(LocalServerTest, BadRequestsGetAClearErrorAndChangeNothing) {
  const JsonObject user{{"deviceId", "d"}, {"username", "Ada"}};
  // The first two cases keep their own ticket or key; the rest are signed properly and fail
  // further on, as with a "user" that is 5 and no object.
  const std::tuple<std::string, JsonObject, std::string> cases[] = {
      {"user/autoRegister", {{"user", user}, {"ticket", "forged"}}, "invalid ticket"},
      {"user/autoRegister", {{"user", user}, {"applicationKey", "other"}}, "unknown application"},
      {"user/autoRegister", {{"user", 5}}, "bad request"},
      {"user/register",
       {{"user", user}},
       "bad request"},  // Refused after the account's row was made.
      {"game/common/settings", {{"userId", 1}}, "wrong user"},
      {"clan/search", {}, "unknown endpoint"},
  };
  for (const auto& [uri, envelope, message] : cases) {
    EXPECT_EQ(GetMember<std::string>(Post(uri, envelope), "message"), message) << uri;
  }
  EXPECT_EQ(Http().Post("/api/user/autoRegister", "garbage", "application/json")->status, 400);
  // Covers user/register as well, whose row has to be undone with its refusal.
  EXPECT_EQ(Accounts(), 0);
}

TEST_F(LocalServerTest, ABodyThatIsNoSoundGzipIsABadRequestAndOnlyTooMuchIsTooLarge) {
  const AppConfig& config = AppConfig::Current();
  const Bytes vector(16, 7);
  const Bytes packed = GzipCompress(ToBytes(R"({"user": {"username": "Ada"}})"));
  Bytes wrongCheck = packed;
  // Gzip ends in four bytes of CRC-32 and four of length, so size - 8 is the first byte of the
  // check; the compressed data itself stays whole.
  wrongCheck[wrongCheck.size() - 8] ^= 1;
  // Cutting 12 bytes takes the 8-byte trailer and the last 4 before it. The 3 MiB of one letter
  // pack very small, so the 413 is about the unpacked size.
  const std::tuple<std::string, Bytes, int> cases[] = {
      {"not gzip", ToBytes(R"({"user": 1})"), 400},
      {"cut short", Bytes(packed.begin(), packed.end() - 12), 400},
      {"a wrong check", wrongCheck, 400},
      {"too much", GzipCompress(Bytes(3 << 20, 'a')), 413},
  };
  for (const auto& [name, plain, status] : cases) {
    // Encrypted correctly, so that unpacking is the step that fails.
    const auto answer = Http().Post(
        "/api/user/autoRegister", {{"payload-session", ToHex(vector)}},
        BytesToText(Encryption::Encrypt(plain, config.PayloadKey, vector)), "application/json");
    ASSERT_TRUE(answer) << name;
    EXPECT_EQ(answer->status, status) << name;
    EXPECT_EQ(answer->body, status == 400 ? "The body is not a request of this game"
                                          : "The request unpacks to more than is allowed")
        << name;
  }
  EXPECT_EQ(Accounts(), 0);
}

TEST_F(LocalServerTest, KeepsItsPortAndDataButNoPasswordOrSession) {
  // The quote and dashes in the name would end a string and start a comment if it were pasted into
  // SQL.
  const Json user =
      Post("user/register",
           {{"user", JsonObject{{"username", "Ada'--"}, {"password", "typed-secret1"}}}});
  const int port = server->Port();
  // Another data folder, so that the port is what the two servers collide on.
  EXPECT_THROW(LocalServer({.DataDirectory = files / "other", .Port = port}), std::runtime_error);

  server.reset();
  const std::string stored = ReadFileText(files / "data/server.db");
  for (const std::string& secret :
       {GetMember<std::string>(user, "session"), GetMember<std::string>(user, "password"),
        std::string("typed-secret1")}) {
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr(secret)));
  }
  server.emplace(options);
  // The options name no port, yet the restarted server has to return to its earlier one.
  EXPECT_EQ(server->Port(), port);
  EXPECT_EQ(Accounts(), 1);
}

TEST_F(LocalServerTest, ServedPathsCannotLeaveTheContent) {
  EXPECT_EQ(Http().Get("/content/settings/Rules.json")->status, 200);
  // Plain dots, escaped dots, a link, and an absolute path, which std::filesystem would let
  // replace the folder it is joined to.
  for (const std::string& path : {std::string("../secret.txt"), std::string("%2e%2e/secret.txt"),
                                  std::string("link.txt"), (files / "secret.txt").string()}) {
    EXPECT_EQ(Http().Get("/content/" + path)->status, 404) << path;
  }
}

TEST_F(LocalServerTest, AProfileIsLaidOverTheSettings) {
  Content content(options.ContentDirectory, "large", "http://here");
  // Size goes from 5 to 9, null removes Old, and Boards, which the profile does not name, keeps
  // its value with the address filled in.
  EXPECT_EQ(WriteJson(*content.Settings().at("Rules")),
            R"({"Size":9,"Boards":"http://here/content/"})");
  EXPECT_THROW(Content(options.ContentDirectory, "..", ""), std::runtime_error);
}

TEST_F(LocalServerTest, TheHelpDeskListsItsArticlesAndSearchesThem) {
  Write("content/helpdesk/en-us.json", R"({"categories": [{"id": 1, "name": "Play", "sections": [
      {"id": 2, "name": "Board", "articles": [{"id": 3, "title": "Clues", "body": "<p>Arrows</p>"},
                                              {"id": 4, "title": "Tiles", "body": "Drag them"}]}]}]})");
  // The fixture's server started before the articles were written, so a new one takes its place.
  server.emplace(options);
  const auto get = [this](const std::string& path) {
    const auto answer = Http().Get("/helpdesk/tessary/api/v2/help_center/" + path);
    return std::pair{answer->status, answer->status == 200 ? ParseJson(answer->body) : Json()};
  };
  EXPECT_EQ(get("en-us/categories.json").second.at("categories").at(0).at("name"), "Play");
  // The file shows parents only by nesting; the answers name them in category_id and section_id.
  EXPECT_EQ(get("en-us/categories/1/sections.json").second.at("sections").at(0).at("category_id"),
            1);
  const Json articles = get("en-us/sections/2/articles.json").second;
  EXPECT_EQ(articles.at("count"), 2);
  EXPECT_EQ(articles.at("articles").at(1).at("section_id"), 2);
  // Matches "Drag them" in the body of "Tiles", whatever the case.
  EXPECT_EQ(get("articles/search.json?query=DRAG%20THEM&locale=en-us")
                .second.at("results")
                .at(0)
                .at("title"),
            "Tiles");
  // "Arrows" is in one article and "Tiles" in the other, so neither holds both.
  EXPECT_EQ(get("articles/search.json?query=arrows%20tiles&locale=en-us").second.at("count"), 0);
  // A culture without articles has none; what is not there, or leads elsewhere, is not found.
  EXPECT_EQ(get("de/categories.json").second.at("count"), 0);
  for (const std::string path :
       {"en-us/sections/9/articles.json", "en-us/categories/x/sections.json",
        "../en-us/categories.json", "en-us/other.json"})
    EXPECT_EQ(get(path).first, 404) << path;
  // The locale would lead out of the helpdesk folder, and is a bad request rather than a missing
  // page.
  EXPECT_EQ(get("articles/search.json?query=a&locale=../../settings/Rules").first, 400);
  EXPECT_EQ(Http().Get("/helpdesk/other/api/v2/help_center/en-us/categories.json")->status, 404);
}

}  // namespace
}  // namespace tessary::server
