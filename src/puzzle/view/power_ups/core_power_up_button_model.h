// What the next use of a power-up takes: a free use, a unit from the wallet, or gems.
#pragma once

#include <cstdint>

#include "puzzle/view/footer/button_model.h"

namespace tessary::puzzle {

// None: the power-up is sold in packs only.
enum class PowerUpPriceType { None, Free, Product, Cost };

class CorePowerUpButtonModel final : public ButtonModel {
 public:
  CorePowerUpButtonModel(std::function<void()> onClick, bool soldInPacks)
      : ButtonModel(std::move(onClick)), _soldInPacks(soldInPacks) {}

  int FreeUses() const { return _freeUses; }
  std::int64_t Inventory() const { return _inventory; }
  std::int64_t Cost() const { return _cost; }
  PowerUpPriceType PriceType() const {
    if (_freeUses > 0) return PowerUpPriceType::Free;
    if (_inventory > 0) return PowerUpPriceType::Product;
    return _soldInPacks ? PowerUpPriceType::None : PowerUpPriceType::Cost;
  }

  void SetFreeUses(int uses) { Set(_freeUses, uses); }
  void SetInventory(std::int64_t units) { Set(_inventory, units); }
  void SetCost(std::int64_t gems) { Set(_cost, gems); }

 private:
  const bool _soldInPacks;
  int _freeUses = 0;
  std::int64_t _inventory = 0;
  std::int64_t _cost = 0;
};

}  // namespace tessary::puzzle
