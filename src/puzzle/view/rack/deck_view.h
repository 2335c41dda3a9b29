// The rack in the scene: a row of slots, one unit each.
#pragma once

#include <vector>

#include "puzzle/view/common/size.h"
#include "puzzle/view/drag/reorderable_horizontal_drop_target.h"

namespace tessary::puzzle {

class DeckView final : public Component {
 public:
  void Setup(glm::ivec2 size) {
    for (const Handle<ISize>& component : _deckComponents) component->SetSize(size);
  }
  ReorderableHorizontalDropTarget& DropTarget() const { return *_dropTarget; }

  void Describe(Fields& f) override {
    f("DropTarget", _dropTarget)("DeckComponents", _deckComponents);
  }

 private:
  Handle<ReorderableHorizontalDropTarget> _dropTarget;
  std::vector<Handle<ISize>> _deckComponents;
};

}  // namespace tessary::puzzle
