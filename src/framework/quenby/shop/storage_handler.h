// The scheduled groups' picks, read from the store once and written back whole at every new pick.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/quenby/shop/shop_vantor_integration.h"

namespace tessary::quenby {

class StorageHandler {
 public:
  explicit StorageHandler(IShopVantorIntegration& vantorIntegration)
      : _vantorIntegration(vantorIntegration), _map(vantorIntegration.ReadStoredSelection()) {}

  std::optional<StoredSelection> GetStoredSelection(const std::string& offerGroupId) const;
  void StoreSelection(const std::string& offerGroupId, StoredSelection selection);

 private:
  IShopVantorIntegration& _vantorIntegration;
  std::map<std::string, StoredSelection> _map;
};

}  // namespace tessary::quenby
