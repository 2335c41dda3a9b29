// Hands each deep link to every handler of its feature, in the order in which they registered.
#pragma once

#include <memory>
#include <vector>

#include "features/social/links/deep_link_handler.h"

namespace tessary::social {

class DeepLinkSystem final {
 public:
  void RegisterDeepLinkHandler(std::shared_ptr<DeepLinkHandler> handler);
  // Started and not awaited; a link that no handler claims is dropped.
  void OnDeeplink(const DeepLink& deepLink);

 private:
  std::vector<std::shared_ptr<DeepLinkHandler>> _deepLinkHandlers;
};

}  // namespace tessary::social
