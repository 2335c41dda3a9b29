// How the game shows players: whether profile photos and avatars are used, how long a downloaded
// photo counts as fresh, and what stands in while one is on its way.
#pragma once

#include <memory>

#include "framework/quenby/players/avatar_provider.h"
#include "platform/core/time/time_span.h"

namespace tessary::quenby {

class PlayersConfig final : public Asset {
 public:
  bool UseAvatars() const { return _useAvatars; }
  bool UseProfilePhotos() const { return _useProfilePhotos; }
  const Sprite& PlaceholderProfilePhoto() const { return _placeholderProfilePhoto; }
  TimeSpan PhotoCacheValidTime() const { return TimeSpan::FromMinutes(_photoCacheValidMinutes); }
  const IAvatarProvider* AvatarProvider() const { return _avatarProvider.get(); }

  void Describe(Fields& f) override;

 private:
  bool _useProfilePhotos = false;
  int _photoCacheValidMinutes = 20;
  Sprite _placeholderProfilePhoto;
  bool _useAvatars = false;
  std::shared_ptr<BaseAvatarProvider> _avatarProvider;
};

}  // namespace tessary::quenby
