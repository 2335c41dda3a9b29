// The debug console's control for a choice among a few texts (a DropDownData): its title, and a
// button for each option with the chosen one marked.
#pragma once

#include <string>

#include "platform/engine/scene/component.h"

namespace tessary {

class Text;
namespace quenby {
class DropDownData;
}

class DropDownViewController final : public Component {
 public:
  // Whether this control shows a value of that type.
  template <class T>
  static bool CanBind(bool /*isReadOnly*/) {
    return std::is_same_v<T, quenby::DropDownData>;
  }

  void Describe(Fields& f) override;

  void OnBind(const std::string& propertyName);
  // Shows the data's options and marks its choice, telling nobody.
  void OnValueUpdated(quenby::DropDownData* newValue);
  // A choice of the player's: passed on when it differs from the data's.
  void OnValueChanged(int index);

 private:
  Handle<Text> Title;
  Handle<SceneObject> Dropdown;
  quenby::DropDownData* _dropdownData = nullptr;
};

}  // namespace tessary
