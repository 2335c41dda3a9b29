// The game's transport: the platform's HTTP client, with its time-out and its bound on answers.
#pragma once

#include "backend/connector/http/http_executor.h"
#include "platform/core/net/http_client.h"

namespace tessary::orbell {

// Starts a new response object for each request and keeps no state between them. The response owns
// its exchange, from sending in the constructor to cancelling in the destructor.
class MotorRequestHttpExecutor final : public HttpExecutor {
 public:
  bool CanReach(const std::string& url) const override;
  std::shared_ptr<HttpResponse> Request(const std::string& url, const Bytes& body,
                                        const Headers& headers) override;
};

class MotorRequestHttpResponse final : public HttpResponse {
 public:
  explicit MotorRequestHttpResponse(HttpRequest request);
  // The cancel reaches the client through the token sent with the request.
  ~MotorRequestHttpResponse() override { _cancellation.Cancel(); }

  bool Done() const override { return _exchange.IsDone(); }
  bool Error() const override;
  std::string ErrorMessage() const override { return Answer().Error; }
  int Status() const override;
  ByteView Body() const override { return Answer().Body; }
  std::optional<std::string> GetHeader(std::string_view name) const {
    return Answer().Header(name);
  }

 private:
  const tessary::HttpResponse& Answer() const;

  // Must stay declared before _exchange: members are initialised in this order, and the exchange's
  // initialiser takes its token from here.
  CancellationSource _cancellation;
  Task<tessary::HttpResponse> _exchange;
  // Empty until a getter first calls Answer; mutable because those getters are const.
  mutable std::optional<tessary::HttpResponse> _answer;
};

}  // namespace tessary::orbell
