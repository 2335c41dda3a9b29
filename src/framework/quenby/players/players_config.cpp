/*
 * Binds each private setting to the name under which it is described; the accessors read the same
 * members.
 */
#include "framework/quenby/players/players_config.h"

namespace tessary::quenby {

void PlayersConfig::Describe(Fields& f) {
  f("UseProfilePhotos", _useProfilePhotos)("PhotoCacheValidMinutes", _photoCacheValidMinutes);
  f("PlaceholderProfilePhoto", _placeholderProfilePhoto)("UseAvatars", _useAvatars);
  f("AvatarProvider", _avatarProvider);
}

}  // namespace tessary::quenby
