/*
 * Chooses a player's picture from the named extra values, profile photo before avatar.
 */
#include "framework/quenby/players/player.h"

namespace tessary::quenby {

Sprite Player::ProfileImage() const {
  for (const std::string_view key : {ProfilePhotoKey, PlayerAvatarKey}) {
    const auto found = AugmentedProperties->find(key);
    if (found == AugmentedProperties->end() || !found->second.has_value()) continue;
    const Sprite* picture = std::any_cast<Sprite>(&found->second);
    // A value of another type ends the search with an empty sprite.
    return picture ? *picture : Sprite();
  }
  return {};
}

}  // namespace tessary::quenby
