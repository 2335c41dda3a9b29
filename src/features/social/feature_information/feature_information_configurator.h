// Registers the feature information screen's service and widget.
#pragma once

namespace tessary {
class TypeRegistry;
}

namespace tessary::social {

void RegisterFeatureInformationTypes(TypeRegistry& types);

}  // namespace tessary::social
