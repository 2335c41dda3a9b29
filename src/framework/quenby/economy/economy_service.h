// The economy for screens: a product as a model with its price, the purchases, and the action that
// buys a product and follows the branch of the purchase's result.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/quenby/actions/action.h"
#include "framework/quenby/economy/economy_system.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/ports/value_component.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

class PriceModel final : public Model, public IUpdateableModel<Price> {
 public:
  PriceModel() = default;
  explicit PriceModel(const Price& price) { UpdateModel(price); }

  // Without a text of its own, the amount in digits.
  void UpdateModel(const Price& price) override;

  Observable<std::int64_t> Amount{*this, "Amount"};
  Observable<std::string> AmountText{*this, "AmountText"};
  Observable<std::string> Currency{*this, "Currency"};
};

class ProductModel final : public Model, public IUpdateableModel<Product> {
 public:
  ProductModel() = default;
  explicit ProductModel(const Product& product) { UpdateModel(product); }

  // Keeps its price model, and updates it.
  void UpdateModel(const Product& product) override;

  Observable<quenby::Product> Product{*this, "Product"};
  Observable<std::string> ProductId{*this, "ProductId"};
  Observable<quenby::ProductType> ProductType{*this, "ProductType"};
  Observable<std::shared_ptr<PriceModel>> Price{*this, "Price"};
};

class ProductModelParameters final : public IModelParameters {
 public:
  void Describe(Fields& f) override { f("ProductId", ProductId); }
  std::string ProductId;
};

class EconomyService final
    : public SystemService<IEconomySystem, DataService<ProductModelParameters>> {
 public:
  // Null for a product that the economy does not know.
  ModelPtr GetModel(const ProductModelParameters* modelParameters) override;

  PurchaseResultStatus PurchaseProduct(const std::string& productId,
                                       const std::optional<Price>& price);
  Task<PurchaseResultStatus> PurchaseIapProduct(std::string productId);
  Task<PurchaseResultStatus> PurchaseRewardedVideoProduct(std::string productId);
};

// Buys the product that its value component holds. A purchase paid in a currency follows
// Succeeded as soon as it has begun.
class PurchaseProductAction final : public ControllerAction<PurchaseResultStatus> {
 public:
  explicit PurchaseProductAction(std::shared_ptr<quenby::EconomyService> economyService = nullptr)
      : _economyService(std::move(economyService)) {}

  void Describe(Fields& f) override;
  Task<PurchaseResultStatus> BuyProduct(Product product);

 private:
  Task<PurchaseResultStatus> Execute(Context context) override;
  PurchaseResultStatus HandleMicroCurrencyPurchase(const Product& product);
  Task<PurchaseResultStatus> HandleIapPurchase(const Product& product);
  Task<PurchaseResultStatus> HandleRewardedVideoPurchase(const Product& product);

  std::shared_ptr<quenby::EconomyService> _economyService;
  Handle<ValueComponent> _product;
};

}  // namespace tessary::quenby
