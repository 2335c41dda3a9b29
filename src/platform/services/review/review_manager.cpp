#include "platform/services/review/review_manager.h"

#include <stdexcept>

#include "platform/core/async/waits.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/events/event_system.h"

namespace tessary {

std::string ToString(ReviewErrorCode error) {
  switch (error) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::NoStore:
      return "NoStore";
    case ReviewErrorCode::ReviewRefused:
      return "ReviewRefused";
    case ReviewErrorCode::FlowInterrupted:
      return "FlowInterrupted";
  }
  return "Unknown";
}

Task<ReviewResult<ReviewInfo>> ReviewManager::RequestReviewFlow() {
  co_await DelayFrames(1);
  if (RequestFails != ReviewErrorCode::NoError) co_return {.Error = RequestFails};
  co_return {.Value = {.FlowId = "review-" + std::to_string(++_requested)}};
}

Task<ReviewResult<bool>> ReviewManager::LaunchReviewFlow(ReviewInfo info) {
  if (info.FlowId.empty()) co_return {.Error = ReviewErrorCode::FlowInterrupted};
  if (LaunchFails != ReviewErrorCode::NoError) co_return {.Error = LaunchFails};
  ++_launched;
  const Handle<SceneObject> sheet = AssetCatalog::Current().Instantiate("StoreReviewSheet");
  sheet->KeepAcrossScenes();
  EventSystem::Current().SetSystemSheet(*sheet);
  SceneObject* back = sheet->FindDescendant("BackToGame");
  if (!back) throw std::logic_error("The review sheet has no BackToGame");
  co_await back->RequireComponent<Button>().Clicked.Next(*this);
  if (sheet) sheet->Destroy();
  co_return {.Value = true};
}

}  // namespace tessary
