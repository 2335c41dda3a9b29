// The catalogue of the pictures that players and bots wear.
#pragma once

#include <vector>

#include "framework/quenby/players/avatar_provider.h"

namespace tessary {

struct AvatarIdData {
  // A negative one is not offered to the player.
  int Id = 0;
  Sprite Image;

  void Describe(Fields& f) { f("Id", Id)("Image", Image); }
};

class AvatarConfig final : public quenby::BaseAvatarProvider {
 public:
  // The first one, for an unknown id.
  const AvatarIdData& GetAvatarData(int id) const;
  Sprite GetAvatar(int avatarId) const override { return GetAvatarData(avatarId).Image; }
  const std::vector<AvatarIdData>& GetAvatars() const { return _avatars; }
  std::vector<int> GetAvailableAvatarIds() const override;
  void Describe(Fields& f) override { f("Avatars", _avatars); }

 private:
  void OnLoaded() override { RebuildDictionary(); }
  // An id that is taken moves to the smallest one that is not.
  void RebuildDictionary();

  std::vector<AvatarIdData> _avatars;
};

}  // namespace tessary
