// A link that opens the game at a feature: the feature, perhaps a part of it, and the link's
// decoded query.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/quenby/models/model.h"

namespace tessary::social {

struct DeepLink {
  DeepLink(std::string feature, std::optional<std::string> subFeature,
           std::map<std::string, std::string> variables)
      : Feature(std::move(feature)),
        SubFeature(std::move(subFeature)),
        Variables(std::move(variables)) {}

  std::string Feature;
  std::optional<std::string> SubFeature;
  std::map<std::string, std::string> Variables;
  // Reported by the attribution service after a fresh install.
  bool DeferredDeepLink = false;
};

// The deep links' service hands out nothing to show.
class DeeplinkModel final : public quenby::Model {};

}  // namespace tessary::social
