// The outside analytics service, and its desktop form, which writes to the journal "analytics".
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/reporting/journal.h"

namespace tessary {

struct AnalyticsParameter {
  std::string Name;
  std::variant<std::string, double> Value;
};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void LogEvent(std::string_view name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

class DesktopAnalyticsService final : public IAnalyticsService {
 public:
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

  const Journal& Events() const { return _events; }

 private:
  Journal _events{"analytics"};
};

}  // namespace tessary
