// Invite links, and the installs that they have brought.
#include "backend/connector/errors.h"
#include "backend/connector/records/share_records.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"
#include "server/areas/catalogue.h"
#include "server/areas/wallets.h"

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
  // A player's link is made once; asking again only reads it, and need not wait for the right to
  // write.
  if (const auto kept =
          call.Db.QueryValue("SELECT reference FROM invite_links WHERE user_id = ?", {call.UserId}))
    return kept->Text();
  call.Db.Execute("INSERT INTO invite_links VALUES(?, ?) ON CONFLICT DO NOTHING",
                  {call.UserId, NewSecret().substr(0, 16)});
  return call.Db.QueryValue("SELECT reference FROM invite_links WHERE user_id = ?", {call.UserId})
      .value()
      .Text();
}

// What the sharer of a link earns for each player who joins through it.
constexpr const char* kInviteToken = "InviteToken";
// A reference is a short text of our own making.
constexpr std::size_t kLongestReference = 64;

// A player counts once, for the first link that they followed: the sharer gets an invite token,
// and the two become friends when the opener wishes it.
Response AttributeInstallation(Call& call, const CreateInstallationAttributionRequest& request) {
  if (request.LinkReference.empty() || request.LinkReference.size() > kLongestReference)
    throw Refusal(ServerError::kEntityNotFound, "No player has that link");
  const auto inviter = call.Db.QueryValue("SELECT user_id FROM invite_links WHERE reference = ?",
                                          {request.LinkReference});
  if (!inviter) throw Refusal(ServerError::kEntityNotFound, "No player has that link");
  const std::int64_t sharer = inviter->Int();
  if (sharer == call.UserId)
    throw Refusal("self invitation", "A player cannot be invited by their own link");
  if (call.Db.Exists("SELECT 1 FROM invited WHERE user_id = ?", {call.UserId}))
    throw Refusal("already attributed", "This player has followed a link already");
  call.Db.Execute("INSERT INTO invited VALUES(?, ?)", {call.UserId, sharer});
  if (request.BeFriends) {
    for (const auto& [from, to] : {std::pair{sharer, call.UserId}, {call.UserId, sharer}}) {
      call.Db.Execute("INSERT INTO invitations VALUES(?, ?) ON CONFLICT DO NOTHING", {from, to});
    }
  }
  const auto currencies = ReadCurrencies(call.Content);
  if (const auto token = currencies.find(kInviteToken); token != currencies.end())
    ChangeBalanceOf(call, sharer, token->second.Id, 1);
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
