// A card for one product: its picture, its first currency, its price and its badge. The template
// ProductCard is one in the game's look.
#pragma once

#include "app/ui/common/ui_button.h"
#include "app/ui/resources/product_views.h"

namespace tessary::menu {

class ProductView final : public Component {
 public:
  // Throws std::invalid_argument for a product without a price or a picture.
  void Setup(const economy::ProductPtr& product);
  const Event<>& OnPurchaseClicked() const { return _purchaseButton->Clicked; }

  void Describe(Fields& f) override;

 private:
  void OnDestroy() override { _price.EndLifetime(); }

  Handle<UIButton> _purchaseButton;
  Handle<Image> _purchaseIcon;
  Handle<Text> _purchaseText;
  Handle<Image> _productImage;
  Handle<Image> _contentImage;
  Handle<Text> _contentCountText;
  Handle<SceneObject> _badge;
  Handle<Text> _badgeText;
  PriceLabel _price;
};

}  // namespace tessary::menu
