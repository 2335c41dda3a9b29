// The localisation system's debug page: a choice of the language.
#pragma once

#include "framework/quenby/debug/debug_system.h"
#include "framework/quenby/debug/drop_down_data.h"

namespace tessary::quenby {

class ILocalisationSystem;

class LocalisationDebugOptions final : public IDebugOptions, public Owner {
 public:
  static constexpr std::string_view kCategory = "[Quenby] Localisation";

  explicit LocalisationDebugOptions(ILocalisationSystem& localisationSystem);

  void DescribeOptions(Fields& f) override { f("CurrentLanguage", CurrentLanguage); }
  std::string Category() const override { return std::string(kCategory); }

  // An index outside the list, -1 included, changes nothing.
  void OnLanguageDropDownSelection(int index);

  DropDownData CurrentLanguage;

 private:
  // Must outlive the page, as each selection calls it.
  ILocalisationSystem& _localisationSystem;
  // Filled once at construction; the indices of CurrentLanguage refer to this order, so the two
  // must be changed together.
  std::vector<std::string> _languages;
};

}  // namespace tessary::quenby
