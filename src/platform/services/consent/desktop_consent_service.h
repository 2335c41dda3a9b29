// The desktop's consent service. Its one question is whether the install may be attributed.
#pragma once

#include <optional>
#include "platform/services/consent/consent_service.h"

namespace tessary {

class DesktopConsentService final : public IConsentService, public Owner {
 public:
  // Nothing until the player has chosen.
  static std::optional<bool> StoredChoice();

  Task<ConsentReadyStatus> Initialize() override;
  std::string GetAbTestingVariant() const override { return Variant; }
  Task<ConsentResponse> ShowFirstLayer() override;

  std::string Variant;
  bool FailsToStart = false;
};

}  // namespace tessary
