// Turns a link's text into a DeepLink: the feature and sub-feature from its path, the variables
// from its query, where "feature" and "subFeature" override the path.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "features/social/links/deep_link.h"

namespace tessary::social {

class DeepLinkParser {
 public:
  // Nothing for a text that is not an absolute address, or that names no feature.
  std::optional<DeepLink> ParseUrl(std::string_view url) const;
  // The path as written, percent escapes and all.
  static std::pair<std::string, std::optional<std::string>> ParsePath(std::string_view path);
  // Only name=value pieces count; the later of two names wins.
  static std::map<std::string, std::string> ParseQuery(std::string_view query);
};

}  // namespace tessary::social
