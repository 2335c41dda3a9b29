/*
 * Runs the player search behind a model that the screens observe. FindFriend clears the model and
 * starts Search without waiting for it; Search then ends either in Show, which publishes one
 * result, or in FoundNobody. The status on a result is worked out from the cached friend lists, so
 * UpdateFriendStatus can compute it again later without another search.
 */
#include "features/social/friends/find_user_service.h"

#include <algorithm>

#include "app/shell/opponents/avatar_config.h"
#include "app/ui/widgets/control_widgets.h"
#include "backend/services/user/i_user_methods.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"

namespace tessary::social {
namespace {

bool Holds(const std::vector<quenby::Player>& players, std::int64_t userId) {
  return std::ranges::find(players, userId, &quenby::Player::UserId) != players.end();
}

}  // namespace

// The name that the player's profile shows, alone or with its tag, in any case.
bool FindUserService::IsOwnName(std::string_view typed) const {
  const auto& player = _userMethods->CorePlayerData();
  // Blanks around the text and letter case are dropped, so " Anna#12 " is compared as "anna#12".
  // Text that is blank throughout matches no name.
  const std::string wanted = ToLower(Trim(typed));
  const std::string name = player.GetUsernameForTag();
  return !wanted.empty() &&
         (wanted == ToLower(name) || wanted == ToLower(name + "#" + player.GetUsernameDigitTag()) ||
          wanted == ToLower(player.GetUsername()));
}

void FindUserService::Inject(Container& container) {
  container.Fill(_avatarConfig, _userMethods, _playerSystem, _friendSystem);
}

void FindUserService::FindFriend(std::string userName) {
  // The old result and the old FoundNobody go before the request starts, so that neither stands
  // beside the new search.
  _findUserModel->SearchResultUserModel = FindUserModel::Results();
  _findUserModel->SearchingForFriend = true;
  _findUserModel->FoundNobody = false;
  Search(std::move(userName)).Forget();
}

Task<> FindUserService::Search(std::string userName) {
  // The server decides what matches: the text goes as it was typed.
  quenby::Player player;
  try {
    // The coroutine owns userName by value, because the text is needed again after the wait, in
    // IsOwnName.
    player = co_await _playerSystem->GetPlayer(userName, {});
  } catch (const OperationCanceled&) {
    // Cancellation is passed on ahead of the general handler, which would otherwise report it as a
    // player not found.
    throw;
  } catch (...) {
    _findUserModel->SearchingForFriend = false;
    // Without the tag the server knows the player's own name no better than another's; the
    // player is shown himself rather than told that nobody has it.
    if (IsOwnName(userName)) {
      const auto& own = _userMethods->CorePlayerData();
      Show(_userMethods->GetUserId(), own.GetUsername(), own.GetUsernameForTag(),
           own.GetAvatarId());
    } else {
      _findUserModel->FoundNobody = true;
    }
    co_return;
  }
  // A record without CorePlayer data is shown with the picture of avatar id 0.
  Show(player.UserId, player.Username, player.DisplayName,
       player.CorePlayer ? player.CorePlayer->AvatarId2 : 0);
}

void FindUserService::Show(std::int64_t userId, const std::string& username,
                           const std::string& displayName, int avatarId) {
  auto playerModel = std::make_shared<quenby::PlayerModel>();
  playerModel->UserId = userId;
  playerModel->Username = username;
  playerModel->DisplayName = displayName.empty() ? username : displayName;
  playerModel->ProfileImage = _avatarConfig->GetAvatarData(avatarId).Image;
  playerModel->HasProfileImage = true;

  // The result is filled in completely before it goes into the model, so observers of the list get
  // it with its status already set.
  auto result = std::make_shared<SearchResultUserModel>();
  result->PlayerModel = playerModel;
  result->FriendStatus = StatusOf(userId);
  result->IsLocalPlayer = userId == _userMethods->GetUserId();
  _findUserModel->SearchingForFriend = false;
  _findUserModel->SearchResultUserModel = FindUserModel::Results{result};
}

// A friend who is also in a request list is a friend; a request received outranks one sent.
FriendStatus FindUserService::StatusOf(std::int64_t userId) const {
  // Passing false does not force a fetch, and only the cached list is read. With nothing cached
  // the lists are empty and the status is None.
  const quenby::FriendList list =
      _friendSystem->GetFriends(false).CachedResult.value_or(quenby::FriendList());
  if (Holds(list.Friends, userId)) return FriendStatus::Friend;
  if (Holds(list.PendingFriendRequests, userId)) return FriendStatus::FriendRequestReceived;
  if (Holds(list.SentFriendRequests, userId)) return FriendStatus::FriendRequestSent;
  return FriendStatus::None;
}

void FindUserService::UpdateFriendStatus() {
  // Statuses are rewritten on the existing result objects, and the result list itself is not
  // replaced. Empty entries are skipped.
  for (const auto& result : _findUserModel->SearchResultUserModel()) {
    if (result && result->PlayerModel())
      result->FriendStatus = StatusOf(result->PlayerModel()->UserId());
  }
}

void FindFriendAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("Input", _input);
}

Task<> FindFriendAction::Execute(quenby::Context /*context*/) {
  // The action completes as soon as the search has started; its outcome arrives through the model.
  quenby::DefaultService<FindUserService>().FindFriend(_input->GetText());
  return {};
}

Task<> UpdateSearchResultFriendStatusAction::Execute(quenby::Context /*context*/) {
  quenby::DefaultService<FindUserService>().UpdateFriendStatus();
  return {};
}

}  // namespace tessary::social
