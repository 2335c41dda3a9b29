// The store's in-app review: the game asks for a review flow, then launches it with what came
// back. The desktop has no store, so its flow is a sheet that says so and closes when the player
// returns to the game. Neither step tells whether the player left a rating.
#pragma once

#include <string>

#include "platform/core/async/task.h"
#include "platform/core/lifetime/owner.h"

namespace tessary {

enum class ReviewErrorCode { NoError, NoStore, ReviewRefused, FlowInterrupted };

// The name under which an error is logged.
std::string ToString(ReviewErrorCode error);

struct ReviewInfo {
  std::string FlowId;
};

template <class T>
struct ReviewResult {
  T Value{};
  ReviewErrorCode Error = ReviewErrorCode::NoError;
};

class ReviewManager final : public Owner {
 public:
  Task<ReviewResult<ReviewInfo>> RequestReviewFlow();
  Task<ReviewResult<bool>> LaunchReviewFlow(ReviewInfo info);

  // How the flow would fail on a device whose store refuses it; NoError lets it run.
  ReviewErrorCode RequestFails = ReviewErrorCode::NoError;
  ReviewErrorCode LaunchFails = ReviewErrorCode::NoError;
  // The flows launched so far.
  int LaunchedFlows() const { return _launched; }

 private:
  int _requested = 0;
  int _launched = 0;
};

}  // namespace tessary
