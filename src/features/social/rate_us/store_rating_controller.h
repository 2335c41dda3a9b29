// Hands a player who rated the game well to the store's own review card.
#pragma once

#include "platform/core/async/task.h"
#include "platform/core/lifetime/owner.h"
#include "platform/services/review/review_manager.h"

namespace tessary::social {

class StoreRatingController final : public Owner {
 public:
  explicit StoreRatingController(ReviewManager& reviewManager)
      : _googleReviewManager(reviewManager) {}

  // Errors are reported and end the flow; the game goes on either way.
  Task<> RequestReview() { return RequestGooglePlayReview(); }
  void Dispose() {}

 private:
  Task<> RequestGooglePlayReview();

  ReviewManager& _googleReviewManager;
};

}  // namespace tessary::social
