/*
 * Writes each analytics event as one journal entry, with its parameters gathered into an object by
 * name; a repeated name keeps its last value.
 */
#include "platform/services/reporting/analytics_service.h"

namespace tessary {

void DesktopAnalyticsService::LogEvent(std::string_view name,
                                       const std::vector<AnalyticsParameter>& parameters) {
  JsonObject values;
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.Name] = value; }, parameter.Value);
  }
  _events.Append({{"event", name}, {"parameters", values}});
}

}  // namespace tessary
