// The term tables, for widgets.
#pragma once

#include "framework/quenby/localisation/localisation_system.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

class LocalisationService final : public SystemService<ILocalisationSystem> {};

}  // namespace tessary::quenby
