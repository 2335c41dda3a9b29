/*
 * Turns an opened friend link into a friendship. The link must carry a reference and the sender's
 * user id. A sender who is already a friend needs nothing more, and one whose request is pending
 * has it accepted; for anyone else the reference goes to the server, and success brings a forced
 * refresh of the friends. These outcomes are tracked, as is an id that cannot be read. The server
 * call runs on after Execute has finished, so its failures are handled in Attribute and do not
 * reach the caller.
 */
#include "features/social/links/add_friend_deep_link_handler.h"

#include <charconv>

#include "backend/services/client/vantor_methods.h"
#include "backend/services/invites/share_the_love_methods.h"
#include "features/social/friends/friends_service.h"
#include "features/social/friends/tessary_friends_service.h"
#include "foundation/logging/report_error.h"
#include "foundation/screens/message_box.h"
#include "platform/engine/terms/terms.h"
#include "tracking/events/tracking_api.h"

namespace tessary::social {
namespace {

constexpr const char* kOpened = "friend_deep_link_opened";
// The server's refusal of a link that its own sharer opened.
constexpr std::string_view kOwnLink = "self invitation";

// A missing variable gives an empty string, so a link without a share id can still be tracked.
std::string Variable(const DeepLink& deepLink, const std::string& name) {
  const auto found = deepLink.Variables.find(name);
  return found == deepLink.Variables.end() ? std::string() : found->second;
}

// White space around it and a leading sign are allowed.
std::optional<std::int64_t> ParseUserId(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
  // from_chars reads a minus sign itself but refuses a plus, so the plus is taken off first: " +42
  // " gives 42.
  if (text.starts_with('+')) text.remove_prefix(1);
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be a number that fits: "42abc" stops short of the end and is refused, as
  // is a value beyond 64 bits.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return id;
}

}  // namespace

void AddFriendDeepLinkHandler::Describe(Fields& f) {
  DeepLinkHandler::Describe(f);
  f("FriendsService", _friendsService)("BaseFriendsService", _baseFriendsService);
}

void AddFriendDeepLinkHandler::Inject(Container& container) {
  container.Fill(_shareTheLoveMethods);
  // Optional: without a message box the player sees no notice, and the rest works as before.
  _messageBox = container.TryResolve<IMessageBoxController>();
}

Task<> AddFriendDeepLinkHandler::Execute(DeepLink deepLink) {
  // A link that lacks either variable is passed over without tracking or an error report.
  if (!deepLink.Variables.contains("ref") || !deepLink.Variables.contains("uid")) co_return;
  const std::string linkReference = Variable(deepLink, "ref");
  const std::string uid = Variable(deepLink, "uid");
  const auto senderId = ParseUserId(uid);
  if (!senderId) {
    const std::string reason = "invalid_user_id_" + uid + "_in_AddFriendDeepLinkHandler";
    // No id could be read, so the event names sender 0 and the reason carries the text from the
    // link.
    TrackDeepLink(0, deepLink, false, reason);
    ReportError(reason);
    co_return;
  }
  // Answered from the lists loaded so far. A friend missing from them is treated as a new sender
  // and goes on to the server.
  if (_friendsService->IsFriends(*senderId)) {
    TrackDeepLink(*senderId, deepLink, true, "");
    co_return;
  }
  if (_friendsService->HasPendingFriendRequest(*senderId)) {
    // Tracked before the request is accepted, so the event tells whether the sender was a friend
    // until then.
    TrackDeepLink(*senderId, deepLink, true, "");
    _baseFriendsService->AcceptFriendRequest(*senderId);
    co_return;
  }
  // The server decides whether the link is one it knows, and not the player's own.
  Attribute(std::move(deepLink), *senderId).Forget();
}

// Takes the link by value, because the coroutine outlives the call that started it and reads the
// link again after the wait.
Task<> AddFriendDeepLinkHandler::Attribute(DeepLink deepLink, std::int64_t senderId) {
  try {
    co_await AttributeInstallation(Variable(deepLink, "ref"), true);
  } catch (const vantor::VantorRequestException& failure) {
    TrackDeepLink(senderId, deepLink, false, failure.what());
    // Opening one's own link is a player's mistake, not an error to report: it is tracked as
    // failed, and the player gets a message instead.
    if (failure.IsServerError(kOwnLink)) {
      ShowOwnLink();
    } else {
      ReportError(failure.what());
    }
    co_return;
  } catch (const std::exception& failure) {
    TrackDeepLink(senderId, deepLink, false, failure.what());
    ReportError(failure.what());
    co_return;
  }
  TrackDeepLink(senderId, deepLink, true, "");
  // Forced, because the server may have just made the two friends and the cached list would not
  // show it.
  _friendsService->FriendsServiceUpdated(true);
}

void AddFriendDeepLinkHandler::ShowOwnLink() {
  if (!_messageBox) return;
  const Terms& terms = Terms::Current();
  _messageBox->Show(terms.Translate("invite_own_link_title"),
                    terms.Translate("invite_own_link_description"),
                    terms.Translate("invite_own_link_ok"), {});
}

Task<orbell::Response> AddFriendDeepLinkHandler::AttributeInstallation(std::string linkReference,
                                                                       bool becomeFriends) {
  return _shareTheLoveMethods->InstallationAttribute(std::move(linkReference), becomeFriends);
}

// Looks the sender up through the friends service, so tracking also starts an update of the
// friends there.
void AddFriendDeepLinkHandler::TrackDeepLink(std::int64_t senderId, const DeepLink& deepLink,
                                             bool successful, const std::string& failReason) {
  tracking::TrackingApi::Trackdeep_link({.DeepLinkTypeTier1 = kOpened,
                                         .DeepLinkFailReason = failReason,
                                         .DeepLinkId = Variable(deepLink, "shareId"),
                                         .DeepLinkIsFriend = _friendsService->IsFriends(senderId),
                                         .DeepLinkIsNewInstall = deepLink.DeferredDeepLink,
                                         .DeepLinkIsSuccessful = successful,
                                         .DeepLinkSenderId = std::to_string(senderId),
                                         .DeepLinkTypeTier2 = ""});
}

}  // namespace tessary::social
