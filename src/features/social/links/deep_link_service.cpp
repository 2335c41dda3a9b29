/*
 * Connects the sources of links to DeepLinkSystem. Initialize registers the handlers, subscribes
 * to the link events and runs the launch link last; a text that the parser turns down goes no
 * further.
 */
#include "features/social/links/deep_link_service.h"

#include "features/social/links/deep_link_system.h"
#include "platform/engine/scene/world.h"
#include "platform/services/links/app_links.h"
#include "platform/services/reporting/attribution_service.h"

namespace tessary::social {

void DeepLinkService::Inject(Container& container) {
  container.Fill(_deepLinkSystem);
  // Null when no attribution service is registered; Initialize then skips the deferred links.
  _userAcquisitionConfig = container.TryResolve<IAttributionService>();
}

void DeepLinkService::Initialize() {
  // Done before any link runs, since the system keeps no link for handlers that register later.
  for (const auto& handler : _deepLinkHandlers) _deepLinkSystem->RegisterDeepLinkHandler(handler);
  if (_userAcquisitionConfig) {
    _userAcquisitionConfig->OnDeferredDeepLink.Unsubscribe(*this);
    _userAcquisitionConfig->OnDeferredDeepLink.Subscribe(
        *this, [this](const std::string& path) { AttributionDeferredDeeplink(path); });
  }
  auto& links = World::Current().System<AppLinks>();
  links.OnLinkOpened.Unsubscribe(*this);
  links.OnLinkOpened.Subscribe(*this, [this](const std::string& url) { RunDeepLink(url); });
  if (!links.LaunchLink().empty()) RunDeepLink(links.LaunchLink());
}

void DeepLinkService::RunDeepLink(const std::string& deepLinkPath) {
  if (const auto deepLink = _deepLinkParser.ParseUrl(deepLinkPath))
    _deepLinkSystem->OnDeeplink(*deepLink);
}

void DeepLinkService::AttributionDeferredDeeplink(const std::string& path) {
  auto deepLink = _deepLinkParser.ParseUrl(path);
  if (!deepLink) return;
  // Set before the dispatch, because handlers receive the link by value.
  deepLink->DeferredDeepLink = true;
  _deepLinkSystem->OnDeeplink(*deepLink);
}

}  // namespace tessary::social
