// The search for one player by the name the player typed, and whether the one found is a friend,
// has asked to be one, or has been asked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/quenby/actions/action.h"
#include "framework/quenby/friends/friend_system.h"
#include "framework/quenby/players/player_model.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {
class AvatarConfig;
}  // namespace tessary

namespace tessary::widgets {
class InputField;
}  // namespace tessary::widgets

namespace tessary::vantor {
class IUserMethods;
}  // namespace tessary::vantor

namespace tessary::social {

enum class FriendStatus { None = 0, FriendRequestSent = 1, FriendRequestReceived = 2, Friend = 3 };
TESSARY_ENUM(FriendStatus, None, FriendRequestSent, FriendRequestReceived, Friend)

class SearchResultUserModel final : public quenby::Model {
 public:
  quenby::Observable<std::shared_ptr<quenby::PlayerModel>> PlayerModel{*this, "PlayerModel"};
  quenby::Observable<social::FriendStatus> FriendStatus{*this, "FriendStatus"};
  quenby::Observable<bool> IsLocalPlayer{*this, "IsLocalPlayer"};
};

class FindUserModel final : public quenby::Model {
 public:
  using Results = std::vector<std::shared_ptr<social::SearchResultUserModel>>;

  quenby::Observable<Results> SearchResultUserModel{*this, "SearchResultUserModel"};
  quenby::Observable<bool> SearchingForFriend{*this, "SearchingForFriend"};
  // True once a search has ended without a player, until the next one begins: the tab says so.
  quenby::Observable<bool> FoundNobody{*this, "FoundNobody"};
};

class FindUserService final : public quenby::DataService<> {
 public:
  void Inject(Container& container) override;
  quenby::ModelPtr GetModel() override { return _findUserModel; }
  const std::shared_ptr<FindUserModel>& Model() const { return _findUserModel; }

  // Returns at once; the model follows the search.
  void FindFriend(std::string userName);
  void UpdateFriendStatus();

 private:
  Task<> Search(std::string userName);
  void Show(std::int64_t userId, const std::string& username, const std::string& displayName,
            int avatarId);
  bool IsOwnName(std::string_view typed) const;
  FriendStatus StatusOf(std::int64_t userId) const;

  AvatarConfig* _avatarConfig = nullptr;
  vantor::IUserMethods* _userMethods = nullptr;
  quenby::IPlayersSystem* _playerSystem = nullptr;
  quenby::IFriendSystem* _friendSystem = nullptr;
  std::shared_ptr<FindUserModel> _findUserModel = std::make_shared<FindUserModel>();
};

class FindFriendAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<widgets::InputField> _input;
};

class UpdateSearchResultFriendStatusAction final : public quenby::ControllerAction<> {
  Task<> Execute(quenby::Context context) override;
};

}  // namespace tessary::social
