// Tells the group above how much room this object wants, in place of the object's own size.
#pragma once

#include <optional>

#include "platform/engine/ui/layout/layout.h"

namespace tessary {

class LayoutElement final : public Component {
 public:
  struct Wish {
    std::optional<float> Min;
    std::optional<float> Preferred;
    std::optional<float> Flexible;  // Its share of the spare room, against those of its siblings.

    bool operator==(const Wish&) const = default;
  };

  const Wish& Along(Orientation axis) const { return _wishes[Index(axis)]; }
  void Set(Orientation axis, const Wish& wish);

  // An ignored object stays where its own anchors put it, as a group's background does.
  bool IgnoresLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore);

  void Describe(Fields& f) override;
  void OnFieldsChanged() override { Layout::MarkDirty(Object()); }

 private:
  void OnEnable() override { OnFieldsChanged(); }
  void OnDisable() override { OnFieldsChanged(); }

  Wish _wishes[2];
  bool _ignoreLayout = false;
};

}  // namespace tessary
