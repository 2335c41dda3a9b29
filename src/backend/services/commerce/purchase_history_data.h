// What the player has bought for real money, as last fetched.
#pragma once

#include <string>
#include <vector>

#include "backend/connector/records/commerce_records.h"
#include "backend/services/client/persisted_data.h"

namespace tessary::vantor {

struct PurchaseData {
  std::string ProductName;
  int PurchaseCount = 0;

  void Describe(Fields& f) { f("_productName", ProductName)("_purchaseCount", PurchaseCount); }
};

struct PurchaseHistoryData {
  bool IsOrganicUser = false;
  std::vector<PurchaseData> HistoricPurchases;

  bool HasHistoricPurchases() const { return !HistoricPurchases.empty(); }
  // An answer without purchases leaves the list as it was.
  void Set(const orbell::PurchaseHistory& history) {
    // Taken over from each answer, even from one that leaves the list alone.
    IsOrganicUser = history.IsOrganicUser;
    // New lines replace the old list rather than adding to it: with A stored, an answer of B
    // leaves only B, and an empty answer leaves A.
    if (history.HasHistoricPurchases()) HistoricPurchases.clear();
    for (const auto& line : history.HistoricPurchases) {
      HistoricPurchases.push_back({line.ProductName, line.NumProductPurchases});
    }
  }
  void Describe(Fields& f) {
    f("_isOrganicUser", IsOrganicUser)("_historicPurchases", HistoricPurchases);
  }
};

class PurchaseHistoryPersistedData final : public VantorPersistedData<PurchaseHistoryData> {
 public:
  explicit PurchaseHistoryPersistedData(Environment environment)
      : VantorPersistedData(environment, "purchase_history") {}

  bool IsOrganicUser() const { return GetOrCreateNew().IsOrganicUser; }
  bool HasHistoricPurchases() const { return GetOrCreateNew().HasHistoricPurchases(); }
  // Returns a copy, which a later Set does not change under the caller.
  std::vector<PurchaseData> GetHistoricPurchases() const {
    return GetOrCreateNew().HistoricPurchases;
  }

  using VantorPersistedData::Set;
  // Works on the stored data through UpdateData, since an answer without purchases needs the old
  // list. The using line above keeps the base class's Set from being hidden by this one.
  void Set(const orbell::PurchaseHistory& history) {
    UpdateData([&](PurchaseHistoryData& data) { data.Set(history); });
  }
};

}  // namespace tessary::vantor
