// What the player can buy, for currencies or for real money. Products are made from the server's
// catalogue, and one that is held follows every refresh of it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backend/services/commerce/catalogue_data.h"
#include "economy/currencies/currency.h"
#include "economy/store/i_store.h"

namespace tessary::economy {

struct ItemAmount {
  std::string TemplateName;
  std::int64_t Count = 0;
};

struct ProductData {
  std::string Id;
  std::string NameLocalizationKey;
  vantor::ProductData ServerProduct;
  std::string Config;
  std::vector<CurrencyAmount> CurrencyContent;
  std::optional<ItemAmount> InventoryItem;
};
struct GenericProductData : ProductData {
  std::vector<CurrencyAmount> Price;
};
struct IapProductData : ProductData {
  std::string StoreProductId;
};
using ProductDefinition = std::variant<GenericProductData, IapProductData>;

class IVirtualCurrencyProduct;
class IRealMoneyProduct;

class IProduct : public IConfigurable {
 public:
  const std::string& Id() const { return Data().Id; }
  const std::string& NameLocalizationKey() const { return Data().NameLocalizationKey; }
  const vantor::ProductData& ServerProduct() const { return Data().ServerProduct; }
  const std::string& Config() const final { return Data().Config; }
  // What one unit deposits.
  const std::vector<CurrencyAmount>& CurrencyContent() const { return Data().CurrencyContent; }
  const std::optional<ItemAmount>& InventoryItem() const { return Data().InventoryItem; }

  // Null for the other kind.
  virtual const IVirtualCurrencyProduct* AsVirtual() const { return nullptr; }
  virtual const IRealMoneyProduct* AsRealMoney() const { return nullptr; }

 protected:
  virtual const ProductData& Data() const = 0;
};
using ProductPtr = std::shared_ptr<const IProduct>;

class IVirtualCurrencyProduct : public IProduct {
 public:
  // Of one unit.
  virtual const std::vector<CurrencyAmount>& Price() const = 0;
  const IVirtualCurrencyProduct* AsVirtual() const final { return this; }
};

class IRealMoneyProduct : public IProduct {
 public:
  virtual const std::string& StoreProductId() const = 0;
  // With the local price. Null until the store is ready, or if it does not know the id.
  virtual const StoreProduct* Product() const = 0;
  const IRealMoneyProduct* AsRealMoney() const final { return this; }
};

class GenericProduct final : public IVirtualCurrencyProduct {
 public:
  explicit GenericProduct(GenericProductData data) : _data(std::move(data)) {}
  void Follow(GenericProductData data) { _data = std::move(data); }
  const std::vector<CurrencyAmount>& Price() const override { return _data.Price; }

 private:
  const ProductData& Data() const override { return _data; }

  GenericProductData _data;
};

class IapProduct final : public IRealMoneyProduct {
 public:
  IapProduct(IapProductData data, const IStore& store) : _data(std::move(data)), _iapStore(store) {}
  void Follow(IapProductData data) { _data = std::move(data); }
  const std::string& StoreProductId() const override { return _data.StoreProductId; }
  const StoreProduct* Product() const override { return _iapStore.GetProduct(StoreProductId()); }

 private:
  const ProductData& Data() const override { return _data; }

  IapProductData _data;
  const IStore& _iapStore;
};

}  // namespace tessary::economy
