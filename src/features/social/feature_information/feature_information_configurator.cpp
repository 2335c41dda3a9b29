/*
 * Adds the feature information service and its widget to the type registry that the caller passes
 * in, and keeps no state itself.
 */
#include "features/social/feature_information/feature_information_configurator.h"

#include "features/social/feature_information/feature_information_service.h"
#include "features/social/feature_information/feature_information_widget.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::social {

void RegisterFeatureInformationTypes(TypeRegistry& types) {
  types.Add<FeatureInformationService, FeatureInformationWidget>();
}

}  // namespace tessary::social
