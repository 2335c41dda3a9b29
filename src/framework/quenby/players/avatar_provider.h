// Avatar pictures by id.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/draw/sprite.h"

namespace tessary::quenby {

class IAvatarProvider {
 public:
  virtual ~IAvatarProvider() = default;
  virtual Sprite GetAvatar(int avatarId) const = 0;
  virtual std::vector<int> GetAvailableAvatarIds() const = 0;
};

class BaseAvatarProvider : public Asset, public IAvatarProvider {};

// A run of ids, one picture each; a slot may be empty.
struct AvatarGroup {
  std::string GroupName;
  int FirstId = 0;
  int LastId = 0;
  std::vector<Sprite> Sprites;

  void Describe(Fields& f);
};

// Avatars in numbered groups. Id 0, and any id that no group has, is the default picture.
class GroupedAvatarProvider final : public BaseAvatarProvider {
 public:
  Sprite GetAvatar(int avatarId) const override;
  // 0, then the ids of each group's pictures in order.
  std::vector<int> GetAvailableAvatarIds() const override;

  void Describe(Fields& f) override;

 private:
  Sprite _defaultAvatar;
  std::vector<AvatarGroup> _avatars;
};

}  // namespace tessary::quenby
