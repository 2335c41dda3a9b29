/*
 * Checks where GetConfig takes each setting from: an environment variable first, then the JSON
 * file, then a default. The fixture has cleared the tools' variables and entered an empty folder,
 * so a test sees just the values that it sets itself.
 */
#include <fmt/chrono.h>
#include <fmt/format.h>

#include "tools/automation/support/automation_test.h"
#include "tools/automation/test_config.h"

namespace tessary::automation {
namespace {

using TestConfigTest = AutomationTest;

TEST_F(TestConfigTest, WithoutFileOrVariablesTheDefaultsHoldAndAnEmptyFileIsMade) {
  // The fixture does not clear HOME, so it is fixed here; the SDK path and the name in the build
  // id are expected to follow from it.
  SetVariable("HOME", "/home/ines");
  const TestConfig config = GetConfig();

  EXPECT_TRUE(std::filesystem::exists(folder / "ui_test_config.json"));
  EXPECT_EQ(config.RunOnCloud, "yes");
  EXPECT_EQ(config.BSTimeout, "90");
  EXPECT_EQ(config.BSLocalOn, "true");
  EXPECT_EQ(config.RunOnCi, "no");
  EXPECT_EQ(config.DevicePlatform, "android");
  EXPECT_EQ(config.DeviceLanguage, "EN");
  EXPECT_EQ(config.DeviceLocale, "GB");
  EXPECT_EQ(config.NoReset, "false");
  EXPECT_EQ(config.FullReset, "true");
  EXPECT_EQ(config.AndroidSDKPath, "/home/ines");
  // Whole days of system_clock give the date in UTC, whatever the local time zone.
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  EXPECT_EQ(config.BuildId, fmt::format("ines_{:%Y-%m-%d}", today));
  EXPECT_EQ(config.ProjectName, folder.Path().filename().string());
  EXPECT_FALSE(config.BSUserName);
  EXPECT_FALSE(config.ReportPath);
  EXPECT_FALSE(config.AgentAppPath);
}

TEST_F(TestConfigTest, AVariableWinsEvenWhenEmptyAndAFileValueBeatsTheDefault) {
  // Two names are in lower case on purpose: they must still reach BuildId and RunOnCloud.
  WriteConfig(R"({"buildid": "nightly-7", "BSTimeout": "30", "runoncloud": "no",
                  "AndroidSDKPath": "/sdk", "BSLocalOn": "", "NoReset": true, "HostIP": 5})");
  SetVariable("HOME", "/home/ines");
  SetVariable("CLOUD_TIMEOUT", "");
  SetVariable("APP_PATH", "/builds/game");

  const TestConfig config = GetConfig();

  EXPECT_EQ(config.BSTimeout, "");
  EXPECT_EQ(config.BuildId, "nightly-7");
  EXPECT_EQ(config.RunOnCloud, "no");
  EXPECT_EQ(config.BSLocalOn, "");  // an empty text in the file is a value
  // A JSON true becomes the text "True" with a capital, unlike the lower-case defaults.
  EXPECT_EQ(config.NoReset, "True");
  EXPECT_EQ(config.HostIP, "5");
  // The file's "/sdk" is appended to HOME and does not replace it.
  EXPECT_EQ(config.AndroidSDKPath, "/home/ines/sdk");
  EXPECT_EQ(config.AndroidAppPath, "/builds/game");
  EXPECT_EQ(config.IOSAppPath, "/builds/game");
}

TEST_F(TestConfigTest, EveryCallReadsTheEnvironmentAgainAndAFileMayBeNamed) {
  std::ofstream(folder / "other.json") << R"({"DeviceLocale": "ES"})";
  SetVariable("TEST_CONFIG_PATH", (folder / "other.json").string());
  EXPECT_EQ(GetConfig().DeviceLocale, "ES");
  SetVariable("DEVICE_LOCALE", "MX");
  EXPECT_EQ(GetConfig().DeviceLocale, "MX");
  // The path passed in goes before TEST_CONFIG_PATH, which still names other.json: it is
  // missing.json that gets made.
  EXPECT_EQ(GetConfig(folder / "missing.json").DeviceLocale, "MX");
  EXPECT_TRUE(std::filesystem::exists(folder / "missing.json"));
}

TEST_F(TestConfigTest, WhatIsNoObjectOfTextsIsRefused) {
  // A list or an object as a value, a list at the top and text that breaks off must each throw.
  for (const char* text : {R"({"BSUserName": ["a"]})", R"({"BSUserName": {"a": 1}})", "[1]", "{"}) {
    WriteConfig(text);
    EXPECT_ANY_THROW(GetConfig()) << text;
  }
  // A bare null, in contrast, counts as a file without settings.
  WriteConfig("null");
  EXPECT_FALSE(GetConfig().BSUserName);
}

}  // namespace
}  // namespace tessary::automation
