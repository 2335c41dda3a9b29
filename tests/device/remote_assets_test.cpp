/*
 * Runs the asset manager against a loopback HTTP server and a temporary folder, to show when an
 * asset comes from memory, from disk or from the network. The server counts requests and can be
 * switched to failing, so the count tells a download from a stored copy. Replacing the manager
 * empties its memory but leaves the folder, which stands for a restart of the app. The last tests
 * work on the disk store directly, over the same configuration and folder.
 */
#include <httplib.h>

#include <atomic>

#include "device/remote_assets/asset_manager_api.h"
#include "device/remote_assets/asset_manager_utils.h"
#include "platform/core/files/file_io.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/loopback_server.h"
#include "platform/core/support/temp_directory.h"
#include "platform/core/time/virtual_clock.h"

namespace tessary::device {
namespace {

using testing::ElementsAre;

constexpr Pixel kTeal{18, 165, 148, 255};

class RemoteAssetsTest : public LoopTest {
 protected:
  RemoteAssetsTest() {
    config.Folder = "Events";
    config.FileType = FileType::Any;
    Restart();
  }

  // emplace destroys the old manager before building the new one, so what the next test step finds
  // can come from disk but not from memory.
  void Restart() { manager.emplace().Init(config); }

  // Reads config at the time of the call, so a test must set values such as MaxFiles before it
  // asks for a store.
  DiskPersistence Store() const {
    DiskPersistence store;
    store.Init(config, AssetManagerUtils::GetFileNameSearchRegex(FileType::Images));
    return store;
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& file : FileSystem().GetFiles(Folder())) {
      // A stored name is the key, an '@' and a suffix. Without an '@', find gives npos and the
      // whole name is kept, as for "stray".
      const std::string name = file.filename();
      keys.push_back(name.substr(0, name.find('@')));
    }
    return keys;
  }
  std::filesystem::path Folder() const { return data / "Assets/Events"; }

