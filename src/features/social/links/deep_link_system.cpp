/*
 * Keeps the handlers in a list and, for each link, walks a snapshot of it, starting those whose
 * feature matches; the failure of a started task is ignored.
 */
#include "features/social/links/deep_link_system.h"

#include <algorithm>
#include <cctype>

namespace tessary::social {
namespace {

// Texts of different lengths do not match. The bytes are taken as unsigned because tolower is
// undefined for most negative values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void DeepLinkSystem::RegisterDeepLinkHandler(std::shared_ptr<DeepLinkHandler> handler) {
  if (handler) _deepLinkHandlers.push_back(std::move(handler));
}

void DeepLinkSystem::OnDeeplink(const DeepLink& deepLink) {
  // A handler may register others as it runs.
  const auto handlers = _deepLinkHandlers;
  for (const auto& handler : handlers) {
    if (SameIgnoringCase(handler->Feature(), deepLink.Feature))
      handler->Execute(deepLink).IgnoreFailure();
  }
}

}  // namespace tessary::social
