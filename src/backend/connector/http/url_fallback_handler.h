// Moves all traffic to a second base URL for a while after repeated failures.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/core/time/date_time.h"

namespace tessary::orbell {

class IQueueExecutor;

struct UrlFallbackOptions {
  std::string Url;  // empty: never switch
  std::chrono::seconds Duration{900};
  int MaxFailedRequestsCount = 2;  // in a row, tolerated
};

class OrbellUrlFallbackHandler {
 public:
  OrbellUrlFallbackHandler(IQueueExecutor& executor, std::string regularUrl,
                           UrlFallbackOptions fallback);

  const std::string& GetAdjustedUrl() const;
  void ReportFailedRequest(int status, const std::string& errorMessage);
  void ReportSuccessfulRequest() { _failedRequests = 0; }

 private:
  bool IsSwitched() const;

  IQueueExecutor& _executor;
  std::string _regularUrl;
  UrlFallbackOptions _fallback;
  std::optional<DateTime> _fallbackEnd;
  int _failedRequests = 0;
};

}  // namespace tessary::orbell
