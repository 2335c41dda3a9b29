// HTTP and HTTPS without blocking the frame. The answer arrives on the main thread, never inside
// the call that sent the request.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/async/cancellation.h"
#include "platform/core/async/task.h"
#include "platform/core/text/bytes.h"
#include "platform/core/time/seconds.h"

namespace tessary {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One field of a multipart form; a file if it has a file name, even an empty one.
struct FormPart {
  std::string Name;
  Bytes Content;
  std::optional<std::string> FileName;
  std::string ContentType;
};

struct HttpRequest {
  std::string Method = "GET";
  std::string Address;
  HttpHeaders Headers;
  Bytes Body;
  std::vector<FormPart> Form;  // sent instead of Body when it has parts
  Seconds Timeout = 30s;       // for the whole exchange
  size_t MaxAnswerSize = 32 << 20;
  CancellationToken Cancellation;
  // Kept between 0 and 1 while the request is on its way.
  std::shared_ptr<float> UploadProgress;
};

// Why no answer came. An error status is an answer.
enum class HttpFailure { None, InvalidRequest, Connection, Timeout, AnswerTooLarge };

struct HttpResponse {
  HttpFailure Failure = HttpFailure::None;
  std::string Error;  // empty exactly when IsSuccess()
  int Status = 0;
  HttpHeaders Headers;
  Bytes Body;

  bool IsNetworkError() const { return Failure != HttpFailure::None; }
  bool IsSuccess() const { return !IsNetworkError() && Status < 400; }
  std::string Text() const { return BytesToText(Body); }
  // Names match in any case.
  std::optional<std::string> Header(std::string_view name) const;
};

class IHttpClient {
 public:
  virtual ~IHttpClient() = default;

  // The client that lives as long as the current main loop.
  static IHttpClient& Shared();

  // Never fails: a failure is in the response. A cancelled request cancels the task.
  virtual Task<HttpResponse> Send(HttpRequest request) = 0;
  // Whether a network leads towards that address. This machine is always reachable.
  virtual bool IsReachable(std::string_view address) const = 0;

  Task<HttpResponse> Get(std::string address, CancellationToken cancellation = {}) {
    return Send({.Address = std::move(address), .Cancellation = std::move(cancellation)});
  }
};

}  // namespace tessary
