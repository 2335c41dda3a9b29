// The pictures of gift boxes and suitcases, for each of their four grades.
#pragma once

#include <algorithm>
#include <vector>

#include "app/shell/records/giftbox_type.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

struct CustomizableGiftboxData {
  tessary::GiftboxType GiftboxType{};
  Sprite BoxBottom;
  Sprite BoxTop;

  void Describe(Fields& f) {
    f("GiftboxType", GiftboxType)("BoxBottom", BoxBottom)("BoxTop", BoxTop);
  }
};

struct CustomizableSuitcaseData : CustomizableGiftboxData {
  Sprite BoxTopOpen;
  Sprite Tag;

  void Describe(Fields& f) {
    CustomizableGiftboxData::Describe(f);
    f("BoxTopOpen", BoxTopOpen)("Tag", Tag);
  }
};

// At most one look for each type: a later duplicate takes the first free type, or is dropped.
template <class Look>
class BoxLooks : public Asset {
 public:
  // Null if there is none.
  const Look* GetCustomizableGiftboxData(GiftboxType type) const {
    const auto found = std::ranges::find(_looks, type, &Look::GiftboxType);
    return found == _looks.end() ? nullptr : &*found;
  }

  void Describe(Fields& f) override { f("Looks", _looks); }

 private:
  void OnLoaded() override {
    const auto& types = kEnumValues<GiftboxType>;
    for (auto i = std::ssize(_looks) - 1; i >= 0; --i) {
      if (GetCustomizableGiftboxData(_looks[i].GiftboxType) == &_looks[i]) continue;
      const auto free = std::ranges::find_if(
          types, [this](GiftboxType type) { return !GetCustomizableGiftboxData(type); });
      if (free == types.end()) {
        _looks.erase(_looks.begin() + i);
      } else {
        _looks[i].GiftboxType = *free;
      }
    }
  }

  std::vector<Look> _looks;
};

class CustomizableGiftboxReferences final : public BoxLooks<CustomizableGiftboxData> {};
class CustomizableSuitcaseReferences final : public BoxLooks<CustomizableSuitcaseData> {};

}  // namespace tessary
