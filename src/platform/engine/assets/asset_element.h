// An XML file as a plain tree in which everything remembers its line.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/asset_error.h"

namespace tessary {

// Runs `step`, and gives whatever it throws this place and subject.
template <class Step>
void Blame(SourceLine where, std::string_view subject, Step step) {
  try {
    step();
  } catch (const std::exception& failure) {
    throw AssetError(where, fmt::format("{}: {}", subject, failure.what()));
  }
}

struct AssetAttribute {
  std::string Name;
  std::string Value;
  SourceLine Where;

  template <class Step>
  void Blame(Step step) const {
    tessary::Blame(Where, Name, step);
  }
};

struct AssetElement {
  std::string Tag;
  std::vector<AssetAttribute> Attributes;
  std::vector<AssetElement> Children;
  std::string Text;
  SourceLine Where;

  // `fileName` must outlive the tree.
  static AssetElement FromXml(std::string xml, std::string_view fileName);

  const AssetAttribute* Find(std::string_view name) const;
  const AssetAttribute& Require(std::string_view name) const;
};

}  // namespace tessary
