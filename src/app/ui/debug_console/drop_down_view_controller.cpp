/*
 * Shows a DropDownData as a list of buttons and writes a clicked index back to it. Each update
 * destroys the old buttons and builds new ones from the data, so the mark follows what the data
 * holds, not what was clicked. The data is held by plain pointer and must live as long as the
 * control uses it.
 */
#include "app/ui/debug_console/drop_down_view_controller.h"

#include "framework/quenby/debug/drop_down_data.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary {

void DropDownViewController::Describe(Fields& f) {
  Component::Describe(f);
  f("Title", Title)("Dropdown", Dropdown);
}

void DropDownViewController::OnBind(const std::string& propertyName) {
  Title->SetText(propertyName);
}

void DropDownViewController::OnValueUpdated(quenby::DropDownData* newValue) {
  // Null means draw again from the data already held, which is how OnValueChanged moves the mark
  // after a click.
  if (newValue) _dropdownData = newValue;
  Dropdown->DestroyChildren();
  if (!_dropdownData) return;
  const auto& options = _dropdownData->DropDownOptions;
  for (std::size_t index = 0; index < options.size(); ++index) {
    const bool chosen = static_cast<int>(index) == _dropdownData->SelectedOption();
    SceneObject& choice =
        AssetCatalog::Current().Instantiate(chosen ? "DebugChosen" : "DebugChoice", &*Dropdown);
    choice.SetName(options[index]);
    choice.FindDescendant("Label")->RequireComponent<Text>().SetText(options[index]);
    choice.FindDescendant("Button")->RequireComponent<Button>().Clicked.Subscribe(
        *this, [this, index] { OnValueChanged(static_cast<int>(index)); });
  }
}

void DropDownViewController::OnValueChanged(int index) {
  if (!_dropdownData || index == _dropdownData->SelectedOption()) return;
  _dropdownData->SetSelectedOption(index);
  OnValueUpdated(nullptr);
}

}  // namespace tessary
