// The framework's clock, for widgets.
#pragma once

#include "framework/quenby/services/service_base.h"
#include "framework/quenby/time/time_system.h"

namespace tessary::quenby {

class TimeService final : public SystemService<ITimeSystem> {};

}  // namespace tessary::quenby
