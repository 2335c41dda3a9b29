// The game's table of currencies: how each looks and reads, which wallet holds it, and which
// products move one unit of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/services/client/vantor_config.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/draw/sprite.h"
#include "platform/engine/terms/terms.h"

namespace tessary {

class TessaryCurrencyData final : public Asset {
 public:
  struct CurrencyData {
    std::string Id;
    vantor::CurrencyId VantorId{};
    Sprite Icon;
    Term Name, NamePlural;
    std::string DepositOneProductKey, ConsumeOneProductKey;
    // The key of the asset that stands for the place to which its items fly; may be empty.
    std::string TransformHandle;

    void Describe(Fields& f);
  };

  // The one that ships with the game.
  static TessaryCurrencyData& Current();

  // By the game's id, else by the wallet's. Null if there is none.
  const CurrencyData* GetCurrencyData(std::string_view id) const;
  // The icon, by the game's id in any case; no picture, with a warning, if there is none.
  Sprite GetAssetReferenceByCurrencyName(std::string_view name) const;
  std::vector<vantor::CurrencyId> WalletIds() const;

  void Describe(Fields& f) override { f("Currencies", _currencies); }

 private:
  std::vector<CurrencyData> _currencies;
};

}  // namespace tessary
