// Reward boxes whose look follows their grade. The templates GiftBox and Suitcase are 480 square,
// as the popup shows them; a screen that wants them smaller sets their Scale.
#pragma once

#include <memory>

#include "app/ui/rewards/box_looks.h"
#include "app/ui/rewards/giftbox.h"

namespace tessary {

class CustomizableBox : public Giftbox {
 public:
  using Giftbox::Setup;
  void Setup(device::AudioCenterController& audio, GiftboxType type);
  // A type without a look leaves the pictures as they are, with a warning. A suitcase that has the
  // type already keeps its pictures.
  void SetType(GiftboxType type);

  void Describe(Fields& f) override;

 protected:
  // False if the type has no look.
  virtual bool UpdateVisuals(GiftboxType type) = 0;
  virtual bool RedrawsSameType() const { return true; }

 private:
  void Awake() final;
  void ApplyType(GiftboxType type);

  GiftboxType _giftboxType = GiftboxType::Common;
};

class CustomizableGiftbox final : public CustomizableBox {
 public:
  void Describe(Fields& f) override;

 private:
  bool UpdateVisuals(GiftboxType type) override;

  Handle<Image> _lidImage;
  Handle<Image> _boxImage;
  std::shared_ptr<CustomizableGiftboxReferences> _references;
};

class CustomizableSuitcase : public CustomizableBox {
 public:
  void Describe(Fields& f) override;

 private:
  bool UpdateVisuals(GiftboxType type) final;
  bool RedrawsSameType() const final { return false; }

  Handle<Image> _bottomImage;
  Handle<Image> _topImage;
  Handle<Image> _topOpenImage;
  Handle<Image> _tagImage;
  std::shared_ptr<CustomizableSuitcaseReferences> _references;
};

}  // namespace tessary
