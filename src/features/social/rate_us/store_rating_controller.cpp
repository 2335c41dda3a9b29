/*
 * Runs the Google Play review in two steps: the first fetches a ReviewInfo, which the second needs
 * to launch the review. Failures come back as error codes, which are logged and sent to the crash
 * reporter, and the caller gets no result.
 */
#include "features/social/rate_us/store_rating_controller.h"

#include "foundation/logging/cdebug.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary::social {

Task<> StoreRatingController::RequestGooglePlayReview() {
  const ReviewResult<ReviewInfo> request = co_await _googleReviewManager.RequestReviewFlow();
  if (request.Error != ReviewErrorCode::NoError) {
    CrashReporter::Log("Could not launch Google Request Flow. Error: " + ToString(request.Error));
    CDebug::LogError(ToString(request.Error));
    co_return;
  }
  const ReviewResult<bool> launch = co_await _googleReviewManager.LaunchReviewFlow(request.Value);
  if (launch.Error != ReviewErrorCode::NoError) {
    CrashReporter::Log("Could not launch Google Rating Flow. Error: " + ToString(launch.Error));
    CDebug::LogError(ToString(launch.Error));
  }
}

}  // namespace tessary::social
