// Statistics, as the other areas need them.
#pragma once

#include <cstdint>
#include <string>

#include "backend/connector/records/statistics_records.h"
#include "server/core/api.h"

namespace tessary::server {

// A user's value of one statistic in the present period of `aggregation`, in UTC.
orbell::GetStatisticsEntry ReadStatistic(Call& call, std::int64_t userId, const std::string& name,
                                         std::string_view aggregation);

}  // namespace tessary::server
