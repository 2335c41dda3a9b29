// Every user that the domain systems show, handed around as one record: the backend's core data
// joined with the named extra values that features add, such as the profile photo.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/services/user/core_player_data.h"
#include "platform/engine/draw/sprite.h"

namespace tessary::quenby {

// Property name to value. A name present with an empty value is a value of none.
using PlayerProperties = std::map<std::string, std::any, std::less<>>;
using PlayerPropertiesPtr = std::shared_ptr<PlayerProperties>;

class Player {
 public:
  static constexpr std::string_view PlayerAvatarKey = "PlayerAvatar";
  static constexpr std::string_view ProfilePhotoKey = "ProfilePhoto";

  // The photo, else the avatar, as long as the value found is a picture.
  Sprite ProfileImage() const;
  // The value under `name`, if it is there and of that type.
  template <class T>
  std::optional<T> Property(std::string_view name) const {
    const auto found = AugmentedProperties->find(name);
    if (found == AugmentedProperties->end()) return std::nullopt;
    const T* value = std::any_cast<T>(&found->second);
    return value ? std::optional<T>(*value) : std::nullopt;
  }

  // Players are the same player when their ids are.
  bool operator==(const Player& other) const { return UserId == other.UserId; }

  std::int64_t UserId = 0;
  std::string Username;
  std::string DisplayName;
  std::string DisplayTag;
  bool IsCurrentPlayer = false;
  bool IsUnknown = false;
  std::optional<vantor::CorePlayerData> CorePlayer;
  // Shared with the augmentor's answer that the record was built from.
  PlayerPropertiesPtr AugmentedProperties = std::make_shared<PlayerProperties>();
};

}  // namespace tessary::quenby

template <>
struct std::hash<tessary::quenby::Player> {
  std::size_t operator()(const tessary::quenby::Player& player) const noexcept {
    return std::hash<std::int64_t>()(player.UserId);
  }
};
