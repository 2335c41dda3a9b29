/*
 * Resolves avatar ids to pictures. GetAvatarData's fallback reads the first entry, so
 * RebuildDictionary must already have rejected an empty list.
 */
#include "app/shell/opponents/avatar_config.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace tessary {

const AvatarIdData& AvatarConfig::GetAvatarData(int id) const {
  const auto found = std::ranges::find(_avatars, id, &AvatarIdData::Id);
  return found == _avatars.end() ? _avatars.at(0) : *found;
}

std::vector<int> AvatarConfig::GetAvailableAvatarIds() const {
  std::vector<int> ids;
  for (const AvatarIdData& avatar : _avatars) ids.push_back(avatar.Id);
  return ids;
}

void AvatarConfig::RebuildDictionary() {
  if (_avatars.empty()) throw std::invalid_argument("There has to be an avatar to fall back on");
  std::set<int> taken;
  for (AvatarIdData& avatar : _avatars) {
    // The earlier entry keeps its id: 5, 5, 0 becomes 5, 0, 1.
    for (int free = 0; !taken.insert(avatar.Id).second; ++free) avatar.Id = free;
  }
}

}  // namespace tessary
