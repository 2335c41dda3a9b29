// The phases of a happening, by the server's clock: announced, open for registration, running and
// paying out. Spans count from the moment the server listed the happening; negative ones are past.
#pragma once

#include <string>
#include <vector>

#include "backend/services/happenings/happening_data.h"

namespace tessary::HappeningsExtensions {

using vantor::HappeningData;

TimeSpan TimeSpanUntilAnnounceStateStart(const HappeningData& happening);
TimeSpan TimeSpanUntilRegistrationStateStart(const HappeningData& happening);
TimeSpan TimeSpanUntilRegistrationStateEnd(const HappeningData& happening);
TimeSpan TimeSpanUntilActiveStateStart(const HappeningData& happening);
TimeSpan TimeSpanUntilActiveStateEnd(const HappeningData& happening);
TimeSpan TimeSpanUntilRewardStateStart(const HappeningData& happening);
TimeSpan TimeSpanUntilRewardStateEnd(const HappeningData& happening);

bool IsInAnnounceState(const HappeningData& happening);
bool IsInRegistrationState(const HappeningData& happening);
bool IsInActiveState(const HappeningData& happening);
bool IsInRewardState(const HappeningData& happening);

// The seven spans above, in their order.
std::vector<TimeSpan> PhaseBoundaries(const HappeningData& happening);

std::vector<std::string> EventIds(const std::vector<HappeningData>& happenings);

}  // namespace tessary::HappeningsExtensions
