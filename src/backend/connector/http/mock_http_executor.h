// A transport for tests and tools that gives every request the same, settable answer.
#pragma once

#include "backend/connector/http/http_executor.h"

namespace tessary::orbell {

// Plays the transport with a prepared response whose fields are set directly. The executor hands
// the same shared object to every request, so setting IsDone on it completes all the exchanges
// already handed out.
struct MockHttpResponse final : HttpResponse {
  bool IsDone = false;
  bool IsError = false;
  std::string Message;
  int StatusCode = 0;
  Bytes Content;

  bool Done() const override { return IsDone; }
  bool Error() const override { return IsError; }
  std::string ErrorMessage() const override { return Message; }
  int Status() const override { return StatusCode; }
  // The view points into Content, so replacing Content invalidates views taken earlier.
  ByteView Body() const override { return Content; }
};

class MockHttpExecutor final : public HttpExecutor {
 public:
  explicit MockHttpExecutor(std::shared_ptr<HttpResponse> response)
      : _response(std::move(response)) {}

  bool CanReach(const std::string&) const override { return Reachable; }
  std::shared_ptr<HttpResponse> Request(const std::string&, const Bytes&, const Headers&) override {
    return _response;
  }

  // Only CanReach looks at this; Request returns the response even when it is false.
  bool Reachable = true;

 private:
  std::shared_ptr<HttpResponse> _response;
};

}  // namespace tessary::orbell
