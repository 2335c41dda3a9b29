/*
 * Turns the friend system's answers into the list model that screens watch. Every request and
 * change ends in UpdateModel, which shows the lists known so far, then replaces them with the
 * backend's, or with the kept ones after a failure. The actions reach the same service methods
 * with a user id read when they run. Inject has to come before Initialize, which already uses the
 * system.
 */
#include "framework/quenby/friends/friend_service.h"

namespace tessary::quenby {

void FriendService::Inject(Container& container) {
  container.Fill(_system);
  container.Fill(_config);
}

void FriendService::Initialize() { UpdateModel(_system->GetFriends(true)); }

FriendListModel::PlayerModels FriendService::ModelsOf(const std::vector<Player>& players) const {
  FriendListModel::PlayerModels models;
  // The config is optional here: without it, or when its descriptor makes no model, a player gets
  // the plain PlayerModel.
  const ModelDescriptor* descriptor = _config ? _config->PlayerModel() : nullptr;
  for (const Player& player : players) {
    std::shared_ptr<PlayerModelBase> model =
        descriptor ? descriptor->InstantiateAs<PlayerModelBase>(player) : nullptr;
    if (!model) {
      model = std::make_shared<PlayerModel>();
      model->UpdateModel(player);
    }
    models.push_back(std::move(model));
  }
  return models;
}

void FriendService::ApplyList(const FriendList& list) {
  _model->Friends = ModelsOf(list.Friends);
  _model->PendingFriendRequests = ModelsOf(list.PendingFriendRequests);
  _model->SentFriendRequests = ModelsOf(list.SentFriendRequests);
  _model->HasPendingFriendRequests = !list.PendingFriendRequests.empty();
}

void FriendService::UpdateModel(CachedResultValue<FriendList> result) {
  // Set before the lists change and cleared after the last of them, on success and on failure
  // alike; a branch that forgot it would leave screens loading.
  _model->IsLoading = true;
  if (result.CachedResult) ApplyList(*result.CachedResult);
  result.Result
      .Then(*this,
            [this](const FriendList& list) {
              ApplyList(list);
              _model->IsLoading = false;
            })
      .Catch(*this,
             [this](std::exception_ptr) {
               // The system has taken the refused change back: show what it keeps now.
               ApplyList(_system->GetCachedFriends());
               _model->IsLoading = false;
             })
      .Forget();
}

void FriendService::AcceptFriendRequest(std::int64_t userId) {
  UpdateModel(_system->AcceptFriendRequest(userId));
}
void FriendService::DeclineFriendRequest(std::int64_t userId) {
  UpdateModel(_system->DeclineFriendRequest(userId));
}
void FriendService::FollowFriend(std::int64_t userId) {
  UpdateModel(_system->FollowFriend(userId));
}
void FriendService::SendFriendRequest(std::int64_t userId) {
  UpdateModel(_system->SendFriendRequest(userId));
}
void FriendService::TerminateFriendship(std::int64_t userId) {
  UpdateModel(_system->TerminateFriendship(userId));
}
void FriendService::UnfollowFriend(std::int64_t userId) {
  UpdateModel(_system->UnfollowFriend(userId));
}

void FriendActionBase::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("UserId", _userId);
}

Task<> FriendActionBase::Execute(Context /*context*/) {
  // Returns without waiting for the backend, so a refusal shows in the model and not as a failure
  // of the action.
  Run(DefaultService<FriendService>(), _userId->GetValueAs<std::int64_t>());
  return {};
}

}  // namespace tessary::quenby
