// Registers the player survey, its setting and the parts of its view.
#pragma once

#include "platform/core/container/container.h"

namespace tessary {
class TypeRegistry;
}

namespace tessary::social {

class SurveyConfigurator {
 public:
  void Configure(ContainerBuilder& builder);
};

void RegisterSurveyTypes(TypeRegistry& types);

}  // namespace tessary::social
