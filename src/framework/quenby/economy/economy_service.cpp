/*
 * Turns products into models and purchase requests into calls on the economy system. The action
 * takes the product from its value component, picks the way of paying from the currency of the
 * product's effective price and returns the result as a task. For purchases the service only
 * forwards, so products and prices are checked in the system.
 */
#include "framework/quenby/economy/economy_service.h"

#include <stdexcept>

#include "framework/quenby/utilities/conversions.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary::quenby {

void PriceModel::UpdateModel(const Price& price) {
  Amount = price.Amount;
  Currency = price.Currency;
  AmountText = price.AmountText.empty() ? std::to_string(price.Amount) : price.AmountText;
}

void ProductModel::UpdateModel(const quenby::Product& product) {
  Product = product;
  // A model made without a product has no price model yet. Later updates go into the same price
  // model, so whoever holds that pointer sees the new values.
  if (Price()) {
    Price()->UpdateModel(product.Price());
  } else {
    Price = std::make_shared<PriceModel>(product.Price());
  }
  ProductType = product.GetProductType();
  ProductId = product.ProductId;
}

ModelPtr EconomyService::GetModel(const ProductModelParameters* modelParameters) {
  if (!modelParameters) return nullptr;
  const std::optional<quenby::Product> product = System().GetProduct(modelParameters->ProductId);
  return product ? std::make_shared<ProductModel>(*product) : nullptr;
}

PurchaseResultStatus EconomyService::PurchaseProduct(const std::string& productId,
                                                     const std::optional<Price>& price) {
  return System().PurchaseProduct(productId, price);
}

Task<PurchaseResultStatus> EconomyService::PurchaseIapProduct(std::string productId) {
  return System().PurchaseIapProduct(std::move(productId));
}

Task<PurchaseResultStatus> EconomyService::PurchaseRewardedVideoProduct(std::string productId) {
  return System().PurchaseRewardedVideoProduct(std::move(productId));
}

void PurchaseProductAction::Describe(Fields& f) {
  ControllerAction<PurchaseResultStatus>::Describe(f);
  f("EconomyService", _economyService)("Product", _product);
}

Task<PurchaseResultStatus> PurchaseProductAction::Execute(Context /*context*/) {
  // This function is not a coroutine, so the exception leaves the call itself rather than the
  // task.
  if (!_product || !_economyService)
    throw std::invalid_argument("PurchaseProductAction needs a product and the economy service");
  return BuyProduct(_product->GetValueAs<Product>());
}

// The product is taken by value because the coroutine may still be suspended when the caller's
// copy is gone.
Task<PurchaseResultStatus> PurchaseProductAction::BuyProduct(Product product) {
  switch (product.GetProductType()) {
    case ProductType::MicroCurrency:
      co_return HandleMicroCurrencyPurchase(product);
    case ProductType::InAppCurrency:
      co_return co_await HandleIapPurchase(product);
    case ProductType::RewardedVideo:
      co_return co_await HandleRewardedVideoPurchase(product);
  }
  throw std::out_of_range("No purchase for that type of product");
}

PurchaseResultStatus PurchaseProductAction::HandleMicroCurrencyPurchase(const Product& product) {
  // With a server price of 1 and a dynamic price of 250, the price passed on has an Amount of 250,
  // and the system buys 250 units. With a server price of 5 nothing is passed on, and one unit is
  // bought.
  return _economyService->PurchaseProduct(product.ProductId, product.SupportsDynamicPrice()
                                                                 ? std::optional(product.Price())
                                                                 : std::nullopt);
}

Task<PurchaseResultStatus> PurchaseProductAction::HandleIapPurchase(const Product& product) {
  return PromiseUtils::ToAsyncTask(_economyService->PurchaseIapProduct(product.ProductId));
}

Task<PurchaseResultStatus> PurchaseProductAction::HandleRewardedVideoPurchase(
    const Product& product) {
  return PromiseUtils::ToAsyncTask(
      _economyService->PurchaseRewardedVideoProduct(product.ProductId));
}

}  // namespace tessary::quenby
