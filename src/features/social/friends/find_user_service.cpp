#include "features/social/friends/find_user_service.h"

#include <algorithm>

#include "app/shell/opponents/avatar_config.h"
#include "app/ui/widgets/control_widgets.h"
#include "backend/services/user/i_user_methods.h"

namespace tessary::social {
namespace {

bool Holds(const std::vector<quenby::Player>& players, std::int64_t userId) {
  return std::ranges::find(players, userId, &quenby::Player::UserId) != players.end();
}

}  // namespace

void FindUserService::Inject(Container& container) {
  container.Fill(_avatarConfig, _userMethods, _playerSystem, _friendSystem);
}

void FindUserService::FindFriend(std::string userName) {
  _findUserModel->SearchResultUserModel = FindUserModel::Results();
  _findUserModel->SearchingForFriend = true;
  _findUserModel->FoundNobody = false;
  Search(std::move(userName)).Forget();
}

Task<> FindUserService::Search(std::string userName) {
  // The server decides what matches: the text goes as it was typed.
  quenby::Player player;
  try {
    player = co_await _playerSystem->GetPlayer(std::move(userName), {});
  } catch (const OperationCanceled&) {
    throw;
  } catch (...) {
    _findUserModel->SearchingForFriend = false;
    _findUserModel->FoundNobody = true;
    co_return;
  }
  auto playerModel = std::make_shared<quenby::PlayerModel>();
  playerModel->UserId = player.UserId;
  playerModel->Username = player.Username;
  playerModel->DisplayName = player.DisplayName.empty() ? player.Username : player.DisplayName;
  playerModel->ProfileImage =
      _avatarConfig->GetAvatarData(player.CorePlayer ? player.CorePlayer->AvatarId2 : 0).Image;
  playerModel->HasProfileImage = true;

  auto result = std::make_shared<SearchResultUserModel>();
  result->PlayerModel = playerModel;
  result->FriendStatus = StatusOf(player.UserId);
  result->IsLocalPlayer = player.UserId == _userMethods->GetUserId();
  _findUserModel->SearchingForFriend = false;
  _findUserModel->SearchResultUserModel = FindUserModel::Results{result};
}

// A friend who is also in a request list is a friend; a request received outranks one sent.
FriendStatus FindUserService::StatusOf(std::int64_t userId) const {
  const quenby::FriendList list = *_friendSystem->GetFriends(false).CachedResult;
  if (Holds(list.Friends, userId)) return FriendStatus::Friend;
  if (Holds(list.PendingFriendRequests, userId)) return FriendStatus::FriendRequestReceived;
  if (Holds(list.SentFriendRequests, userId)) return FriendStatus::FriendRequestSent;
  return FriendStatus::None;
}

void FindUserService::UpdateFriendStatus() {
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
  quenby::DefaultService<FindUserService>().FindFriend(_input->GetText());
  return {};
}

Task<> UpdateSearchResultFriendStatusAction::Execute(quenby::Context /*context*/) {
  quenby::DefaultService<FindUserService>().UpdateFriendStatus();
  return {};
}

}  // namespace tessary::social
