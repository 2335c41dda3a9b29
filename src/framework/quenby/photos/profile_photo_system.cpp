/*
 * Joins an uploader and a downloader that do not know each other, and passes the uploader's events
 * on as its own. All the wiring is done in the constructor, and the config decides whether
 * players' photos are offered as a property.
 */
#include "framework/quenby/photos/profile_photo_system.h"

#include "framework/quenby/players/player_augmentor.h"
#include "framework/quenby/players/players_config.h"

namespace tessary::quenby {
namespace {

constexpr TimeSpan kDefaultPhotoCacheValidTime =
    TimeSpan::FromTicks(20 * TimeSpan::kTicksPerMinute);

}  // namespace

// A null config is allowed: photos then stay fresh for 20 minutes and the placeholder is an empty
// sprite.
ProfilePhotoSystem::ProfilePhotoSystem(vantor::IVantor& vantor, PlayersConfig* config,
                                       IPlayerAugmentor& playerAugmentor)
    : _uploader(std::make_unique<ProfilePhotoUploader>(vantor)),
      _downloader(std::make_unique<ProfilePhotoDownloader>(
          config ? config->PhotoCacheValidTime() : kDefaultPhotoCacheValidTime,
          config ? config->PlaceholderProfilePhoto() : Sprite())) {
  _uploader->OnUploadComplete.Subscribe(*this,
                                        [this](const std::string& fileName, const Sprite& photo) {
                                          // Storing the finished upload under its file name lets a
                                          // later request for an address ending in that name find
                                          // it without a download.
                                          _downloader->OverwriteFileCache(fileName, photo);
                                        });
  _uploader->OnPhotoChanged.Subscribe(
      *this, [this](const Sprite& photo) { OnLocalPlayerPhotoChanged.Raise(photo); });
  _uploader->OnUpdateUserResponse.Subscribe(
      *this, [this](const vantor::CorePlayerData& record) { OnUpdateUserResponse.Raise(record); });
  _uploader->OnStateChanged.Subscribe(*this, [this] { OnStateChanged.Raise(); });
  // The registered handler refers to _downloader, so this system must live for as long as the
  // augmentor uses it.
  if (config && config->UseProfilePhotos()) {
    playerAugmentor.RegisterPlayerPropertyHandler(
        PlayerPropertyType::Default, _downloader->GetDefaultPlayerProfileImageHandler());
  }
}

}  // namespace tessary::quenby
