/*
 * Maps avatar ids to pictures through groups, where a picture's index is the id minus the group's
 * FirstId.
 */
#include "framework/quenby/players/avatar_provider.h"

namespace tessary::quenby {

void AvatarGroup::Describe(Fields& f) {
  f("GroupName", GroupName)("FirstId", FirstId)("LastId", LastId)("Sprites", Sprites);
}

void GroupedAvatarProvider::Describe(Fields& f) {
  f("DefaultAvatar", _defaultAvatar)("Avatars", _avatars);
}

Sprite GroupedAvatarProvider::GetAvatar(int avatarId) const {
  if (avatarId == 0) return _defaultAvatar;
  for (const AvatarGroup& group : _avatars) {
    if (avatarId < group.FirstId || avatarId > group.LastId) continue;
    const auto index = static_cast<std::size_t>(avatarId - group.FirstId);
    // With FirstId 10, id 12 gives index 2. If the group holds only two sprites, the search goes
    // on and may end at the default.
    if (index < group.Sprites.size()) return group.Sprites[index];
  }
  return _defaultAvatar;
}

std::vector<int> GroupedAvatarProvider::GetAvailableAvatarIds() const {
  std::vector<int> ids{0};
  for (const AvatarGroup& group : _avatars) {
    for (std::size_t i = 0; i < group.Sprites.size(); ++i) {
      // Empty slots are left out but still use up a number.
      if (group.Sprites[i]) ids.push_back(group.FirstId + static_cast<int>(i));
    }
  }
  return ids;
}

}  // namespace tessary::quenby
