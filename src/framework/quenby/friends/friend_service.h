// Puts the player's friends before screens as one model, and the friendship changes within reach
// of action graphs. Buttons run the actions with the id of the player they show.
#pragma once

#include "framework/quenby/actions/action.h"
#include "framework/quenby/friends/friend_system.h"
#include "framework/quenby/players/player_model.h"
#include "framework/quenby/ports/value_component.h"

namespace tessary::quenby {

// The service assigns whole new lists at each update, so a screen should not hold on to the models
// inside them.
class FriendListModel final : public Model {
 public:
  using PlayerModels = std::vector<std::shared_ptr<PlayerModelBase>>;

  Observable<PlayerModels> Friends{*this, "Friends"};
  Observable<PlayerModels> PendingFriendRequests{*this, "PendingFriendRequests"};
  Observable<PlayerModels> SentFriendRequests{*this, "SentFriendRequests"};
  // A list from the backend is awaited.
  Observable<bool> IsLoading{*this, "IsLoading"};
  // Derived from the received requests, and set after the three lists.
  Observable<bool> HasPendingFriendRequests{*this, "HasPendingFriendRequests"};
};

// Every friendship change takes one road: the system answers with the lists already changed and a
// task for the confirmed ones, and UpdateModel puts both in the model in turn.
class FriendService final : public DataService<> {
 public:
  void Inject(Container& container) override;
  ModelPtr GetModel() override { return _model; }
  const std::shared_ptr<FriendListModel>& Model() const { return _model; }

  // These do not wait for the backend's answer; watch the model for the outcome.
  void AcceptFriendRequest(std::int64_t userId);
  void DeclineFriendRequest(std::int64_t userId);
  void FollowFriend(std::int64_t userId);
  void SendFriendRequest(std::int64_t userId);
  void TerminateFriendship(std::int64_t userId);
  void UnfollowFriend(std::int64_t userId);

 private:
  void Initialize() override;
  void UpdateModel(CachedResultValue<FriendList> result);
  void ApplyList(const FriendList& list);
  // Gives one model for each player, in the same order.
  FriendListModel::PlayerModels ModelsOf(const std::vector<Player>& players) const;

  // Not owned. Inject must fill it before Initialize or any change runs.
  IFriendSystem* _system = nullptr;
  // Not owned, and may be null.
  FriendConfig* _config = nullptr;
  // Made with the service and not replaced later, so a screen can bind to it before the first list
  // arrives.
  std::shared_ptr<FriendListModel> _model = std::make_shared<FriendListModel>();
};

// Runs one change of the friend service with the user id of its value.
class FriendActionBase : public ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(Context context) final;
  virtual void Run(FriendService& service, std::int64_t userId) const = 0;

  // Must be set before the action runs; the id is read anew at each run.
  Handle<ValueComponent> _userId;
};

// The player moves from the received requests to the friends at once, ahead of the backend's
// answer.
class AcceptFriendRequestAction final : public FriendActionBase {
  void Run(FriendService& service, std::int64_t userId) const override {
    service.AcceptFriendRequest(userId);
  }
};
class DeclineFriendRequestAction final : public FriendActionBase {
  void Run(FriendService& service, std::int64_t userId) const override {
    service.DeclineFriendRequest(userId);
  }
};
class FollowFriendAction final : public FriendActionBase {
  void Run(FriendService& service, std::int64_t userId) const override {
    service.FollowFriend(userId);
  }
};
class SendFriendRequestAction final : public FriendActionBase {
  void Run(FriendService& service, std::int64_t userId) const override {
    service.SendFriendRequest(userId);
  }
};
// The player leaves the friends at once, and comes back if the backend refuses.
class TerminateFriendshipAction final : public FriendActionBase {
  void Run(FriendService& service, std::int64_t userId) const override {
    service.TerminateFriendship(userId);
  }
};
class UnfollowFriendAction final : public FriendActionBase {
  void Run(FriendService& service, std::int64_t userId) const override {
    service.UnfollowFriend(userId);
  }
};

}  // namespace tessary::quenby
