// What starting and finishing games adds to the program.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary {

class TypeRegistry;

class CoreMetaConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

class CollectionMessagesConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

void RegisterCoreMetaTypes(TypeRegistry& types);

}  // namespace tessary
