// The friend requests that the friends screens make: send, accept, reject and end a friendship,
// each reported to analytics and announced, so that the friends model is built again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/quenby/actions/action.h"
#include "framework/quenby/friends/friend_system.h"
#include "framework/quenby/players/player_model.h"
#include "framework/quenby/ports/value_component.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::social {

// A friend entry; it adds nothing to the player's.
class FriendModel : public quenby::PlayerModel {};

class FriendListModel final : public quenby::Model {
 public:
  using FriendModels = std::vector<std::shared_ptr<FriendModel>>;

  quenby::Observable<FriendModels> Friends{*this, "Friends"};
  quenby::Observable<FriendModels> PendingFriends{*this, "PendingFriends"};
  quenby::Observable<FriendModels> SentFriends{*this, "SentFriends"};
};

class FriendsService final : public quenby::DataService<> {
 public:
  // A request whose answer takes longer than this counts as failed.
  static constexpr Seconds kSendTimeout{30};

  void Inject(Container& container) override { container.Fill(_friendSystem); }
  quenby::ModelPtr GetModel() override { return _friendListModel; }

  // Both change the lists at once, and are tracked once the server has answered.
  void AcceptFriendRequest(std::int64_t uid);
  void RejectFriendRequest(std::int64_t uid);
  // Ends when the request has settled; fails when it was refused or took too long.
  Task<> SendFriendRequest(std::int64_t uid);
  void TerminateFriendship(std::int64_t uid);
  void UpdateData(const quenby::FriendList& list);
  static void TrackSocial(std::string_view typeTier1, bool isSuccessful);

  Event<> OnFriendsUpdated;

 private:
  // True when the server took the request within the time allowed.
  Task<bool> Settle(Task<quenby::FriendList> answer);
  Task<> TrackOutcome(std::string typeTier1, Task<quenby::FriendList> answer);

  quenby::IFriendSystem* _friendSystem = nullptr;
  std::shared_ptr<FriendListModel> _friendListModel = std::make_shared<FriendListModel>();
};

// Runs one request of the friends service with the user id of its value.
class FriendRequestActionBase : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 protected:
  std::int64_t UserId() const { return _userId->GetValueAs<std::int64_t>(); }
  static FriendsService& Service() { return quenby::DefaultService<FriendsService>(); }

 private:
  Handle<quenby::ValueComponent> _userId;
};

class AcceptFriendRequestAction final : public FriendRequestActionBase {
  Task<> Execute(quenby::Context context) override;
};
class RejectFriendRequestAction final : public FriendRequestActionBase {
  Task<> Execute(quenby::Context context) override;
};
class SendFriendRequestAction final : public FriendRequestActionBase {
  Task<> Execute(quenby::Context context) override;
};
class TerminateFriendshipAction final : public FriendRequestActionBase {
  Task<> Execute(quenby::Context context) override;
};

}  // namespace tessary::social
