// How features add named values to player records: a handler loads its property for a batch of
// users, giving one value per record, at once and later.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "backend/services/user/core_player_data.h"
#include "framework/quenby/cache/cached_result_value.h"

namespace tessary::quenby {

// Default properties are loaded for every request, OnDemand ones only when a request names them.
enum class PlayerPropertyType { Default = 0, OnDemand = 1 };

using PropertyValues = std::vector<std::any>;

class IPlayerPropertyHandler {
 public:
  virtual ~IPlayerPropertyHandler() = default;

  // Loaded again for every request that includes it, even when every user has a value.
  virtual bool ShouldAlwaysRefresh() const = 0;
  virtual const std::string& Name() const = 0;
  // Both lists hold one value per record, in the records' order; a value may be none.
  virtual CachedResultValue<PropertyValues> LoadProperty(
      const std::vector<vantor::CorePlayerData>& players, FetchPolicy fetchPolicy) = 0;
};

}  // namespace tessary::quenby
