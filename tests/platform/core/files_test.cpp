/*
 * Writes real files in temporary directories and reads them back through the file functions, the
 * preferences and the application configuration. Preferences are changed through the shared
 * instance and then loaded by a second one, which stands for the next start of the program.
 * Configuration is layered: packaged values first, then a key file, then environment variables.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/core/config/app_config.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/preferences.h"
#include "platform/core/log/log.h"
#include "platform/core/support/temp_directory.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;

TEST(FileIoTest, AWriteReplacesTheFileAndLeavesNothingElse) {
  const TempDirectory directory;
  // The first text is longer, so a remainder of it would show if the file were merely overwritten
  // in place.
  WriteFileAtomically(directory / "save", "a long first text");
  WriteFileAtomically(directory / "save", "short");
  EXPECT_EQ(ReadFileText(directory / "save"), "short");
  EXPECT_EQ(fs::status(directory / "save").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  fs::create_directory(directory / "taken");
  // A directory cannot be replaced by a file. The count of two entries then shows that the failed
  // write left no temporary file behind.
  EXPECT_THROW(WriteFileAtomically(directory / "taken", "x"), fs::filesystem_error);
  EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 2);
}

TEST(PreferencesTest, ValuesSurviveARestartAndKeepTheirTypes) {
  const TempAppDirectory directory;
  // The byte FF is not valid UTF-8 and comes back as the replacement character.
  Preferences::Shared().SetString("Name", "Åsa\xFF");
  Preferences::Shared().SetInt("Level", 7);
  Preferences::Shared().SetFloat("Volume", 0.25f);
  Preferences::Shared().SetBool("Gone", true);
  Preferences::Shared().DeleteKey("Gone");

  // Nothing here asks for a save, so the changes must already be in the file.
  const Preferences next(directory / "preferences.json");
  EXPECT_EQ(next.GetString("Name"), "Åsa\uFFFD");
  EXPECT_EQ(next.GetInt("Level"), 7);
  EXPECT_EQ(next.GetFloat("Volume"), 0.25f);
  // Name holds text, so asking for an int gives the default instead of a conversion.
  EXPECT_EQ(next.GetInt("Name", -1), -1);
  EXPECT_FALSE(next.HasKey("Gone"));
}

TEST(PreferencesTest, ADamagedFileStartsAfresh) {
  const TempDirectory directory;
  const LogCapture log;
  // An unclosed array: loading falls back to empty preferences and logs one warning.
  WriteFileAtomically(directory / "file", "[1");
  EXPECT_EQ(Preferences(directory / "file").GetInt("Level", 3), 3);
  EXPECT_EQ(log.Warnings().size(), 1U);
}

TEST(AppConfigTest, AFileAndThenTheEnvironmentOverrideThePackagedKeys) {
  const TempDirectory directory;
  WriteFileAtomically(directory / "keys.json",
                      R"({"signingMixIn": "file", "applicationKey": "file"})");
  setenv("TESSARY_APPLICATION_KEY", "environment", 1);
  const AppConfig config = AppConfig::Load(directory / "keys.json");
  // Cleared before the checks so that later tests in this process do not see it.
  unsetenv("TESSARY_APPLICATION_KEY");

  // StoreKey is in neither override, so these 32 bytes come from the packaged keys.
  EXPECT_EQ(config.StoreKey.size(), 32U);
  EXPECT_EQ(config.SigningMixIn, "file");
  EXPECT_EQ(config.ApplicationKey, "environment");
}

TEST(AppConfigTest, ABadKeyIsNamedButNotQuoted) {
  const TempDirectory directory;
  WriteFileAtomically(directory / "keys.json", R"({"storeKey": "5EC2E7"})");
  // The whole message is compared, so it cannot contain the rejected value.
  EXPECT_THAT([&] { AppConfig::Load(directory / "keys.json"); },
              testing::ThrowsMessage<std::runtime_error>(
                  "The setting storeKey must be 64 hexadecimal digits."));
}

}  // namespace
}  // namespace tessary
