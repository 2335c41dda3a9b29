/*
 * Keeps the requests that compete to shape the next game and picks one by priority. Requests are
 * added and removed over time, then the set-up settles on a winner, which stays in the list so
 * that its requester can be told the result. The list shares ownership of its requests, and a
 * request's optional callbacks are checked before they are called.
 */
#include "puzzle/model/contract/external_board_properties_request.h"

namespace tessary::puzzle {

namespace {

using BoardRequest = ExternalBoardPropertiesRequest;

}  // namespace

std::vector<std::string> BoardRequest::GetBoardAddonIds() const {
  std::vector<std::string> ids;
  for (const BoardAddonDefinitionConfig& addon : BoardAddons) ids.push_back(addon.Id);
  return ids;
}

bool BoardRequest::HasBoardAddonWithCompetitionId(std::string_view competitionId) const {
  return std::ranges::any_of(BoardAddons, [competitionId](const auto& addon) {
    return addon.CompetitionId == competitionId;
  });
}

// Without a task the answer is one already finished, so the caller can await it either way.
Task<> BoardRequest::RunPreGameTask() const {
  return PreGameTask ? PreGameTask() : Task<>::Resolved();
}

void BoardRequest::SetBoardBucket(BoardBucketMetaData bucket) {
  // The group is read before the bucket is moved from; a bucket without a group clears the tier.
  GameModeTier2 = bucket.Group.value_or("");
  BoardSize = std::move(bucket);
}

std::optional<BoardTileAddOns> BoardRequest::TryGetBoardTileAddons(const LetterCells& cells) const {
  return BoardTileAddons ? BoardTileAddons(cells) : std::nullopt;
}

void ExternalBoardPropertiesRequestController::AddExternalRequest(
    std::shared_ptr<BoardRequest> request) {
  // Erasing before adding puts a renewed request at the back, so it loses its place among those of
  // equal priority. The request must not be null.
  std::erase_if(_requests,
                [&](const auto& earlier) { return earlier->RequesterId == request->RequesterId; });
  _requests.push_back(std::move(request));
  OnRequestsChanged.Raise();
}

void ExternalBoardPropertiesRequestController::RemoveExternalRequest(std::string_view happeningId) {
  // Looks by live event, not by requester, and removes the first match at most. Listeners are told
  // even when nothing matched.
  const auto found = std::ranges::find(_requests, happeningId, &BoardRequest::HappeningsId);
  if (found != _requests.end()) _requests.erase(found);
  OnRequestsChanged.Raise();
}

std::shared_ptr<BoardRequest> ExternalBoardPropertiesRequestController::GetPrioritisedRequest()
    const {
  if (_requests.empty()) return nullptr;
  // The first of equal maxima wins: with priorities 5, 9 and 9 it is the second request.
  return *std::ranges::max_element(_requests, {}, &BoardRequest::Priority);
}

void ExternalBoardPropertiesRequestController::SetPrioritisedRequestAndDiscardRest() {
  const std::shared_ptr<BoardRequest> winner = GetPrioritisedRequest();
  if (!winner) return;
  // The callbacks may post or remove requests, so they run over a copy.
  for (const auto& request : std::vector(_requests)) {
    if (request != winner && request->OnRequestDiscarded) request->OnRequestDiscarded();
  }
  // Whatever the callbacks posted meanwhile is dropped here too, and the change is not announced
  // through OnRequestsChanged.
  _requests = {winner};
}

void ExternalBoardPropertiesRequestController::ApproveRequest(GameResult result,
                                                              const std::string& requesterId) {
  const auto found = std::ranges::find(_requests, requesterId, &BoardRequest::RequesterId);
  if (found == _requests.end()) return;
  // This own reference keeps the request, and the callback being run, alive if the callback
  // removes it from the list.
  const std::shared_ptr<BoardRequest> request = *found;
  if (request->OnRequestApproved) request->OnRequestApproved(result, requesterId);
}

}  // namespace tessary::puzzle
