// The name of a piece of data on the server, such as chats/chatThread/42.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/text/format.h"

namespace tessary::orbell {

// The derived paths only construct one, so it can be passed by value.
class ObservablePath {
 public:
  ObservablePath() = default;
  explicit ObservablePath(std::vector<std::string> parts) : Path(std::move(parts)) {}

  static ObservablePath Of(const auto&... parts) {
    return ObservablePath(std::vector<std::string>{GetStringValue(parts)...});
  }
  static std::string GetStringValue(const auto& value) { return ToText(value); }

  bool BeginsWith(const ObservablePath& prefix) const {
    return prefix.Path.size() <= Path.size() &&
           std::equal(prefix.Path.begin(), prefix.Path.end(), Path.begin());
  }
  // Whether a request can be made for exactly this path.
  bool IsRequestSupported() const {
    return !_requestableLength || Path.size() == *_requestableLength;
  }

  std::vector<std::string> Path;

 protected:
  std::optional<std::size_t> _requestableLength;
};

struct ChatThreadObservablePath : ObservablePath {
  explicit ChatThreadObservablePath(std::optional<std::int64_t> threadId = std::nullopt)
      : ObservablePath(threadId ? Of("chats", "chatThread", *threadId) : Of("chats")) {
    _requestableLength = 3;
  }
};

struct FriendListObservablePath : ObservablePath {
  FriendListObservablePath() : ObservablePath(Of("friends", "friendList")) {}
};

struct FriendOnlineStatusObservablePath : ObservablePath {
  explicit FriendOnlineStatusObservablePath(std::optional<std::int64_t> userId = std::nullopt)
      : ObservablePath(Of("friends", "onlineStatus")) {
    if (userId) Path.push_back(GetStringValue(*userId));
  }
};

}  // namespace tessary::orbell
