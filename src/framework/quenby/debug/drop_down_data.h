// The value of a debug option that offers a choice among a few texts, such as the language. The
// console shows it with a control of its own.
#pragma once

#include <string>
#include <vector>

#include "platform/core/data/fields.h"
#include "platform/core/events/event.h"

namespace tessary::quenby {

class DropDownData {
 public:
  DropDownData() = default;
  DropDownData(int selectedOption, std::vector<std::string> dropDownOptions)
      : DropDownOptions(std::move(dropDownOptions)), _selectedOption(selectedOption) {}
  // Takes the other's options and choice; its listeners stay its own.
  DropDownData& operator=(const DropDownData& other) {
    DropDownOptions = other.DropDownOptions;
    _selectedOption = other._selectedOption;
    return *this;
  }

  // With the index of the newly chosen option.
  Event<int> OnOptionSelected;
  std::vector<std::string> DropDownOptions;

  int SelectedOption() const { return _selectedOption; }
  // Choosing what is chosen already does nothing.
  void SetSelectedOption(int option) {
    if (option == _selectedOption) return;
    _selectedOption = option;
    OnOptionSelected.Raise(option);
  }

  void Describe(Fields& f) {
    f("DropDownOptions", DropDownOptions);
    f.Property(
        "SelectedOption", [this] { return _selectedOption; },
        [this](int option) { SetSelectedOption(option); });
  }

 private:
  int _selectedOption = -1;
};

}  // namespace tessary::quenby
