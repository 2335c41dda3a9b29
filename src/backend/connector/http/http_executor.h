// The transport beneath the queues: one POST at a time, polled until it is done.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/text/bytes.h"

namespace tessary::orbell {

// Dropping it abandons the exchange.
class HttpResponse {
 public:
  virtual ~HttpResponse() = default;

  virtual bool Done() const = 0;
  // The rest is meaningful once done. An error is a failure of the network, never a status.
  virtual bool Error() const = 0;
  virtual std::string ErrorMessage() const = 0;
  virtual int Status() const = 0;
  virtual ByteView Body() const = 0;
};

class HttpExecutor {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  virtual ~HttpExecutor() = default;

  virtual bool CanReach(const std::string& url) const = 0;
  virtual std::shared_ptr<HttpResponse> Request(const std::string& url, const Bytes& body,
                                                const Headers& headers) = 0;
};

namespace HttpExecutorFactory {
// The game's transport.
std::shared_ptr<HttpExecutor> Create();
}  // namespace HttpExecutorFactory

}  // namespace tessary::orbell
