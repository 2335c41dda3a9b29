// An app store that charges nothing. It sells what assets/store/listings.json lists, asks the
// player on a sheet, and keeps its ledger in the data directory.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"
#include "platform/services/store/app_store.h"

namespace tessary {

class IPurchaseSheet {
 public:
  virtual ~IPurchaseSheet() = default;
  // Whether the player buys.
  virtual Task<bool> Ask(StoreProduct product) = 0;
};

class DesktopAppStore final : public IAppStore, public Owner {
 public:
  explicit DesktopAppStore(IPurchaseSheet& sheet);

  Task<> FetchProducts(std::vector<StoreProductDefinition> definitions) override;
  const StoreProduct* FindProduct(std::string_view id) const override;
  void InitiatePurchase(const std::string& id) override { Sell(id).Forget(); }
  void ConfirmPendingPurchase(const std::string& id) override;

  // For making it fail.
  bool Unavailable = false;
  std::optional<PurchaseFailureReason> NextFailure;

 private:
  struct Ledger {
    std::map<std::string, std::string> Pending;  // The transaction's id, by the product's.
    std::vector<std::string> Owned;              // What cannot be bought twice.

    void Describe(Fields& f) { f("pending", Pending)("owned", Owned); }
  };

  Task<> Sell(std::string id);
  std::optional<PurchaseFailureReason> ReasonNotToSell(const StoreProduct& product);
  void AttachReceipt(StoreProduct& product) const;
  // False, with nothing changed, if it cannot be written.
  bool Commit(Ledger ledger);

  IPurchaseSheet& _sheet;
  std::filesystem::path _ledgerFile;
  Ledger _ledger;
  std::map<std::string, StoreProduct, std::less<>> _products;
};

}  // namespace tessary
