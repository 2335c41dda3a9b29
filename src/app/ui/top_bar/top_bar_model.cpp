/*
 * Turns currency ids into what the two slots show and announces the pair to the view. An id is
 * first checked against the player's progress, then looked up and marked if it may open the mini
 * shop.
 */
#include "app/ui/top_bar/top_bar_model.h"

#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/settings/meta_settings.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/top_bar/top_bar_view.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void TopBarConfig::Describe(Fields& f) {
  f("TopBarView", TopBarView)("ShopCurrencies", ShopCurrencies);
}

void TopBarModel::SetupTopBar(std::string_view resource01, std::string_view resource02,
                              bool newDefault) {
  const TopBarViewResource first = ResourceOf(resource01);
  const TopBarViewResource second = ResourceOf(resource02);
  OnResourcesChanged.Raise(first, second);
  if (!newDefault) return;
  // Stored as resolved, so a later revert neither looks the ids up nor checks the unlock level
  // again.
  _defaultResource01 = first;
  _defaultResource02 = second;
}

// Coins are of no use until the map is open.
bool TopBarModel::VerifyResourceAllowed(std::string_view id) const {
  // With an unlock level of 5, four won levels leave the slot empty and the fifth fills it.
  if (id != "Coin") return true;
  return !_metaApplicationSetting.UseSimpleMeta() &&
         _progression.WonLevels() >= _metaApplicationSetting.GetMetaUnlockLevel();
}

TopBarViewResource TopBarModel::ResourceOf(std::string_view id) const {
  if (id.empty() || !VerifyResourceAllowed(id)) return {};
  return {_currencyModelProvider.Get(id), std::ranges::count(_config.ShopCurrencies, id) > 0};
}

}  // namespace tessary
