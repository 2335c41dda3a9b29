// The friends tab's data: friends, requests received and sent, and the top list by wins with the
// player placed among them. It is built again whenever the friends change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/social/friends/friends_service.h"
#include "features/social/friends/tessary_friend_system.h"

namespace tessary::social {

class LocalPlayerSystem;

class TessaryFriendModel : public FriendModel {
 public:
  quenby::Observable<int> Wins{*this, "Wins"};
};

class TessaryToplistFriendModel final : public TessaryFriendModel {
 public:
  quenby::Observable<bool> IsLocalPlayer{*this, "IsLocalPlayer"};
  // From 1.
  quenby::Observable<int> Position{*this, "Position"};
};

class TessaryFriendsModel final : public quenby::Model {
 public:
  using Friends = std::vector<std::shared_ptr<TessaryFriendModel>>;
  using Toplist = std::vector<std::shared_ptr<TessaryToplistFriendModel>>;

  bool IsFriends(std::int64_t userId) const;

  quenby::Observable<Friends> FriendsList{*this, "Friends"};
  quenby::Observable<Friends> PendingFriends{*this, "PendingFriends"};
  quenby::Observable<Friends> SentFriends{*this, "SentFriends"};
  quenby::Observable<Toplist> FriendsToplist{*this, "FriendsToplist"};
  quenby::Observable<bool> LoadingFriendsData{*this, "LoadingFriendsData", true};
  quenby::Observable<bool> HasPendingFriendRequest{*this, "HasPendingFriendRequest"};
};

class TessaryFriendsService final : public quenby::DataService<> {
 public:
  void Inject(Container& container) override;
  quenby::ModelPtr GetModel() override { return GetFriendListModel(); }

  // Made on first use; every call also starts an update.
  std::shared_ptr<TessaryFriendsModel> GetFriendListModel();
  void FriendsServiceUpdated(bool forceRefresh = false);

  bool IsFriends(std::int64_t userId);
  bool HasPendingFriendRequest(std::int64_t userId);
  bool HasSentFriendRequest(std::int64_t userId);
  TessaryFriendsModel::Friends GetFriends();
  TessaryFriendsModel::Friends GetFriends(quenby::FetchPolicy policy);

  // Each time fetched friends arrive, before the model shows them.
  Event<> OnFriendsUpdated;

  // Players without a win are left out.
  template <class TModel>
  static std::vector<std::shared_ptr<TModel>> GetFriendModels(
      const std::vector<quenby::Player>& players);

 private:
  void Initialize() override;
  void UpdateData(TessaryFriendsModel& model, const TessaryFriendsData& data);
  void ApplyTopListData(const TessaryFriendsModel::Toplist& toplist);

  FriendsService* _friendsService = nullptr;
  TessaryFriendSystem* _friendsSystem = nullptr;
  LocalPlayerSystem* _localPlayerSystem = nullptr;
  std::shared_ptr<TessaryFriendsModel> _friendsModel;
};

}  // namespace tessary::social
