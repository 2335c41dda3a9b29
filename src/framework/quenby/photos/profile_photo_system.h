// The profile photo as the photo screen sees it: the upload of the player's own photo and its
// progress, and, when profile photos are on, other players' photos as a property of their records.
#pragma once

#include <memory>

#include "framework/quenby/photos/profile_photo_downloader.h"
#include "framework/quenby/photos/profile_photo_uploader.h"

namespace tessary::quenby {

class IPlayerAugmentor;
class PlayersConfig;

class IProfilePhotoSystem {
 public:
  virtual ~IProfilePhotoSystem() = default;

  Event<Sprite> OnLocalPlayerPhotoChanged;
  Event<vantor::CorePlayerData> OnUpdateUserResponse;
  Event<> OnStateChanged;

  virtual const PhotoUploadState& UploadState() const = 0;
  virtual void BeginUploadingTexture(Bitmap texture) = 0;
};

class ProfilePhotoSystem final : public IProfilePhotoSystem, public Owner {
 public:
  ProfilePhotoSystem(vantor::IVantor& vantor, PlayersConfig* config,
                     IPlayerAugmentor& playerAugmentor);

  const PhotoUploadState& UploadState() const override { return _uploader->UploadState(); }
  void BeginUploadingTexture(Bitmap texture) override {
    _uploader->StartUpload(std::move(texture));
  }

  IProfilePhotoDownloader& Downloader() { return *_downloader; }

 private:
  std::unique_ptr<IProfilePhotoUploader> _uploader;
  std::unique_ptr<IProfilePhotoDownloader> _downloader;
};

}  // namespace tessary::quenby
