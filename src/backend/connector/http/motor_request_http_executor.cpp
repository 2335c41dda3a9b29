/*
 * Carries the queues' POSTs over the platform's HTTP client. Request wraps each one in a response
 * object that starts sending as it is constructed and is then polled. Once it is done, error,
 * status and body are all read from one stored answer.
 */
#include "backend/connector/http/motor_request_http_executor.h"

#include <utility>

namespace tessary::orbell {

namespace {

// An oversized answer would be as large on every retry, so it counts as a refusal, not as a failure
// of the network.
constexpr int kStatusOfOversizedAnswer = 502;

// The token has to be in the request before it is sent, so that the response's destructor can
// cancel the running exchange.
Task<tessary::HttpResponse> SendCancellable(HttpRequest request, CancellationToken token) {
  request.Cancellation = std::move(token);
  return IHttpClient::Shared().Send(std::move(request));
}

}  // namespace

std::shared_ptr<HttpExecutor> HttpExecutorFactory::Create() {
  return std::make_shared<MotorRequestHttpExecutor>();
}

bool MotorRequestHttpExecutor::CanReach(const std::string& url) const {
  return IHttpClient::Shared().IsReachable(url);
}

std::shared_ptr<HttpResponse> MotorRequestHttpExecutor::Request(const std::string& url,
                                                                const Bytes& body,
                                                                const Headers& headers) {
  return std::make_shared<MotorRequestHttpResponse>(
      HttpRequest{.Method = "POST", .Address = url, .Headers = headers, .Body = body});
}

MotorRequestHttpResponse::MotorRequestHttpResponse(HttpRequest request)
    : _exchange(SendCancellable(std::move(request), _cancellation.Token())) {}

// An oversized answer gives false here and 502 from Status, so a caller that checks for errors
// first goes on to treat it as a status.
bool MotorRequestHttpResponse::Error() const {
  return Answer().IsNetworkError() && Answer().Failure != HttpFailure::AnswerTooLarge;
}

int MotorRequestHttpResponse::Status() const {
  return Answer().Failure == HttpFailure::AnswerTooLarge ? kStatusOfOversizedAnswer
                                                         : Answer().Status;
}

const tessary::HttpResponse& MotorRequestHttpResponse::Answer() const {
  // Fetched once and kept, so the view that Body returns stays valid as long as this object lives.
  if (!_answer) _answer = _exchange.Result();
  return *_answer;
}

}  // namespace tessary::orbell
