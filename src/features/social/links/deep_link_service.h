// Receives the links that open the game: the one it was launched with, one that opens the running
// game, and one that the attribution service reports after a fresh install. Each goes through the
// parser to the handlers of its feature.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/social/links/deep_link_handler.h"
#include "features/social/links/deep_link_parser.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {
class IAttributionService;
}  // namespace tessary

namespace tessary::social {

class DeepLinkSystem;

class DeepLinkService final : public quenby::DataService<> {
 public:
  void Inject(Container& container) override;
  quenby::ModelPtr GetModel() override { return std::make_shared<DeeplinkModel>(); }

  void RunDeepLink(const std::string& deepLinkPath);
  void AttributionDeferredDeeplink(const std::string& path);

  void Describe(Fields& f) override { f("DeepLinkHandlers", _deepLinkHandlers); }

 private:
  void Initialize() override;

  IAttributionService* _userAcquisitionConfig = nullptr;
  std::vector<std::shared_ptr<DeepLinkHandler>> _deepLinkHandlers;
  DeepLinkSystem* _deepLinkSystem = nullptr;
  DeepLinkParser _deepLinkParser;
};

}  // namespace tessary::social
