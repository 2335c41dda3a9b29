// A power-up's button, with a badge for the uses that are left, or else the price of the next.
#pragma once

#include "platform/engine/draw/image.h"
#include "puzzle/view/footer/button_view.h"
#include "puzzle/view/power_ups/core_power_up_button_model.h"

namespace tessary::puzzle {

class CorePowerUpButtonView : public ButtonView {
 public:
  void Init(const CorePowerUpButtonModel& model);
  // Shows which add-on the power-up acts on; no picture hides it.
  void UpdateAddonIcon(const Sprite& sprite);

  void Describe(Fields& f) override;

 private:
  void UpdateView() override;
  void ShowBadge(std::int64_t amount, const VisualComponents& look);

  Handle<Image> _badge;
  Handle<Text> _badgeText;
  Handle<SceneObject> _price;
  Handle<Text> _priceText;
  // The badge's picture and font while it counts free uses, and while it counts the inventory.
  VisualComponents _freeUsesLook;
  VisualComponents _productLook;
  Handle<Image> _addonIcon;
  Handle<const CorePowerUpButtonModel> _powerUp;
};

// The footer's own two, which the scope tells apart by their types.
class HintPowerUpButtonView final : public CorePowerUpButtonView {};
class SwapPowerUpButtonView final : public CorePowerUpButtonView {};

}  // namespace tessary::puzzle
