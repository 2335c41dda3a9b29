/*
 * Passes friend requests to the friend system, raises OnFriendsUpdated and reports outcomes to
 * analytics. Accepting and rejecting do not wait for the server, while SendFriendRequest lasts
 * until the request has settled. UpdateData is the way back: it turns the system's lists into the
 * observable model. The actions only hand the chosen user id to the service.
 */
#include "features/social/friends/friends_service.h"

#include "platform/core/async/waits.h"
#include "tracking/events/tracking_api.h"

namespace tessary::social {
namespace {

constexpr std::string_view kNilGuid = "00000000-0000-0000-0000-000000000000";

// Makes new model objects on every call, in the order of the players, so a model kept from an
// earlier list is not updated.
FriendListModel::FriendModels ModelsOf(const std::vector<quenby::Player>& players) {
  FriendListModel::FriendModels models;
  for (const quenby::Player& player : players) {
    auto model = std::make_shared<FriendModel>();
    model->UpdateModel(player);
    models.push_back(std::move(model));
  }
  return models;
}

}  // namespace

void FriendsService::TrackSocial(std::string_view typeTier1, bool isSuccessful) {
  tracking::TrackingApi::Tracksocial({.SocialTypeTier1 = std::string(typeTier1),
                                      .SocialInteractionId = std::string(kNilGuid),
                                      .SocialIsSuccessful = isSuccessful,
                                      .SocialTypeTier2 = ""});
}

// The lists change at once; analytics hear how the server took it once it has answered.
void FriendsService::AcceptFriendRequest(std::int64_t uid) {
  TrackOutcome(std::string(quenby::SocialEventType::AcceptedFriendRequest),
               _friendSystem->AcceptFriendRequest(uid).Result)
      .Forget();
  OnFriendsUpdated.Raise();
}

void FriendsService::RejectFriendRequest(std::int64_t uid) {
  TrackOutcome(std::string(quenby::SocialEventType::DeclinedFriendRequest),
               _friendSystem->DeclineFriendRequest(uid).Result)
      .Forget();
  OnFriendsUpdated.Raise();
}

Task<bool> FriendsService::Settle(Task<quenby::FriendList> answer) {
  // A failure is told through the returned false, so the task's own error is not needed here.
  answer.IgnoreFailure();
  const Task<> timeout = Delay(kSendTimeout);
  // Whichever comes first ends the wait. An answer still pending after 30 seconds has not
  // succeeded, so it gives false just as a refusal does.
  co_await WaitUntil([&] { return answer.IsDone() || timeout.IsDone(); });
  co_return answer.Succeeded();
}

// The type is taken as a string of its own because it is used only after the wait, when the caller
// has long returned.
Task<> FriendsService::TrackOutcome(std::string typeTier1, Task<quenby::FriendList> answer) {
  TrackSocial(typeTier1, co_await Settle(std::move(answer)));
}

void FriendsService::TerminateFriendship(std::int64_t uid) {
  // Unlike accepting and rejecting, this sends no analytics event, and a failure is dropped.
  _friendSystem->TerminateFriendship(uid).Result.IgnoreFailure();
  OnFriendsUpdated.Raise();
}

// The system lists the player as sent to at once; the answer settles the request, and a refusal
// or an answer that never comes is reported as what it is.
Task<> FriendsService::SendFriendRequest(std::int64_t uid) {
  // The task is kept here as well as given to Settle, because its outcome is needed again below.
  const Task<quenby::FriendList> sent = _friendSystem->SendFriendRequest(uid).Result;
  TrackSocial(quenby::SocialEventType::FriendRequestSent, co_await Settle(sent));
  OnFriendsUpdated.Raise();
  // Settle returns with the answer still pending only when the time ran out.
  if (sent.IsPending()) throw std::runtime_error("The friend request was not answered");
  // The task is done by now, so this does not wait; it rethrows the error of a refused request to
  // the caller.
  co_await sent;
}

void FriendsService::UpdateData(const quenby::FriendList& list) {
  _friendListModel->Friends = ModelsOf(list.Friends);
  _friendListModel->PendingFriends = ModelsOf(list.PendingFriendRequests);
  _friendListModel->SentFriends = ModelsOf(list.SentFriendRequests);
  // Raised after all three lists are set, so listeners find them in step.
  OnFriendsUpdated.Raise();
}

void FriendRequestActionBase::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("UserId", _userId);
}

Task<> AcceptFriendRequestAction::Execute(quenby::Context /*context*/) {
  Service().AcceptFriendRequest(UserId());
  return {};
}
Task<> RejectFriendRequestAction::Execute(quenby::Context /*context*/) {
  Service().RejectFriendRequest(UserId());
  return {};
}
Task<> SendFriendRequestAction::Execute(quenby::Context /*context*/) {
  // Returning the service's task keeps the action running until the request settles and passes on
  // its failure.
  return Service().SendFriendRequest(UserId());
}
Task<> TerminateFriendshipAction::Execute(quenby::Context /*context*/) {
  Service().TerminateFriendship(UserId());
  return {};
}

}  // namespace tessary::social
