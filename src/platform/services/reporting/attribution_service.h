// The install-attribution service: it is told of milestones and revenue, and reports the link that
// led to the installation.
#pragma once

#include <optional>
#include <string>

#include "platform/core/data/enum_names.h"
#include "platform/core/events/event.h"

namespace tessary {

enum class AttributionEnvironment { Sandbox, Production };
TESSARY_ENUM(AttributionEnvironment, Sandbox, Production)

struct AttributionConfig {
  std::string AppToken;
  AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
};

struct AttributionRevenue {
  double Amount = 0;
  std::string Currency;
};

struct AttributionEvent {
  std::string Token;
  std::optional<AttributionRevenue> Revenue;
  std::string TransactionId;
};

struct AttributionAdRevenue {
  std::string Source;
  AttributionRevenue Revenue;
  std::string Network;
  std::string Unit;
  std::string Placement;
};

class IAttributionService {
 public:
  virtual ~IAttributionService() = default;

  // Throws if the service cannot start. What is tracked before it has started is dropped.
  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;

  // Raised at most once per installation, after the start.
  Event<std::string> OnDeferredDeepLink;
};

}  // namespace tessary
