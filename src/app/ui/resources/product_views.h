// What a product holds and what it costs. See the templates ProductContent and PriceTag.
#pragma once

#include <string>
#include <vector>

#include "app/shell/currencies/amount_pairs.h"
#include "app/ui/resources/resource_view.h"
#include "platform/core/async/cancellation.h"

namespace tessary {

// A product that holds more than its currencies, such as minutes of unlimited supply.
class IBundleProduct {
 public:
  virtual ~IBundleProduct() = default;
  virtual std::vector<ResourceAmountPair> BundleContent() const = 0;
};

// One line for each currency that the product holds.
class ProductContentView final : public Component {
 public:
  void Setup(const economy::IProduct& product, bool includeValuePrefix);
  void Dispose() { Object().Destroy(); }

  void Describe(Fields& f) override { f("ResourceView", _resourceView); }

 private:
  Handle<ResourceView> _resourceView;  // The first line, and the model of the others.
  std::vector<Handle<ResourceView>> _resourceViews;
};

// Writes a price: an amount with its currency's icon, or the store's own text once that is known.
class PriceLabel final : public Owner {
 public:
  struct Parts {
    Handle<Text> PriceText;
    Handle<Image> Icon;
    Handle<SceneObject> IconHolder;  // Hidden where there is no icon.
    std::string LoadingTerm;
  };

  // Throws std::invalid_argument for a product of neither kind.
  void Show(const economy::ProductPtr& product, const Parts& parts);

 private:
  Task<> ShowStorePrice(economy::ProductPtr product, Parts parts, CancellationToken token);

  CancellationSource _poll;
};

class ProductPriceView final : public Component {
 public:
  void Setup(const economy::ProductPtr& product);
  void Dispose() { Object().Destroy(); }

  void Describe(Fields& f) override { f("IconImage", _iconImage)("PriceText", _priceText); }

 private:
  void OnDestroy() override { _label.EndLifetime(); }

  Handle<Image> _iconImage;
  Handle<Text> _priceText;
  PriceLabel _label;
};

}  // namespace tessary
