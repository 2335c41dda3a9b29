/*
 * Keeps one friends model filled from the friend system and answers questions about it. An update
 * writes the cached friends into the model at once and the fetched ones when they arrive, so a
 * reader gets the cached state without waiting. GetFriendListModel starts such an update before it
 * hands the model out, and the queries by user id go through it. Players become models in
 * GetFriendModels, which drops those without a win, so neither the lists nor the queries know of
 * them. The model is made once and refilled in place, so a pointer taken earlier shows later
 * updates too.
 */
#include "features/social/friends/tessary_friends_service.h"

#include <algorithm>

#include "app/shell/statistics/statistics_records.h"
#include "features/social/profile/local_player_system.h"

namespace tessary::social {
namespace {

// A null entry counts as no match, so it is skipped before its id is read.
bool Holds(const TessaryFriendsModel::Friends& friends, std::int64_t userId) {
  return std::ranges::any_of(
      friends, [userId](const auto& model) { return model && model->UserId() == userId; });
}

}  // namespace

// Looks only at what this model holds now; the service's method of the same name starts an update
// first.
bool TessaryFriendsModel::IsFriends(std::int64_t userId) const {
  return Holds(FriendsList(), userId);
}

void TessaryFriendsService::Inject(Container& container) {
  container.Fill(_friendsSystem, _localPlayerSystem);
}

void TessaryFriendsService::Initialize() {
  _friendsService = &quenby::DefaultService<FriendsService>();
  _friendsService->OnFriendsUpdated.Subscribe(*this, [this] { FriendsServiceUpdated(); });
}

std::shared_ptr<TessaryFriendsModel> TessaryFriendsService::GetFriendListModel() {
  if (!_friendsModel) _friendsModel = std::make_shared<TessaryFriendsModel>();
  FriendsServiceUpdated(false);
  return _friendsModel;
}

void TessaryFriendsService::FriendsServiceUpdated(bool forceRefresh) {
  // Until both pointers are set nothing is loaded, and GetFriendListModel hands out a model with
  // its defaults: empty lists, and LoadingFriendsData still true.
  if (!_friendsService || !_friendsSystem) return;
  if (!_friendsModel) _friendsModel = std::make_shared<TessaryFriendsModel>();
  auto friends = _friendsSystem->GetFriends(forceRefresh);
  // Written before the fetch completes, so a caller that reads the model right after this call
  // finds the cached friends.
  if (friends.CachedResult) UpdateData(*_friendsModel, *friends.CachedResult);
  friends.Result
      .Then(*this,
            [this](const TessaryFriendsData& data) {
              // Listeners still see the list as it was before these data.
              OnFriendsUpdated.Raise();
              UpdateData(*_friendsModel, data);
            })
      .IgnoreFailure();
}

template <class TModel>
std::vector<std::shared_ptr<TModel>> TessaryFriendsService::GetFriendModels(
    const std::vector<quenby::Player>& players) {
  std::vector<std::shared_ptr<TModel>> models;
  for (const quenby::Player& player : players) {
    const auto stats =
        player.Property<PlayerGameStats>(TessaryFriendStatisticsPropertyHandler::Key);
    // Missing statistics count like zero wins.
    if (!stats || stats->Wins.Value < 1) continue;
    auto model = std::make_shared<TModel>();
    model->UpdateModel(player);
    model->Wins = stats->Wins.Value;
    model->DisplayName = player.DisplayName.empty() ? player.Username : player.DisplayName;
    if (const auto picture = player.Property<Sprite>(TessaryAvatarImagePropertyHandler::Key))
      model->ProfileImage = *picture;
    models.push_back(std::move(model));
  }
  return models;
}

// The template's body is in this file, so other files can link only to the instances named here; a
// further model type needs its own line.
template std::vector<std::shared_ptr<TessaryFriendModel>>
TessaryFriendsService::GetFriendModels<TessaryFriendModel>(const std::vector<quenby::Player>&);
template std::vector<std::shared_ptr<TessaryToplistFriendModel>>
TessaryFriendsService::GetFriendModels<TessaryToplistFriendModel>(
    const std::vector<quenby::Player>&);

void TessaryFriendsService::UpdateData(TessaryFriendsModel& model, const TessaryFriendsData& data) {
  const quenby::FriendList& list = data.FriendsListData;
  model.FriendsList = GetFriendModels<TessaryFriendModel>(list.Friends);
  model.PendingFriends = GetFriendModels<TessaryFriendModel>(list.PendingFriendRequests);
  model.SentFriends = GetFriendModels<TessaryFriendModel>(list.SentFriendRequests);
  TessaryFriendsModel::Toplist toplist =
      GetFriendModels<TessaryToplistFriendModel>(data.FriendsToplist);
  // Numbered before the list is put into the model, so that whoever watches FriendsToplist gets
  // entries with their positions.
  ApplyTopListData(toplist);
  const bool allLoaded =
      std::ranges::all_of(toplist, [](const auto& entry) { return entry->Wins() != -1; });
  model.FriendsToplist = std::move(toplist);
  model.LoadingFriendsData = !allLoaded;
  model.HasPendingFriendRequest = !model.PendingFriends().empty();
}

// Positions follow the order in which the players came; nothing is sorted here. Players without a
// win are already gone, so the numbers have no gaps: players with 5, 0 and 2 wins leave two
// entries, at positions 1 and 2.
void TessaryFriendsService::ApplyTopListData(const TessaryFriendsModel::Toplist& toplist) {
  const auto local = _localPlayerSystem->GetLocalPlayer().CachedResult;
  // Only the cached local player is asked for. Without one the id is 0, and no entry is marked
  // unless it has that id.
  const std::int64_t localId = local ? local->UserId : 0;
  int position = 0;
  for (const auto& entry : toplist) {
    entry->IsLocalPlayer = entry->UserId() == localId;
    entry->Position = ++position;
  }
}

// Like the two queries below, answers from the lists as they are once cached friends are applied;
// it does not wait for a fetch that is still running.
bool TessaryFriendsService::IsFriends(std::int64_t userId) {
  return Holds(GetFriendListModel()->FriendsList(), userId);
}
bool TessaryFriendsService::HasPendingFriendRequest(std::int64_t userId) {
  return Holds(GetFriendListModel()->PendingFriends(), userId);
}
bool TessaryFriendsService::HasSentFriendRequest(std::int64_t userId) {
  return Holds(GetFriendListModel()->SentFriends(), userId);
}

TessaryFriendsModel::Friends TessaryFriendsService::GetFriends() {
  return GetFriendListModel()->FriendsList();
}

// An empty list counts as a cache miss, so a player without friends starts an update at each such
// call. Even FetchAlways returns the list without waiting for fetched data, and CacheOnly starts
// nothing.
TessaryFriendsModel::Friends TessaryFriendsService::GetFriends(quenby::FetchPolicy policy) {
  switch (policy) {
    case quenby::FetchPolicy::FetchOnCacheMiss:
      if (_friendsModel && !_friendsModel->FriendsList().empty())
        return _friendsModel->FriendsList();
      return GetFriends();
    case quenby::FetchPolicy::FetchAlways:
      return GetFriends();
    case quenby::FetchPolicy::CacheOnly:
      break;
  }
  // Before any update there is no list to answer from.
  return _friendsModel ? _friendsModel->FriendsList() : TessaryFriendsModel::Friends();
}

}  // namespace tessary::social
