// Avatar pictures by id.
#pragma once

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

}  // namespace tessary::quenby
