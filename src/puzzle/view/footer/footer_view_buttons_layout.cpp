#include "puzzle/view/footer/footer_view_buttons_layout.h"

namespace tessary::puzzle {

void FooterViewButtonsLayout::SetAlternativeLayout() {
  for (const auto& [button, placement] : _buttonPlacements) {
    // The button keeps its anchored position, which says whether it is slid in or out.
    button->SetParent(&*placement);
    button->GetTransform().SetSize(placement->GetTransform().Size());
  }
  for (const auto& object : _objectsToEnable) object->SetActive(true);
  for (const auto& object : _objectsToDisable) object->SetActive(false);
}

void FooterViewButtonsLayout::Describe(Fields& f) {
  f("ButtonPlacements", _buttonPlacements);
  f("ObjectsToEnable", _objectsToEnable)("ObjectsToDisable", _objectsToDisable);
}

}  // namespace tessary::puzzle
