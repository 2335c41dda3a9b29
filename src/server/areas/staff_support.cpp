// The staff's support requests, which test tools use on a staging server: a user's link token
// (a key with which another device logs in to the account), forgetting the user's devices, and
// deleting the user. Each must carry the server's support token, which no packaged file holds;
// without one set, every such request is refused.
#include <openssl/crypto.h>

#include "platform/core/config/app_config.h"
#include "platform/core/text/numbers.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"

namespace tessary::server {
namespace {

constexpr std::string_view kPrefix = "/ostrel/support/v1/users/";
constexpr std::string_view kTokenHeader = "x-ostrel-dev-token";

Answer Json(int status, const tessary::Json& body) {
  return {status, WriteJson(body), "application/json"};
}

Answer Error(int status, std::string_view message) {
  JsonObject error;
  error["error"] = message;
  return Json(status, error);
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool IsStaff(const StaffRequest& request) {
  const std::string& token = AppConfig::Current().SupportToken;
  const auto given = request.Headers.find(std::string(kTokenHeader));
  return !token.empty() && given != request.Headers.end() && SameText(given->second, token);
}

bool NamesThisGame(const StaffRequest& request) {
  const auto key = request.Query.find("applicationKey");
  return key != request.Query.end() && key->second == AppConfig::Current().ApplicationKey;
}

Answer Handle(Api& api, const StaffRequest& request) {
  if (!IsStaff(request)) return Error(403, "Not a staff request");
  const std::size_t slash = request.Path.find('/');
  const std::string id = request.Path.substr(0, slash);
  const std::string action = slash == std::string::npos ? "" : request.Path.substr(slash + 1);
  const std::optional<std::int64_t> userId = TryParseNumber<std::int64_t>(id);
  if (!userId || *userId <= 0 || id.find_first_not_of("0123456789") != std::string::npos)
    return Error(404, "No such user");

  auto lease = api.Databases().Take();
  Database& db = *lease;
  std::optional<Answer> answer;
  db.InTransaction([&] {
    if (!db.Exists("SELECT 1 FROM accounts WHERE id = ?", {*userId})) {
      answer = Error(404, "No such user");
    } else if (request.Method == "GET" && action == "token") {
      if (!NamesThisGame(request)) {
        answer = Error(403, "Not this game's application key");
        return;
      }
      JsonObject token;
      token["token"] = IssueLoginKey(db, *userId);
      token["expires"] = "";  // A login key stays good until newer ones push it out.
      answer = Json(200, token);
    } else if (request.Method == "POST" && action == "clearDevices") {
      if (!NamesThisGame(request)) {
        answer = Error(403, "Not this game's application key");
        return;
      }
      db.Execute("DELETE FROM devices WHERE user_id = ?", {*userId});
      answer = Answer{.Status = 204};
    } else if (request.Method == "DELETE" && action.empty()) {
      db.Execute("DELETE FROM accounts WHERE id = ?", {*userId});
      answer = Answer{.Status = 204};
    } else {
      answer = Error(405, "Not a support request");
    }
  });
  return *answer;
}

}  // namespace

void AddStaffSupport(Api& api) {
  api.Staff(std::string(kPrefix),
            [&api](const StaffRequest& request) { return Handle(api, request); });
}

}  // namespace tessary::server
