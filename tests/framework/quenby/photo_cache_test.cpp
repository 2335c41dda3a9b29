/*
 * Checks how downloaded profile photos are kept as files and found again by a key taken from their
 * address. The tests put files into a temporary folder, let a new ProfilePhotoDownloader load them
 * in its constructor, and then ask for photos or overwrite them. Files have to be written before
 * the downloader is built if it is to find them.
 */
#include "framework/quenby/photos/profile_photo_downloader.h"
#include "platform/core/files/file_io.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "platform/core/time/clock.h"

namespace tessary::quenby {
namespace {

using testing::ElementsAre;

class PhotoCacheTest : public LoopTest {
 protected:
  static std::string Jpeg(Pixel colour) { return Bitmap({8, 8}, colour).EncodeJpeg(90); }

  void Write(const std::string& name, const std::string& bytes) {
    WriteFileAtomically(files / name, bytes);
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(files.Path()))
      names.push_back(entry.path().filename().string());
    // The order of a directory listing is unspecified, so the names are sorted to make them
    // comparable.
    std::ranges::sort(names);
    return names;
  }

  TempDirectory files;
  const Sprite placeholder = Sprite::FromBitmap(Bitmap({2, 2}, Pixel{1, 2, 3, 255}), "wait");
};

TEST_F(PhotoCacheTest, FilesAreReloadedByKeyAndAKeyOnlyEverReplacesItsOwnFile) {
  const std::int64_t written = Clock::Now().Ticks();
  // A file is named by its time in ticks, a dot and the key, so the key here is "4711.jpg". The
  // third file has a proper time but a .png ending and is not loaded, and the fourth has no time
  // to read, which gives the logged error.
  Write(std::to_string(written) + ".4711.jpg", Jpeg({200, 0, 0, 255}));
  Write(std::to_string(written) + ".11.JPG", Jpeg({0, 200, 0, 255}));
  Write(std::to_string(written) + ".skipped.png", Jpeg({0, 0, 200, 255}));
  Write("no-time.jpg", Jpeg({0, 0, 200, 255}));
  ProfilePhotoDownloader downloader(20min, placeholder, files.Path());
  EXPECT_TRUE(log.Contains("Failed to load Profile Photo from cache!"));

  const auto cached = [&](const std::string& key) {
    // CacheOnly never goes to the network, so a key that was not loaded gives back the
    // placeholder.
    return *downloader.GetImage("http://photos.test/p/" + key, placeholder, FetchPolicy::CacheOnly)
                .CachedResult;
  };
  EXPECT_NE(cached("4711.jpg"), placeholder);
  EXPECT_NE(cached("11.JPG"), placeholder);
  EXPECT_EQ(cached("skipped.png"), placeholder);
  // Fresh from its file's time, so no fetch is needed.
  EXPECT_TRUE(
      downloader
          .GetImage("http://photos.test/p/4711.jpg", placeholder, FetchPolicy::FetchOnCacheMiss)
          .Result.IsDone());

  // "4711.jpg" ends as "11.jpg" does, but is another key, and so is "11.JPG".
  downloader.OverwriteFileCache("http://photos.test/p/4711.jpg", placeholder);
  downloader.OverwriteFileCache("http://photos.test/p/11.jpg", placeholder);
  EXPECT_EQ(cached("4711.jpg"), placeholder);
  std::vector<std::string> keys;
  // Cuts off everything up to the first dot, which leaves only "jpg" of "no-time.jpg". The single
  // "4711.jpg" shows that the overwrite replaced the old file instead of adding one beside it.
  for (const std::string& name : Files()) keys.push_back(name.substr(name.find('.') + 1));
  std::ranges::sort(keys);
  EXPECT_THAT(keys, ElementsAre("11.JPG", "11.jpg", "4711.jpg", "jpg", "skipped.png"));
}

TEST_F(PhotoCacheTest, AddressesThatNameNoFileInTheFolderAreRefused) {
  // An empty Key means that the address is refused: there is no name after the last slash, no
  // address at all, or a name with backslashes, which could lead out of the folder on Windows.
  struct Case {
    std::string Url;
    std::optional<std::string> Key;
  };
  for (const Case& c :
       {Case{"http://photos.test/p/4711.jpg", "4711.jpg"}, Case{"4711.jpg", "4711.jpg"},
        Case{"http://photos.test/p/", std::nullopt}, Case{"", std::nullopt},
        Case{"http://photos.test/p/..\\..\\x.jpg", std::nullopt}}) {
    EXPECT_EQ(ProfilePhotoDownloader::CacheKey(c.Url), c.Key) << c.Url;
  }
  ProfilePhotoDownloader downloader(20min, placeholder, files.Path());
  // Even FetchAlways starts no fetch for an empty address: the result is done at once and the
  // cached sprite is empty, not the placeholder.
  const auto none = downloader.GetImage("", placeholder, FetchPolicy::FetchAlways);
  EXPECT_FALSE(*none.CachedResult);
  EXPECT_TRUE(none.Result.IsDone());
  downloader.OverwriteFileCache("http://photos.test/p/", placeholder);
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace tessary::quenby
