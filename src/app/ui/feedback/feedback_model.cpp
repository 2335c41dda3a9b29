/*
 * Sends the filled-in answer as one analytics event, whose id joins language and board: "en" and
 * "b7" give "en_b7", an empty language just "b7".
 */
#include "app/ui/feedback/feedback_model.h"

#include "tracking/events/tracking_api.h"

namespace tessary {

void FeedbackModel::Send(const std::string& language, const std::string& boardId) const {
  tracking::TrackingApi::Trackuser_feedback(
      {.UserFeedbackElements = {Element},
       .UserFeedbackTypeTier1 = Type,
       .UserFeedbackValues = {Value},
       .UserFeedbackDetails = {Detail},
       .UserFeedbackId = language.empty() ? boardId : language + "_" + boardId});
}

}  // namespace tessary
