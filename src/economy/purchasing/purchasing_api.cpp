/*
 * Runs purchases from the product id to the final result and keeps the product objects that
 * callers hold in step with the catalogue. Purchase checks the request, builds an order and takes
 * one of two paths. The virtual path predicts wallet and item changes, sends the order, then
 * confirms or reverts them. The real-money path gets a receipt from the store first, has the
 * server redeem it, and only then confirms the payment to the store and shows the items.
 */
#include "economy/purchasing/purchasing_api.h"

#include <algorithm>
#include <utility>

#include "backend/services/client/vantor_methods.h"
#include "foundation/logging/core_logger.h"
#include "platform/core/async/promise.h"
#include "platform/core/async/waits.h"
#include "platform/core/random/guid.h"

namespace tessary::economy {
namespace {

constexpr std::string_view kTag = "PurchasingApi";

// Updates the held product in place if it is of the wanted class, and otherwise makes a new one. A
// null pointer, as for a new id, fails the cast too. If an id changes its kind, earlier holders
// keep the old object, which no longer follows the catalogue.
template <class Product, class Data, class... Arguments>
std::shared_ptr<IProduct> Renew(std::shared_ptr<IProduct> held, const Data& data,
                                Arguments&... arguments) {
  auto* product = dynamic_cast<Product*>(held.get());
  if (!product) return std::make_shared<Product>(data, arguments...);
  product->Follow(data);
  return held;
}

}  // namespace

PurchasingApi::PurchasingApi(IProductItems* items, IWalletStorage& walletStorage,
                             IConfiguration<ProductDefinition>& products,
                             vantor::ICommerceMethods& commerceMethods, IStore& store,
                             IOrbellSynchronization<DefaultQueueKey>& synchronization)
    : _items(items),
      _walletStorage(walletStorage),
      _definitions(products),
      _commerceMethods(commerceMethods),
      _store(store),
      _synchronization(synchronization) {
  products.Changed.Subscribe(*this, &PurchasingApi::FollowCatalogue);
  // Picks up the definitions that were there before the subscription.
  FollowCatalogue();
}

Task<PurchaseResult> PurchasingApi::Purchase(std::string productId, std::int64_t amount,
                                             orbell::TrackVars trackVars) {
  try {
    if (amount < 1) throw std::invalid_argument("Amount must be greater than 0");
    // The order carries the amount as an int, so this check must precede the cast below:
    // 2147483648 is refused, where a 32-bit int would not hold it.
    if (!std::in_range<int>(amount)) throw std::overflow_error("Amount too large");
    const ProductPtr product = GetProductById(productId);
    // _products keeps each id it has ever seen, so the lookup above also succeeds for a withdrawn
    // product. _offered holds just the ids of the latest catalogue.
    if (!_offered.contains(productId))
      throw ConfigurationException("Product " + productId + " is no longer in the catalogue");
    const vantor::ProductData& entry = product->ServerProduct();
    if (entry.Prices.empty())
      throw ConfigurationException("Product " + productId + " has no price");

    // One that is sent again, after a run that did not see its answer, keeps its id: the server
    // applies each id once.
    orbell::TrackText& transactionId =
        trackVars.BackingMap()[std::string(kEconomyTransactionIdKey)];
    if (!transactionId || transactionId->empty()) transactionId = Guid::NewGuid().ToString();
    // The transaction id was written into trackVars through a reference, so it has to be set
    // before trackVars is moved in here.
    const Order order{.Product = entry,
                      .CurrencyId = entry.Prices.front().CurrencyId,
                      .AmountToPurchase = static_cast<int>(amount),
                      .TrackVars = std::move(trackVars)};
    // Awaited inside the try rather than handed on as a task, so that what either path throws also
    // ends as a result.
    if (product->AsRealMoney()) co_return co_await PurchaseRealMoney(product, order);
    co_return co_await PurchaseVirtual(product, order);
  } catch (const std::exception& failure) {
    CoreLogger::LogException(failure, kTag);
    co_return PurchaseResult::FailedWith(std::current_exception());
  }
}

ProductPtr PurchasingApi::GetProductById(std::string_view productId) {
  const auto found = _products.find(productId);
  if (found == _products.end())
    throw ConfigurationException("Can't create Product. ProductData is null");
  return found->second;
}

ProductPtr PurchasingApi::GetProductByName(std::string_view name) {
  // Searches the current definitions, so a withdrawn product is not found by name although its id
  // still resolves.
  for (const ProductDefinition& definition : _definitions.Data()) {
    const auto& data =
        std::visit([](const ProductData& data) -> auto& { return data; }, definition);
    if (data.NameLocalizationKey == name) return GetProductById(data.Id);
  }
  throw ConfigurationException(fmt::format("Product with name {} not found", name));
}

bool PurchasingApi::CanBePurchased(std::string_view productId, std::int64_t amount) {
  const IVirtualCurrencyProduct* product = GetProductById(productId)->AsVirtual();
  // A real-money product has no virtual price to check, so the wallet does not limit it.
  return !product || _walletStorage.CanConsume(Times(product->Price(), amount));
}

// In place, so that a view that holds a product shows the price that will be charged.
void PurchasingApi::FollowCatalogue() {
  // Only the offered ids start afresh. _products is left alone, since clearing it would cut held
  // products off from later updates.
  _offered.clear();
  for (const ProductDefinition& definition : _definitions.Data()) {
    const auto& id =
        std::visit([](const ProductData& data) -> auto& { return data.Id; }, definition);
    // If two definitions share an id, the first one wins.
    if (!_offered.insert(id).second) continue;
    auto& held = _products[id];
    const auto* iap = std::get_if<IapProductData>(&definition);
    held = iap ? Renew<IapProduct>(held, *iap, _store)
               : Renew<GenericProduct>(held, std::get<GenericProductData>(definition));
  }
}

Task<PurchaseResult> PurchasingApi::PurchaseVirtual(ProductPtr product, Order order) {
  const Promise<> settled(*this);
  // Tracked before the first prediction and resolved after the revert or confirmation, so the
  // request spans the whole time in which the wallet and items run ahead of the server. Both catch
  // clauses store the failure instead of rethrowing, so that control gets to Resolve.
  _synchronization.TrackRequest(settled, {});

  Prediction prediction;
  std::exception_ptr failure;
  try {
    Predict(*product, order.AmountToPurchase, prediction);
    // The server gets the predicted ids, so both sides name the new items alike. The list may be
    // empty, when a stack grew, and is sent all the same.
    if (prediction.ItemIds) order.InventoryItemPurchaseData = {{*prediction.ItemIds}};
    co_await Send(std::move(order));
  } catch (const vantor::VantorRequestException&) {
    // A refused or failed request is returned without a log entry here; other exceptions are
    // logged as well. Both lead to the same revert.
    failure = std::current_exception();
  } catch (const std::exception& error) {
    CoreLogger::LogException(error, kTag);
    failure = std::current_exception();
  }
  if (failure) Revert(prediction);
  if (!failure && prediction.ItemIds) _items->Confirm();
  settled.Resolve();
  co_return failure ? PurchaseResult::FailedWith(failure) : PurchaseResult{.Success = true};
}

// Notes each step as it is made, so that a failure halfway can be taken back too.
void PurchasingApi::Predict(const IProduct& product, int amount, Prediction& prediction) {
  // Deposits count up and prices down: three units that each give 50 and cost 20 make changes of
  // +150 and -60.
  std::vector<CurrencyAmount> changes = Times(product.CurrencyContent(), amount);
  std::ranges::copy(Times(product.AsVirtual()->Price(), -amount), std::back_inserter(changes));

  if (const auto& item = product.InventoryItem(); item && _items) {
    prediction.Items = {item->TemplateName, CheckedProduct(item->Count, amount)};
    // Without a value the inventory could not predict the items. The purchase then goes on with
    // currency changes alone, and nothing is reverted or confirmed for items.
    prediction.ItemIds = _items->PredictAddition(prediction.Items);
  }
  for (const CurrencyAmount& change : changes) {
    _walletStorage.PredictChange(change.Currency->CurrencyId(), change.Amount);
    // Noted after the call, so a change that threw is not taken back.
    prediction.Changes.push_back(change);
  }
}

void PurchasingApi::Revert(const Prediction& prediction) {
  if (prediction.ItemIds) _items->RevertAddition(prediction.Items, *prediction.ItemIds);
  // Undoes the last change first. In the example of +150 and -60, the price of 60 returns before
  // the deposit of 150 goes.
  std::for_each(prediction.Changes.rbegin(), prediction.Changes.rend(),
                [this](const CurrencyAmount& change) {
                  _walletStorage.PredictChange(change.Currency->CurrencyId(), -change.Amount);
                });
  // Tracked but not awaited, so the caller gets the failure without waiting for the retries.
  _synchronization.TrackRequest(FetchBalances(), {});
}

// The failed purchase may have gone through with its answer lost, so this is worth some patience.
Task<> PurchasingApi::FetchBalances() {
  // Up to four requests in all, with waits of 2, 10 and 30 seconds between them. The last stands
  // outside the loop, so its failure ends the task instead of being logged and retried.
  for (const Seconds wait : {2s, 10s, 30s}) {
    try {
      co_await _commerceMethods.RequestGetAllBalancesBatch();
      co_return;
    } catch (const vantor::VantorRequestException& failure) {
      CoreLogger::LogWarning(failure.what(), kTag);
    }
    // Stands after the handler because C++ allows no co_await inside a catch clause.
    co_await UnscaledDelay(wait);
  }
  co_await _commerceMethods.RequestGetAllBalancesBatch();
}

Task<PurchaseResult> PurchasingApi::PurchaseRealMoney(ProductPtr product, Order order) {
  if (order.AmountToPurchase != 1)
    throw std::invalid_argument("Amount must be 1 for real money products");
  const auto oneStoreUnit = [](const vantor::PriceData& price) {
    return price.CurrencyId == vantor::CurrencyId::IAP && price.Amount == 1;
  };
  if (!std::ranges::all_of(order.Product.Prices, oneStoreUnit)) {
    throw ConfigurationException("Iap product has price or if IAP amount different than 1");
  }
  // The store would hand out the same receipt again, and both purchases would count as paid.
  const std::string storeId = order.Product.ForeignId;
  // This value stands if an earlier receipt for the same store id is still being redeemed; the
  // store is then not asked at all.
  iap::PurchaseResult paid{.Error = iap::PurchaseError::AlreadyInProgress};
  if (!_redeeming.contains(storeId)) paid = co_await _store.Purchase(storeId);
  if (!paid.Success) {
    co_return PurchaseResult{.Error = PurchaseError::IapPurchaseError, .IapError = paid.Error};
  }

  // Marked before redeeming starts and removed when it ends, whether it succeeds or fails. The
  // lambda keeps its own copy of the id, as the order has been moved away by then.
  _redeeming.insert(storeId);
  co_return co_await Redeem(std::move(product), std::move(order), std::move(paid))
      .Finally(*this, [this, storeId] { _redeeming.erase(storeId); });
}

Task<PurchaseResult> PurchasingApi::Redeem(ProductPtr product, Order order,
                                           iap::PurchaseResult paid) {
  // Refers into paid, which this coroutine owns by value, so it stays valid across the awaits
  // below.
  const StoreProduct& storeProduct = paid.StoreProduct.value();
  order.Receipt = paid.Receipt;
  order.TransactionId = storeProduct.TransactionId;
  order.PurchasePrice = storeProduct.LocalizedPrice;
  order.PurchaseCurrency = storeProduct.IsoCurrencyCode;
  std::optional<ItemAmount> items = _items ? product->InventoryItem() : std::nullopt;
  try {
    if (items) order.InventoryItemPurchaseData = {{_items->GenerateItemIds(*items)}};
  } catch (const std::exception&) {
    // It is paid for: the server makes the items without our ids, and they show when fetched.
    CoreLogger::LogError("Couldn't generate ItemId for " + product->NameLocalizationKey(), kTag);
    items.reset();
  }

  try {
    // Passes a copy, because the item ids in the order are read again once the server has
    // answered.
    co_await Send(order);
  } catch (const vantor::VantorRequestException&) {
    // It stays pending in the store, so the payment is not lost.
    co_return PurchaseResult{.Error = PurchaseError::IapProductPurchaseError,
                             .Exception = std::current_exception()};
  }
  // Comes only after the server has accepted the receipt. Confirming sooner would end the pending
  // state that keeps the payment recoverable when the request fails.
  _store.ConfirmPendingPurchase(storeProduct);
  if (items) _items->ShowGranted(*items, order.InventoryItemPurchaseData->ItemIds);
  co_return PurchaseResult{.Success = true};
}

// Not a coroutine itself: it picks the request by whether the product has bundle data and hands on
// that request's task for the caller to await.
Task<> PurchasingApi::Send(Order order) {
  if (order.Product.HasBundleData()) {
    return _commerceMethods.RequestPurchaseAndConsumeBundleProduct(std::move(order));
  }
  return _commerceMethods.RequestPurchaseProduct2(std::move(order), true);
}

}  // namespace tessary::economy
