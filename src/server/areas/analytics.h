// The analytics events that clients have sent. They stay in the database and go nowhere else.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/core/database.h"

namespace tessary::server {

struct AnalyticsEvent {
  std::int64_t UserId = 0;
  std::string Name;
  std::map<std::string, std::string> Variables;
};

// Oldest first.
std::vector<AnalyticsEvent> ReadAnalyticsEvents(Database& db);

}  // namespace tessary::server
