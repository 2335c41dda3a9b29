// Invite links, and the installs that they have brought.
#include "backend/connector/errors.h"
#include "backend/connector/records/share_records.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"

namespace tessary::server {
namespace {

using namespace orbell;

constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS invite_links(
    user_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE, reference TEXT UNIQUE);
  CREATE TABLE IF NOT EXISTS invited(
    user_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    inviter_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE);
)";

std::string LinkReferenceOf(Call& call) {
  call.Db.Execute("INSERT INTO invite_links VALUES(?, ?) ON CONFLICT DO NOTHING",
                  {call.UserId, NewSecret().substr(0, 16)});
  return call.Db.QueryValue("SELECT reference FROM invite_links WHERE user_id = ?", {call.UserId})
      .value()
      .Text();
}

// A player counts once, for the first link that they followed.
Response AttributeInstallation(Call& call, const CreateInstallationAttributionRequest& request) {
  const auto inviter =
      call.Db.QueryValue("SELECT user_id FROM invite_links WHERE reference = ? AND user_id <> ?",
                         {request.LinkReference, call.UserId});
  if (!inviter) throw Refusal(ServerError::kEntityNotFound, "No other player has that link");
  call.Db.Execute("INSERT INTO invited VALUES(?, ?) ON CONFLICT DO NOTHING",
                  {call.UserId, *inviter});
  return {};
}

}  // namespace

void AddInvites(Api& api) {
  api.Db().RunScript(kSchema);
  api.Route<CreateInstallationAttributionRequest>(AttributeInstallation);
  api.Route<CreateShareLinkReferenceRequest>([](Call& call, const auto&) {
    return ShareTheLoveLinkReferenceResponse{.LinkReference = LinkReferenceOf(call)};
  });
  api.Route<CreateShareLinkRequest>([](Call& call, const auto&) {
    return ShareTheLoveResponse{.Link = "tessary://invite?ref=" + LinkReferenceOf(call)};
  });
  api.Route<InstallCountRequest>([](Call& call, const auto&) {
    const auto count =
        call.Db.QueryValue("SELECT COUNT(*) FROM invited WHERE inviter_id = ?", {call.UserId});
    return InstallCountResponse{.InstallCount = count.value().Int()};
  });
}

}  // namespace tessary::server
