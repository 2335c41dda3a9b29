/*
 * Answers photo requests from a map in memory and fetches over HTTP when the entry is missing, too
 * old or deliberately bypassed. Memory, failures and files all use the key that CacheKey cuts from
 * the address, so addresses with the same last part share one photo. A successful fetch or an
 * overwrite fills memory and then replaces the key's file, while a failed fetch is noted in
 * _failures and holds back the next one. The property handler at the end puts this to use for
 * lists of players, one value for each.
 */
#include "framework/quenby/photos/profile_photo_downloader.h"

#include <fmt/format.h>

#include "foundation/logging/cdebug.h"
#include "framework/quenby/photos/photo_utils.h"
#include "platform/core/files/app_directories.h"
#include "platform/core/net/http_client.h"
#include "platform/core/text/numbers.h"
#include "platform/core/text/unicode.h"
#include "platform/core/time/clock.h"

namespace tessary::quenby {
namespace {

// A cache file is named by the local time of its writing, in ticks, a dot, and its key.
struct CacheFileName {
  std::int64_t Ticks = 0;
  std::string Key;
};

std::optional<CacheFileName> ParseFileName(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  // The first dot ends the time, so the key may hold dots itself: "500.42.jpg" gives ticks 500 and
  // key "42.jpg".
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) return std::nullopt;
  const auto ticks = TryParseNumber<std::int64_t>(std::string_view(name).substr(0, dot));
  if (!ticks) return std::nullopt;
  return CacheFileName{*ticks, name.substr(dot + 1)};
}

bool IsJpegName(const std::filesystem::path& file) {
  return ToLower(file.filename().string()).ends_with(".jpg");
}

}  // namespace

ProfilePhotoDownloader::ProfilePhotoDownloader(TimeSpan cacheTimeout, Sprite placeholderSprite,
                                               std::filesystem::path cacheFolder)
    : _cachedDuration(cacheTimeout),
      _filesystem(_deviceFilesystem),
      _cacheFolder(std::move(cacheFolder)) {
  // Runs in the body because it needs _filesystem and _cacheFolder to be set already.
  LoadFilesToMemoryCache();
  _placeholderSprite = std::move(placeholderSprite);
}

ProfilePhotoDownloader::ProfilePhotoDownloader(TimeSpan cacheTimeout, IFileSystem& testFilesystem,
                                               std::filesystem::path cacheFolder)
    : _cachedDuration(cacheTimeout),
      _filesystem(testFilesystem),
      _cacheFolder(std::move(cacheFolder)) {}

std::filesystem::path ProfilePhotoDownloader::CacheFolder() {
  return AppDirectories::Data() / "PlayerProfilePhotos";
}

