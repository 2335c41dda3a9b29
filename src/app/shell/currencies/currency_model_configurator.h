// Puts the currency table, the wallet wrapper and the currency models into the root scope.
#pragma once

#include "foundation/scopes/configurator.h"

namespace tessary {

class TypeRegistry;

class CurrencyModelConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

void RegisterCurrencyTypes(TypeRegistry& types);

}  // namespace tessary
