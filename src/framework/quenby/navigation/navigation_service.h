// Navigation, for actions and other services.
#pragma once

#include "framework/quenby/navigation/navigation_system.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

class NavigationService final : public SystemService<INavigationSystem> {};

}  // namespace tessary::quenby