std::optional<std::string> ProfilePhotoDownloader::CacheKey(std::string_view url) {
  const std::size_t slash = url.rfind('/');
  const std::string_view key = slash == std::string_view::npos ? url : url.substr(slash + 1);
  // The length of 2 is given so that the zero character is searched for as well; without it the
  // view would end at the backslash. "photos/42.jpg" gives "42.jpg", while "photos/" gives none.
  if (key.empty() || key.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
    return std::nullopt;
  return std::string(key);
}

void ProfilePhotoDownloader::LoadFilesToMemoryCache() {
  try {
    if (!_filesystem.DirectoryExists(_cacheFolder)) return;
  } catch (const std::exception& failure) {
    return CDebug::LogError(failure.what());
  }
  for (const std::filesystem::path& file : _filesystem.GetFiles(_cacheFolder)) {
    if (!IsJpegName(file)) continue;
    // The try sits inside the loop, so one unreadable or badly named file is logged and the others
    // still load.
    try {
      const std::optional<CacheFileName> name = ParseFileName(file);
      if (!name) throw std::invalid_argument("the name does not begin with a time");
      const Bytes bytes = _filesystem.ReadAllBytesFromFile(file);
      if (const std::optional<Bitmap> texture = Bitmap::Decode(AsText(bytes))) {
        // The age comes from the file's name, not from the time of loading, so a restart does not
        // make an old photo fresh. If two files share a key, the one listed later wins.
        _memoryCache.insert_or_assign(
            name->Key, CacheValue{DateTime::FromTicks(name->Ticks, DateTimeKind::Local),
                                  PhotoUtils::ConvertToSprite(*texture)});
      }
    } catch (const std::exception& failure) {
      CDebug::LogError(fmt::format("Failed to load Profile Photo from cache! ({}) ({})",
                                   file.string(), failure.what()));
    }
  }
}

std::shared_ptr<IPlayerPropertyHandler>
ProfilePhotoDownloader::GetDefaultPlayerProfileImageHandler() {
  // The handler keeps a reference to this downloader, which must therefore outlive it.
  return std::make_shared<PlayerProfileImageHandler>(*this, _placeholderSprite);
}

CachedResultValue<Sprite> ProfilePhotoDownloader::GetImage(const std::string& url,
                                                           const Sprite& placeholder,
                                                           FetchPolicy fetchPolicy) {
  if (url.empty()) return CachedResultValue(Sprite());
  // An address whose key could not name a file is treated as one whose fetch failed.
  const std::optional<std::string> key = CacheKey(url);
  if (!key) return CachedResultValue(placeholder);
  const auto inMemory = _memoryCache.find(*key);

  // Age is not checked here: a stale photo still comes before the placeholder, and nothing is
  // fetched.
  if (fetchPolicy == FetchPolicy::CacheOnly)
    return CachedResultValue(inMemory != _memoryCache.end() ? inMemory->second.Sprite
                                                            : placeholder);
  if (fetchPolicy != FetchPolicy::FetchAlways && inMemory != _memoryCache.end() &&
      Clock::Now() - inMemory->second.CachedAt <= _cachedDuration) {
    return CachedResultValue(inMemory->second.Sprite);
  }

  // From here on a fetch is wanted. A stale copy is still better to show meanwhile than the
  // placeholder.
  const Sprite shown = inMemory != _memoryCache.end() ? inMemory->second.Sprite : placeholder;
  // This holds for FetchAlways too. After a failure at 12:00 the key is refused until 12:10, when
  // its entry is dropped and the fetch goes ahead.
  if (const auto failure = _failures.find(*key); failure != _failures.end()) {
    if (Clock::Now() - failure->second.CachedAt < kFailureTimeout) return CachedResultValue(shown);
    _failures.erase(failure);
  }
  return {shown, EnqueueFetch(*key, url, shown)};
}

// The arguments are taken by value because the coroutine goes on after the caller's own strings
// may be gone.
Task<Sprite> ProfilePhotoDownloader::EnqueueFetch(std::string key, std::string url, Sprite shown) {
  const HttpResponse response = co_await IHttpClient::Shared().Get(url);
  std::optional<Bitmap> texture;
  if (response.IsSuccess()) texture = Bitmap::Decode(AsText(response.Body));
  // No photo came: what was shown stays, and the key is not asked for again for a while.
  if (!texture) {
    // Only the time of a failure entry matters; its sprite stays empty.
    _failures.insert_or_assign(key, CacheValue{Clock::Now(), {}});
    CDebug::LogWarning(fmt::format("No photo at {}: {}", url,
                                   response.IsSuccess() ? "it is not a picture" : response.Error));
    co_return shown;
  }
  const Sprite picture = PhotoUtils::ConvertToSprite(*texture);
  _memoryCache.insert_or_assign(key, CacheValue{Clock::Now(), picture});
  // The file gets the bytes as they were received, with no second JPEG encoding.
  SaveToFile(key, AsText(response.Body));
  co_return picture;
}

void ProfilePhotoDownloader::OverwriteFileCache(const std::string& url, const Sprite& sprite) {
  const std::optional<std::string> key = CacheKey(url);
  if (!key) return CDebug::LogError(fmt::format("No photo can be kept under '{}'", url));
  const std::string bytes = PhotoUtils::SpriteToBytes(sprite);
  _memoryCache.insert_or_assign(*key, CacheValue{Clock::Now(), sprite});
  SaveToFile(*key, bytes);
}

void ProfilePhotoDownloader::SaveToFile(const std::string& key, std::string_view bytes) {
  try {
    if (!_filesystem.DirectoryExists(_cacheFolder)) _filesystem.CreateDirectory(_cacheFolder);
  } catch (const std::exception& failure) {
    return CDebug::LogError(failure.what());
  }
  // Old files go before the new one is written, since the new name carries the same key and would
  // be deleted with them.
  ClearOldCacheFiles(key);
  const std::filesystem::path file = _cacheFolder / fmt::format("{}.{}", Clock::Now().Ticks(), key);
  _filesystem.WriteAllBytesToFile(file, AsBytes(bytes));
}

// Only the files of exactly this key: another key that merely ends the same way keeps its file.
void ProfilePhotoDownloader::ClearOldCacheFiles(const std::string& key) {
  for (const std::filesystem::path& file : _filesystem.GetFiles(_cacheFolder)) {
    const std::optional<CacheFileName> name = ParseFileName(file);
    if (!name || name->Key != key) continue;
    // A file that cannot be deleted is logged and left, and the new photo is still written beside
    // it.
    try {
      _filesystem.FileDelete(file);
    } catch (const std::exception& failure) {
      CDebug::LogError(fmt::format("Failed to delete cached profile picture: {} ({})",
                                   file.string(), failure.what()));
    }
  }
}

CachedResultValue<PropertyValues> PlayerProfileImageHandler::LoadProperty(
    const std::vector<vantor::CorePlayerData>& players, FetchPolicy fetchPolicy) {
  PropertyValues cached;
  std::vector<Task<std::any>> finals;
  for (const auto& player : players) {
    // A player without a photo still adds an empty value to both lists, so position i in each
    // belongs to players[i]. All awaits in the same order to keep this true of the final values.
    CachedResultValue<std::any> value = LoadOne(player, fetchPolicy);
    cached.push_back(value.CachedResult.value_or(std::any()));
    finals.push_back(value.Result);
  }
  return {std::move(cached), All(std::move(finals))};
}

Task<PropertyValues> PlayerProfileImageHandler::All(std::vector<Task<std::any>> values) {
  PropertyValues finals;
  for (const Task<std::any>& value : values) finals.push_back(co_await value);
  co_return finals;
}

CachedResultValue<std::any> PlayerProfileImageHandler::LoadOne(const vantor::CorePlayerData& player,
                                                               FetchPolicy fetchPolicy) {
  // An uploaded photo counts only while AvatarId2 is 1; with any other number the address is
  // ignored.
  if (player.ApplicationAvatarUrl.empty() || player.AvatarId2 != ServerReservedAvatarId)
    return CachedResultValue(std::any());
  const CachedResultValue<Sprite> image =
      _profilePhotoDownloader.GetImage(player.ApplicationAvatarUrl, _placeholder, fetchPolicy);
  const std::string name = "ProfilePicture_" + player.Username;
  const Sprite shown = image.CachedResult.value_or(Sprite());
  // Whatever is at hand, even the placeholder, is the final answer here, and GetImage's promise is
  // not passed on. Only FetchAlways goes on to wait for the photo itself.
  if (shown && fetchPolicy != FetchPolicy::FetchAlways)
    return CachedResultValue(std::any(shown.Named(name)));
  if (!shown && fetchPolicy == FetchPolicy::CacheOnly) return CachedResultValue(std::any());
  // The name is captured by value because the continuation can run after this method has returned.
  return {shown ? std::any(shown.Named(name)) : std::any(),
          image.Result.Then(*this, [name](const Sprite& photo) {
            return photo ? std::any(photo.Named(name)) : std::any();
          })};
}

}  // namespace tessary::quenby
