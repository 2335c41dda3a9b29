// The consent-management service: it asks the player which outside services may be used, and
// remembers the answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "platform/core/async/task.h"
#include "platform/core/data/enum_names.h"

namespace tessary {

inline constexpr std::string_view kAttributionTemplateId = "Jy6PlrM3";

struct ServiceConsent {
  std::string TemplateId;
  bool Status = false;
  std::string DataProcessor;
  std::string Version;
  bool IsEssential = false;
};

struct ConsentReadyStatus {
  bool ShouldCollectConsent = false;
  std::vector<ServiceConsent> Consents;
};

enum class ConsentInteraction { AcceptAll, DenyAll };
TESSARY_ENUM(ConsentInteraction, AcceptAll, DenyAll)

struct ConsentResponse {
  std::vector<ServiceConsent> Consents;
  ConsentInteraction UserInteraction = ConsentInteraction::DenyAll;
};

class IConsentService {
 public:
  virtual ~IConsentService() = default;

  // Fails if the service cannot start.
  virtual Task<ConsentReadyStatus> Initialize() = 0;
  // Empty outside any test.
  virtual std::string GetAbTestingVariant() const = 0;
  // Ends when the player has chosen.
  virtual Task<ConsentResponse> ShowFirstLayer() = 0;
};

}  // namespace tessary
