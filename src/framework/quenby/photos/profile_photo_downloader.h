// Other players' uploaded photos: fetched over HTTP, kept in memory and as files of a cache folder,
// and handed out at once, as a placeholder or a stale copy until the photo itself has come.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/system/file_system.h"
#include "framework/quenby/players/player_property_handler.h"
#include "platform/core/lifetime/owner.h"
#include "platform/core/time/date_time.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {
class IHttpClient;
}  // namespace tessary

namespace tessary::quenby {

class IProfilePhotoDownloader {
 public:
  virtual ~IProfilePhotoDownloader() = default;

  // The "ProfilePhoto" property over this downloader.
  virtual std::shared_ptr<IPlayerPropertyHandler> GetDefaultPlayerProfileImageHandler() = 0;
  // None for an empty address; otherwise what is at hand now and the promise of the photo.
  virtual CachedResultValue<Sprite> GetImage(const std::string& url, const Sprite& placeholder,
                                             FetchPolicy fetchPolicy) = 0;
  // A photo that this device made, stored as if it had been downloaded from `url`.
  virtual void OverwriteFileCache(const std::string& url, const Sprite& sprite) = 0;
};

class ProfilePhotoDownloader final : public IProfilePhotoDownloader, public Owner {
 public:
  // How long a fetch failure keeps a photo from being fetched again.
  static constexpr TimeSpan kFailureTimeout = TimeSpan::FromTicks(10 * TimeSpan::kTicksPerMinute);

  struct CacheValue {
    DateTime CachedAt;
    tessary::Sprite Sprite;
  };

  // Loads the cache folder, whose files keep their time of writing.
  ProfilePhotoDownloader(TimeSpan cacheTimeout, Sprite placeholderSprite,
                         std::filesystem::path cacheFolder = CacheFolder());
  // Reads no folder and has no placeholder of its own.
  ProfilePhotoDownloader(TimeSpan cacheTimeout, IFileSystem& testFilesystem,
                         std::filesystem::path cacheFolder);

  std::shared_ptr<IPlayerPropertyHandler> GetDefaultPlayerProfileImageHandler() override;
  CachedResultValue<Sprite> GetImage(const std::string& url, const Sprite& placeholder,
                                     FetchPolicy fetchPolicy) override;
  void OverwriteFileCache(const std::string& url, const Sprite& sprite) override;

  // The text after the last "/"; none when that is empty or could name a place outside the folder.
  static std::optional<std::string> CacheKey(std::string_view url);
  static std::filesystem::path CacheFolder();

 private:
  void LoadFilesToMemoryCache();
  // Ends with `shown` when no picture comes.
  Task<Sprite> EnqueueFetch(std::string key, std::string url, Sprite shown);
  void SaveToFile(const std::string& key, std::string_view bytes);
  void ClearOldCacheFiles(const std::string& key);

  TimeSpan _cachedDuration;
  FileSystem _deviceFilesystem;
  IFileSystem& _filesystem;
  std::filesystem::path _cacheFolder;
  std::map<std::string, CacheValue, std::less<>> _memoryCache;
  std::map<std::string, CacheValue, std::less<>> _failures;
  Sprite _placeholderSprite;
};

// The "ProfilePhoto" property: a player's uploaded photo, or none for a player who shows an avatar.
class PlayerProfileImageHandler final : public IPlayerPropertyHandler, public Owner {
 public:
  static constexpr int ServerReservedAvatarId = 1;

  PlayerProfileImageHandler(IProfilePhotoDownloader& downloader, Sprite placeholder)
      : _profilePhotoDownloader(downloader), _placeholder(std::move(placeholder)) {}

  bool ShouldAlwaysRefresh() const override { return false; }
  const std::string& Name() const override { return _name; }
  CachedResultValue<PropertyValues> LoadProperty(const std::vector<vantor::CorePlayerData>& players,
                                                 FetchPolicy fetchPolicy) override;

 private:
  CachedResultValue<std::any> LoadOne(const vantor::CorePlayerData& player,
                                      FetchPolicy fetchPolicy);
  Task<PropertyValues> All(std::vector<Task<std::any>> values);

  IProfilePhotoDownloader& _profilePhotoDownloader;
  Sprite _placeholder;
  std::string _name = "ProfilePhoto";
};

}  // namespace tessary::quenby
