/*
 * Draws a power-up button from its model. UpdateView picks what to show by the price type: Free
 * and Product turn the badge on with their own count and look, Cost turns the price on instead,
 * and the two are never on together.
 */
#include "puzzle/view/power_ups/core_power_up_button_view.h"

#include <string>

namespace tessary::puzzle {

void CorePowerUpButtonView::Init(const CorePowerUpButtonModel& model) {
  // UpdateView reads through this handle, so it has to be set before the first refresh.
  _powerUp = model;
  Setup(model);
}

void CorePowerUpButtonView::UpdateAddonIcon(const Sprite& sprite) {
  _addonIcon->SetSprite(sprite);
  _addonIcon->Object().SetActive(static_cast<bool>(sprite));
}

void CorePowerUpButtonView::UpdateView() {
  ButtonView::UpdateView();
  const PowerUpPriceType state = _powerUp->PriceType();
  _badge->Object().SetActive(state == PowerUpPriceType::Free || state == PowerUpPriceType::Product);
  if (state == PowerUpPriceType::Free) ShowBadge(_powerUp->FreeUses(), _freeUsesLook);
  if (state == PowerUpPriceType::Product) ShowBadge(_powerUp->Inventory(), _productLook);
  _price->SetActive(state == PowerUpPriceType::Cost);
  _priceText->SetText(std::to_string(_powerUp->Cost()));
}

void CorePowerUpButtonView::ShowBadge(std::int64_t amount, const VisualComponents& look) {
  // A look may lack a picture or a font; the badge then keeps the one it has, even if the other
  // look set it.
  if (look.BackgroundSprite) _badge->SetSprite(look.BackgroundSprite);
  if (look.FontAsset) _badgeText->SetFont(*look.FontAsset);
  _badgeText->SetText(std::to_string(amount));
}

void CorePowerUpButtonView::Describe(Fields& f) {
  ButtonView::Describe(f);
  f("Badge", _badge)("BadgeText", _badgeText)("Price", _price)("PriceText", _priceText);
  f("FreeUsesLook", _freeUsesLook)("ProductLook", _productLook)("AddonIcon", _addonIcon);
}

}  // namespace tessary::puzzle
