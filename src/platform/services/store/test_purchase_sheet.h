// The sheet on which the desktop store asks the player, over everything else.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/services/store/desktop_app_store.h"

namespace tessary {

class Button;
class Text;

class TestPurchaseSheetView final : public Component {
 public:
  // Whether the player buys.
  Task<bool> Ask(StoreProduct product);

  void Describe(Fields& f) override;

 private:
  Handle<SceneObject> _panel;
  Handle<Text> _product, _price;
  Handle<Button> _buy, _cancel;
};

class TestPurchaseSheet final : public IPurchaseSheet, public Owner {
 public:
  Task<bool> Ask(StoreProduct product) override;
};

}  // namespace tessary