  VirtualClock clock;
  TempAppDirectory data;
  AssetManagerConfig config;
  std::atomic<int> requests = 0;
  std::atomic<bool> offline = false;
  // The handler runs on the server's threads, hence the atomics, which are declared before the
  // server so that they outlive it. Pictures are sent as text/plain too, so the kind of an asset
  // cannot come from the content type.
  LoopbackServer server{[this](httplib::Server& routes) {
    routes.Get("/.*", [this](const httplib::Request& request, httplib::Response& response) {
      ++requests;
      if (offline) response.status = 503;
      const bool picture = request.path == "/badge.png";
      response.set_content(picture ? Bitmap({3, 2}, kTeal).EncodePng() : "añejo", "text/plain");
    });
  }};
  std::optional<AssetManagerApi> manager;
};

TEST_F(RemoteAssetsTest, AnImageIsDownloadedOnceAndAgainOnlyWhenItsFileIsCorrupt) {
  const std::string url = server.Address("/badge.png");
  std::string calls;
  // The address given twice yields one asset and one call of "a"; the later GetAsset joins the
  // same download and adds "b".
  const auto first = manager->GetAssets({url, url}, owner, [&](auto) { calls += "a"; });
  EXPECT_THAT(first, ElementsAre(manager->GetAsset(url, owner, [&](auto) { calls += "b"; })));
  Await(manager->Fetch(url));
  EXPECT_EQ(calls, "ab");

  offline = true;
  Restart();
  // No Await here: a stored picture must be ready at once, even with the server failing.
  const RemoteAssetPtr stored = manager->GetAsset(url, owner);
  ASSERT_TRUE(AsReady<ImageAsset>(stored));
  EXPECT_EQ(AsReady<ImageAsset>(stored)->Texture.ToBitmap(), Bitmap({3, 2}, kTeal));
  EXPECT_EQ(requests, 1);

  offline = false;
  // Bytes that do not decode must lead to a new download that replaces the file, not to a lasting
  // error.
  WriteFileAtomically(FileSystem().GetFiles(Folder()).at(0), "torn");
  Restart();
  EXPECT_TRUE(AsReady<ImageAsset>(Await(manager->Fetch(url))));
  EXPECT_EQ(requests, 2);
  EXPECT_THAT(Keys(), ElementsAre("badge.png"));
}

TEST_F(RemoteAssetsTest, OnlyTheAssetsNamedStayInMemoryAndTheRestComeBackFromDisk) {
  const std::string kept = server.Address("/badge.png"), gone = server.Address("/notes.txt");
  const RemoteAssetPtr keptAsset = Await(manager->Fetch(kept));
  const RemoteAssetPtr goneAsset = Await(manager->Fetch(gone));
  manager->ForgetOtherAssetsThan({kept});
  EXPECT_EQ(Await(manager->Fetch(kept)), keptAsset);
  const RemoteAssetPtr again = Await(manager->Fetch(gone));
  // A different object with the request count still at two means that the text was rebuilt from
  // its file.
  EXPECT_NE(again, goneAsset);
  EXPECT_EQ(AsReady<TextAsset>(again)->Text, "añejo");
  EXPECT_EQ(requests, 2);
}

TEST_F(RemoteAssetsTest, AFailureIsReportedAndNotRemembered) {
  const std::string url = server.Address("/notes.txt");
  offline = true;
  EXPECT_THAT(Await(manager->Fetch(url))->ErrorMessage,
              testing::StartsWith(" Failed to download asset at '" + url));
  offline = false;
  EXPECT_EQ(AsReady<TextAsset>(Await(manager->Fetch(url)))->Text, "añejo");
  // The server answers this address with text, which is no picture. The asset ends in error and
  // its bytes are not kept on disk.
  EXPECT_EQ(Await(manager->Fetch(server.Address("/words.png")))->Status, AssetStatus::Error);
  EXPECT_THAT(Keys(), ElementsAre("notes.txt"));
}

TEST_F(RemoteAssetsTest, TheExtensionInTheUrlDecidesTheKind) {
  // The extension is lower-cased, the last one in the path wins, and an earlier segment serves
  // when the last has none. An extension outside the requested type, or a file address, gives an
  // empty extension and an error.
  const std::tuple<std::string, FileType, std::string> cases[] = {
      {"http://a/A.JPG", FileType::Images, "jpg"},
      {"http://a/page.html", FileType::Any, "html"},
      {"http://a/x.json/y.png", FileType::Any, "png"},
      {"http://a/x.json/y", FileType::Texts, "json"},
      {"http://a/y.png", FileType::Texts, ""},
      {"file:///y.png", FileType::Any, ""}};
  for (const auto& [url, type, extension] : cases) {
    const auto asset = AssetManagerUtils::CreateAsset(url, type, CreateAssetHandlers());
    EXPECT_EQ(asset->FileExtension, extension) << url;
    EXPECT_EQ(asset->Status == AssetStatus::Error, extension.empty()) << url;
  }
}

TEST_F(RemoteAssetsTest, AManagerWithoutAFolderAnswersNothingUntilInitWorks) {
  // A plain file stands where the folder would go, so the folder cannot be created and Init fails.
  WriteFileAtomically(data / "Assets/Taken", "a file");
  config.Folder = "Taken";
  Restart();
  EXPECT_TRUE(manager->HasInitializeError());
  EXPECT_EQ(Await(manager->Fetch(server.Address("/badge.png"))), nullptr);

  config.Folder = "Free";
  manager->Init(config);
  EXPECT_TRUE(manager->IsInitialized() && !manager->HasInitializeError());
}

TEST_F(RemoteAssetsTest, TheStoreFindsEscapedNamesAndComparesLiterally) {
  DiskPersistence store = Store();
  // The escaped slash is decoded before the path is split. The name keeps the GUID segment and the
  // last one, without the query and with its case unchanged.
  EXPECT_EQ(store.ShortenAndSanitizeFileName(
                "http://a%2F123e4567-e89b-42d3-a456-426614174000/x/badge.PNG?v=2"),
            "123e4567-e89b-42d3-a456-426614174000-badge.PNG");
  store.SaveBytesToFile("http://a/get?id=7", AsBytes("seven"));
  EXPECT_EQ(store.GetBytesFromFile("http://a/get?id=7"), ToBytes("seven"));
  // The asterisk must not act as a wildcard, and an address without its query is a different key.
  for (const char* other : {"http://a/*", "http://a/get"}) EXPECT_FALSE(store.FileExists(other));
}

TEST_F(RemoteAssetsTest, TheStoreDropsTheOldestAndTheUnwanted) {
  config.MaxFiles = 2;
  DiskPersistence store = Store();
  // Not a picture name, so it neither counts towards the limit of two nor falls to it;
  // DeleteOtherFilesThan still removes it.
  WriteFileAtomically(Folder() / "stray", "");
  // Saved in reverse alphabetical order a second apart, so dropping c.png shows that age decides
  // and not the name.
  for (const char* url : {"http://a/c.png", "http://a/b.png", "http://a/a.png"}) {
    store.SaveBytesToFile(url, AsBytes("x"));
    clock.Jump(1s);
  }
  EXPECT_THAT(Keys(), ElementsAre("a.png", "b.png", "stray"));
  // Another host with the same file name still keeps b.png, because files are matched by their
  // shortened name.
  store.DeleteOtherFilesThan({"http://other/b.png"});
  EXPECT_THAT(Keys(), ElementsAre("b.png"));
}

}  // namespace
}  // namespace tessary::device
