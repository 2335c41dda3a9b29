// A blocking HTTP client for the test-automation tools, which run outside the game's main loop:
// each call waits for its answer on the caller's thread.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tessary::automation {

// No answer came: no network, a refused connection, a time-out.
class TransferError : public std::runtime_error {
  using runtime_error::runtime_error;
};

struct WebAnswer {
  int Status = 0;
  std::string Reason;  // the status line's phrase, such as "Not Found"
  std::string Body;

  bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

// One part of a multipart form; a file when it has a file name.
struct WebFormPart {
  std::string Name;
  std::string Content;
  std::optional<std::string> FileName;
  std::string ContentType;
};

class WebClient {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Sent with every request.
  Headers DefaultHeaders;
  std::chrono::seconds Timeout{120};

  // Throws TransferError when no answer comes; an error status is an answer.
  WebAnswer Send(const std::string& method, const std::string& address,
                 const std::string& body = {}, const std::string& contentType = {}) const;
  WebAnswer PostForm(const std::string& address, const std::vector<WebFormPart>& form) const;

 private:
  WebAnswer Exchange(const std::string& method, const std::string& address, const std::string* body,
                     const std::string& contentType, const std::vector<WebFormPart>* form) const;
};

// The status by its symbolic name ("NotFound" for 404), or its number when it has none.
std::string StatusName(int status);

// "Error: {name} - {reason}", as the tools report a refused request.
std::string DescribeRefusal(const WebAnswer& answer);

// Percent-encodes every byte but the unreserved ones, so that a value stays one query value or
// one path segment.
std::string EscapeUrlPart(std::string_view text);
// The same for a value that is to be a path segment of its own; nothing for one that cannot be:
// empty, or dots alone, which would name this folder or the one above.
std::optional<std::string> EscapePathSegment(std::string_view text);

}  // namespace tessary::automation
