// An XML file as a plain tree in which everything remembers its line.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/asset_error.h"

namespace tessary {

struct AssetAttribute {
  std::string Name;
  std::string Value;
  SourceLine Where;

  // Runs `step`, and gives whatever it throws this attribute's file, line and name.
  template <class Step>
  void Blame(Step step) const {
    try {
      step();
    } catch (const std::exception& failure) {
      throw AssetError(Where, fmt::format("{}: {}", Name, failure.what()));
    }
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
