/*
 * Chooses the base URL for requests and moves to the fallback for a limited time when too many
 * failures come in a row. GetAdjustedUrl compares the clock with the stored end at each call, so
 * the return to the regular URL needs no timer.
 */
#include "backend/connector/http/url_fallback_handler.h"

#include "backend/connector/http/http_executor.h"
#include "backend/connector/queue/i_queue_executor.h"
#include "backend/connector/records/settings_records.h"
#include "backend/connector/support/connector_log.h"
#include "platform/core/time/clock.h"

namespace tessary::orbell {

OrbellUrlFallbackHandler::OrbellUrlFallbackHandler(IQueueExecutor& executor, std::string regularUrl,
                                                   UrlFallbackOptions fallback)
    : _executor(executor), _regularUrl(std::move(regularUrl)), _fallback(std::move(fallback)) {}

const std::string& OrbellUrlFallbackHandler::GetAdjustedUrl() const {
  return IsSwitched() ? _fallback.Url : _regularUrl;
}

void OrbellUrlFallbackHandler::ReportFailedRequest(int status, const std::string& errorMessage) {
  // Being offline says nothing about the server.
  if (!_executor.Executor().CanReach(GetAdjustedUrl())) return;
  // With the default of 2, two failures are tolerated and the third switches. Failures during the
  // switched period are counted but do not prolong it; only a reported success sets the count
  // back.
  if (++_failedRequests <= _fallback.MaxFailedRequestsCount || IsSwitched()) return;
  if (_fallback.Url.empty()) return;

  _fallbackEnd = Clock::UtcNow() + _fallback.Duration;
  const BatchedEventData event(
      "url_fallback_used",
      {{"response_status_code", std::to_string(status)}, {"response_error_message", errorMessage}});
  // Queued after the end is set, so GetAdjustedUrl already gives the fallback by now.
  _executor.QueueRequest(RequestRegisterBatchedCustomEvent{.BatchedEvents = {event}});
  CoreLogger::LogWarning("Url fallback used!");
}

bool OrbellUrlFallbackHandler::IsSwitched() const {
  return _fallbackEnd && Clock::UtcNow() <= *_fallbackEnd;
}

}  // namespace tessary::orbell
