// One opponent that the player can meet. The record is shared by all who hold it; saved games keep
// only its id.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/draw/sprite.h"

namespace tessary {

struct BotPlayTimeProfile;

struct OpponentData {
  std::string Id;
  std::string Name;
  Sprite AvatarSprite;
  std::shared_ptr<const BotPlayTimeProfile> PlayTimeProfile;
  // Empty when the opponent is offered in every locale.
  std::vector<std::string> SpecificLocales;

  bool IsId(std::string_view id) const { return Id == id; }
  bool HasLocale(std::string_view locale) const {
    return SpecificLocales.empty() ||
           std::ranges::find(SpecificLocales, locale) != SpecificLocales.end();
  }
};

}  // namespace tessary
