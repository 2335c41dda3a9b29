/*
 * Checks encrypted records at three levels: the store with its memory layer, the file layer alone,
 * and the encryption functions beneath them. A StorageTest works in a temporary directory, and
 * since its store may answer from memory, the tests look at the disk through a second instance on
 * the same path. Damage, foreign keys and leftovers are made by writing into that directory past
 * the store. The tests need a POSIX system and the openssl command.
 */
#include <sys/resource.h>

#include <csignal>

#include "foundation/encryption/encryption.h"
#include "foundation/storage/file_persistence.h"
#include "platform/core/files/file_io.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct Save {
  int Turn = 0;
  std::string Rack;

  void Describe(Fields& f) { f("Turn", Turn)("Rack", Rack); }
  bool operator==(const Save&) const = default;
};

class StorageTest : public LoopTest {
 protected:
  // A new instance starts with nothing in memory, so what it returns has been read from the files.
  FilePersistence Reopened() const { return FilePersistence(store.BasePath()); }

  // Takes -d to decrypt or -e to encrypt. A failed ASSERT leaves this function but not the test
  // that called it, so the test goes on to its own checks.
  void OpenSsl(std::string_view direction, const std::filesystem::path& from,
               const std::filesystem::path& to) {
    const std::string command = fmt::format(
        "openssl enc {} -aes-256-cbc -K {} -iv C07A5F13E8D24B6901F7A3C58E2D6B14 -in '{}' -out '{}'",
        direction, ToHex(AppConfig::Current().StoreKey), from.string(), to.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  TempDirectory directory;
  // Must stay below directory: members are initialised in the order they are declared, and this
  // path is built from that one.
  FilePersistence store{directory / "records/"};
  const Save save{3, "ÅBC"};
};

TEST_F(StorageTest, TheOpensslCommandReadsAndWritesRecords) {
  ASSERT_TRUE(store.Put("Game", save));
  using std::filesystem::perms;
  EXPECT_EQ(status(directory / "records/Game").permissions() & perms::all,
            perms::owner_read | perms::owner_write);
  OpenSsl("-d", directory / "records/Game", directory / "plain");
  // The stored text starts with a byte order mark, and its fields come in the order Describe names
  // them.
  EXPECT_EQ(ReadFileText(directory / "plain"), "\uFEFF{\"Turn\":3,\"Rack\":\"ÅBC\"}");
  EXPECT_EQ(store.GetRaw("Game"), ReadFileText(directory / "plain"));

  // Has neither the mark nor a Rack, and must be readable all the same.
  WriteFileAtomically(directory / "plain", R"({"Turn":9})");
  OpenSsl("-e", directory / "plain", directory / "records/Other");
  EXPECT_EQ(store.Get<Save>("Other").Turn, 9);
}

TEST_F(StorageTest, AMissingRecordIsSilentAndADamagedOneWarnsOnce) {
  EXPECT_EQ(store.Get("Missing", save), save);
  EXPECT_THAT(log.Warnings(), IsEmpty());

  WriteFileAtomically(store.BasePath() / "Cut", "not a block");
  // Three kinds of damage: Cut is not valid cipher text, Foreign was written with another key, and
  // Number decrypts well but holds 5 where a Save is asked for. None of them went through store,
  // so its memory cannot hide them.
  FilePersistence(store.BasePath(), Bytes(32, 1)).Put("Foreign", Save{});
  Reopened().Put("Number", 5);
  for (const char* name : {"Cut", "Foreign", "Number"}) {
    // Cleared for each name, so that the count of one below is about that name alone.
    log.Clear();
    EXPECT_EQ(store.Get(name, save), save) << name;
    EXPECT_THAT(log.Warnings(), SizeIs(1)) << name;
    // A record that cannot be read is left in place, not deleted.
    EXPECT_TRUE(store.Contains(name));
  }
}

TEST_F(StorageTest, AFailedWriteKeepsTheLastGoodRecordAndSaysSo) {
  store.Put("Game", save);
  const Save large{4, std::string(4096, 'x')};

  // A limit on the size of files makes the write stop half-way, as a full disk does.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // 1024 bytes is less than the 4096 characters of Rack. The hard limit stays as it was, so the
  // old soft limit can be set again.
  const rlimit tight{1024, usual.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // the store can report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  // The second Put runs because the first returns false; written would be true if either claimed
  // success.
  const bool written =
      store.Put("Game", large) || FileOnlyPersistence(store.BasePath()).Put("Game", large);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  // The memory layer has taken the new value although Put returned false, while the file still
  // holds the old one.
  EXPECT_EQ(store.Get<Save>("Game"), large);
  EXPECT_EQ(Reopened().Get<Save>("Game"), save);
}

TEST_F(StorageTest, NamesCannotLeaveTheDirectory) {
  // Listed in ascending byte order, which is the order Keys is expected to give. The last name
  // needs its length of 3, as the literal would otherwise end at the null character.
  const std::vector<std::string> names{
      "%2F", "%tmp-1", ".", "..", "../out", "/", std::string("a\0b", 3)};
  for (const std::string& name : names) EXPECT_TRUE(store.Put(name, name));
  // A leftover temporary file must not show up as a key, although a record named %tmp-1 does.
  WriteFileAtomically(store.BasePath() / "%tmp-left", "by a crash");

  EXPECT_EQ(store.Keys(), names);
  for (const std::string& name : names) EXPECT_EQ(Reopened().Get<std::string>(name), name);
  EXPECT_FALSE(exists(directory / "out"));
  EXPECT_FALSE(store.Put("", 1));
}

TEST_F(StorageTest, TheMemoryLayerAnswersBeforeTheDisk) {
  const auto shared = std::make_shared<Save>(save);
  store.Put("Game", shared);
  // The last argument keeps the value in memory: Keys does not list it, and a reopened store falls
  // back to the default 0.
  store.Put("Passing", 7, true);
  EXPECT_THAT(store.Keys(), ElementsAre("Game"));
  EXPECT_EQ(PersistenceFactory::Create(store.BasePath())->Get<Save>("Game"), save);
  EXPECT_EQ(Reopened().Get("Passing", 0), 0);
  // Takes the file away behind the back of store, whose own reads below still find the value in
  // memory.
  EXPECT_FALSE(Reopened().Remove("Game"));

  // The very object that was put comes back, not a copy; the next line reads it as a plain Save.
  EXPECT_EQ(store.Get<std::shared_ptr<Save>>("Game"), shared);
  EXPECT_EQ(store.TryGet<Save>("Game"), save);
  EXPECT_THROW(store.Get<int>("Game"), DataError);
  EXPECT_EQ(store.Get("Passing", 0), 7);
  store.ClearCache();
  EXPECT_FALSE(store.Contains("Game") || store.Contains("Passing"));
}

TEST_F(StorageTest, AStoredNullIsNotTheDefault) {
  store.Put("Game", std::optional<Save>());
  EXPECT_EQ(store.Get("Game", std::optional(save)), std::nullopt);
  EXPECT_EQ(Reopened().Get("Game", std::optional(save)), std::nullopt);
  EXPECT_EQ(Reopened().TryGet<Save>("Game"), std::nullopt);
}

TEST_F(StorageTest, AnOlderKeyOpensAFileUntilItIsWrittenAgain) {
  const Bytes oldKey(32, 1);
  FileOnlyPersistence old(store.BasePath(), oldKey);
  // The list holds older keys to try when the main one does not fit. The first of them fits
  // nothing here, so the search has to go on to the second.
  FileOnlyPersistence current(store.BasePath(), AppConfig::Current().StoreKey,
                              {Bytes(32, 2), oldKey});
  old.Put("Game", save);

  EXPECT_EQ(current.Get<Save>("Game"), save);
  // Reading did not rewrite the file, so the old key still opens it. The Put below encrypts with
  // the current key, which store uses as well.
  EXPECT_EQ(old.Get<Save>("Game"), save);
  current.Put("Game", save);
  EXPECT_EQ(store.Get<Save>("Game"), save);
}

TEST(EncryptionTest, BodiesAreTheSameFromBytesAndFromStreams) {
  using namespace Encryption;
  const Bytes key(32, 1), salt(16, 2);
  const Save save{1, "A"};
  const Bytes body = SerializeCompressEncrypt(key, salt, save);
  EXPECT_EQ(DecryptDecompressDeserialize<Save>(key, salt, body), save);
  EXPECT_THROW(DecryptDecompressDeserialize<Save>(key, salt, body, true), DataError);

  std::stringstream stream;
  // The writers are nested from the outside in: the save is serialised into the compressor, whose
  // output goes into the cipher. Reading nests the same way, with decryption outermost.
  Encrypt(key, salt, stream, [&](std::ostream& cipher) {
    Compress(cipher, [&](std::ostream& plain) { SerializeToStream(save, plain); });
  });
  EXPECT_EQ(stream.view(), AsText(body));
  Save read;
  Decrypt(key, salt, stream, [&](std::istream& cipher) {
    Decompress(cipher, [&](std::istream& plain) { read = DeserializeFromStream<Save>(plain); });
  });
  EXPECT_EQ(read, save);
}

TEST(EncryptionTest, HashesMatchOtherTools) {
  EXPECT_EQ(Encryption::Encode("secret"), "b025022cf1b006b380c4b3717a6087f49ad2e37f");
  EXPECT_EQ(Encryption::Sha1WithSalt("secret", AsBytes("saltsalt")),
            "9FCCE2328FDC9B3EBA377BF340E0F364");
  // Digits are taken in pairs: AB is 171, and the odd C at the end is dropped.
  EXPECT_EQ(Encryption::StringToByteArray("ABC"), Bytes{171});
}

}  // namespace
}  // namespace tessary
