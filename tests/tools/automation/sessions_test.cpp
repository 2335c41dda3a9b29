#include <fstream>
#include <sstream>

#include "tools/automation/mobile_driver_settings.h"
#include "tools/automation/process_utils.h"
#include "tools/automation/support/automation_test.h"
#include "tools/automation/support/stand_ins.h"
#include "tools/automation/test_utils.h"

namespace tessary::automation {
namespace {

// A capability that is not a string reads as absent too, so comparing with "false" or "90" also
// proves that the value was sent as text and not as a JSON boolean or number.
std::string Capability(const Json& options, std::string_view name) {
  const Json* value = FindMember(options, name);
  return value && value->is_string() ? std::string(value->get_string()) : "<absent>";
}

class SessionsTest : public AutomationTest {
 protected:
  // The port is set even for the cloud tests, which name their hub separately.
  SessionsTest() {
    SetVariable("CLOUD_RUN", "no");
    SetVariable("APP_PATH", "/builds/tessary");
    SetVariable("TESSARY_AUTOMATION_PORT", std::to_string(hub.Port()));
  }

  WebDriverStandIn hub;
};

TEST_F(SessionsTest, ALocalAndroidSessionAsksForItsAppWithTextFlags) {
  std::unique_ptr<MobileDriver> driver = MobileDriverSettings::GetMobileDriver(GetConfig());
  EXPECT_EQ(driver->SessionId(), "1");
  const Json options = hub.LastCapabilities();
  EXPECT_EQ(Capability(options, "platformName"), "Android");
  EXPECT_EQ(Capability(options, "tessary:automationName"), "UIAutomator2");
  EXPECT_EQ(Capability(options, "tessary:app"), "/builds/tessary");
  EXPECT_EQ(Capability(options, "noReset"), "false");
  EXPECT_EQ(Capability(options, "language"), "EN");
  // Stopping is what ends the session on the hub, which counts it; the null call below must do
  // nothing.
  MobileDriverSettings::StopMobileDriver(driver.get());
  EXPECT_EQ(hub.Ended(), 1);
  MobileDriverSettings::StopMobileDriver(nullptr);
}

TEST_F(SessionsTest, ThePlatformIsReadInAnyCaseButTheCloudFlagExactly) {
  // "IOS" has to be recognised as iOS, whereas the flag below is compared letter by letter.
  WriteConfig(R"({"DevicePlatform": "IOS", "DeviceUUID": "phone-1"})");
  SetVariable("CLOUD_RUN", "YES");  // not "yes": a local run
  MobileDriverSettings::GetMobileDriver(GetConfig());
  const Json options = hub.LastCapabilities();
  EXPECT_EQ(Capability(options, "platformName"), "iOS");
  EXPECT_EQ(Capability(options, "autoAcceptAlerts"), "true");
  EXPECT_EQ(Capability(options, "tessary:udid"), "phone-1");

  WriteConfig(R"({"DevicePlatform": "desktop"})");
  // The inner block checks the message and throws again, so that the outer macro still sees the
  // type of the exception.
  EXPECT_THROW(
      {
        try {
          MobileDriverSettings::GetMobileDriver(GetConfig());
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "Unknown driver platform");
          throw;
        }
      },
      std::runtime_error);
}

TEST_F(SessionsTest, ACloudSessionCarriesTheAccountAndTheApp) {
  SetVariable("CLOUD_RUN", "yes");
  SetVariable("TESSARY_CLOUD_HUB", hub.Hub());
  SetVariable("CLOUD_APP_ID", "a9");
  SetVariable("CLOUD_USER_NAME", "ines");
  SetVariable("CLOUD_ACCESS_KEY", "k");
  MobileDriverSettings::GetMobileDriver(GetConfig());
  const Json options = hub.LastCapabilities();
  EXPECT_EQ(Capability(options, "app"), "bs://a9");
  EXPECT_EQ(Capability(options, "browserstack.user"), "ines");
  EXPECT_EQ(Capability(options, "browserstack.idleTimeout"), "90");
  EXPECT_EQ(Capability(options, "tessary:app"), "<absent>");
}

TEST_F(SessionsTest, SessionNotesAreOneLineOfJsonWhateverTheyHold) {
  auto driver = MobileDriverSettings::GetMobileDriver(GetConfig());
  // The reason holds quotes and braces, which would break the script if they were pasted into the
  // JSON unescaped.
  MobileDriverSettings::MarkFailedSession(*driver, R"(said "no", then {"action": 1})",
                                          "Test \"A\"");
  MobileDriverSettings::AddCloudTestLog(*driver, "line\nbreak");
  const std::vector<std::string> scripts = hub.Scripts();
  // Marking a failure sends two scripts, the status and then the name; the log entry is the third.
  ASSERT_EQ(scripts.size(), 3U);
  const std::string marker = "browserstack_executor: ";
  for (const std::string& script : scripts) {
    ASSERT_TRUE(script.starts_with(marker)) << script;
    // The log text has a real line break, so this holds only if it is escaped.
    EXPECT_EQ(script.find('\n'), std::string::npos);
  }
  const Json status = ParseJson(scripts[0].substr(marker.size()));
  EXPECT_EQ(*FindMember(status, "action"), "setSessionStatus");
  // The spaces at both ends belong to the expected value: the reason, the name and the level are
  // each sent with one on either side.
  EXPECT_EQ(*FindMember(*FindMember(status, "arguments"), "reason"),
            R"( said "no", then {"action": 1} )");
  EXPECT_EQ(*FindMember(*FindMember(status, "arguments"), "status"), "failed");
  EXPECT_EQ(
      *FindMember(*FindMember(ParseJson(scripts[1].substr(marker.size())), "arguments"), "name"),
      " Test \"A\" ");
  EXPECT_EQ(
      *FindMember(*FindMember(ParseJson(scripts[2].substr(marker.size())), "arguments"), "level"),
      " info ");
}

TEST_F(SessionsTest, AScreenshotIsSavedWhereItIsNamed) {
  auto driver = MobileDriverSettings::GetMobileDriver(GetConfig());
  EXPECT_EQ(MobileDriverSettings::MakeScreenshot(*driver, std::nullopt, "x.png"),
            "screenshotsx.png");
  EXPECT_EQ(Read(folder / "screenshotsx.png"), "\x89PNG picture");
  // With a folder and no name, the file gets a name made for it, which must have no spaces.
  const std::string dated = MobileDriverSettings::MakeScreenshot(*driver, "shots", std::nullopt);
  EXPECT_TRUE(dated.starts_with("shots/screenshot_")) << dated;
  EXPECT_EQ(dated.find(' '), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dated));
}

TEST_F(SessionsTest, TheSystemsAlertsAreHandledQuietly) {
  auto driver = MobileDriverSettings::GetMobileDriver(GetConfig());
  TestUtils utilities(*driver);
  utilities.DismissAlert();
  utilities.WaitForAlertToAccept();
  EXPECT_EQ(sleeps.size(), 40U);
  sleeps.clear();
  // Without a consent button the sequence still waits for the animation, then for an alert.
  StepSequence consent = utilities.AcceptCmp("ConsentAccept", 0, true);
  consent.RunToEnd();
  EXPECT_EQ(sleeps.back(), std::chrono::milliseconds(2000));
}

// The arrow disappears and the line break becomes a space. In the last case 98 letters and three
// accented ones make 101, so one accented letter is dropped whole, which leaves 100 letters in 102
// bytes.
TEST_F(SessionsTest, AMessageForTheSessionLosesItsQuotesColonsAndLength) {
  const std::string message =
      TestUtils::FormatMessage(std::string("Expected: \"a\" ----> got\nb") + std::string(150, 'x'));
  EXPECT_TRUE(message.starts_with("Expected  a got b")) << message;
  EXPECT_EQ(message.size(), 100U);
  EXPECT_EQ(message.find('"'), std::string::npos);
  // The limit counts letters, not bytes: none is cut in half.
  EXPECT_EQ(TestUtils::FormatMessage(std::string(98, 'a') + "\u00e9\u00e9\u00e9"),
            std::string(98, 'a') + "\u00e9\u00e9");
}

TEST_F(SessionsTest, AServerAlreadyOnThePortIsUsedAndNothingIsStarted) {
  // Something already answers on the port, so no process is launched, and the stop below has none
  // of its own to end.
  MobileDriverSettings::StartAutomationServer(GetConfig());  // the stand-in listens there
  MobileDriverSettings::StopAutomationServer();
  EXPECT_FALSE(ProcessUtils::IsProcessRunning("no-such-automation-server"));
}

TEST_F(SessionsTest, TheTunnelGetsItsWordsApartItsKeyUnseenAndEndsWithTheRun) {
  // The stand-in writes down its words, then the key it finds in its environment.
  const std::filesystem::path tunnel = folder / "tunnel-stand-in";
  // The script prints each argument on its own line, so a word that was split or joined would
  // show. With exec the sleep takes over the shell's process, so ending that one process leaves no
  // child behind.
  std::ofstream(tunnel) << "#!/bin/sh\nprintf '%s\\n' \"$@\" \"key=$BROWSERSTACK_ACCESS_KEY\" > \""
                        << (folder / "words").string() << "\"\nexec sleep 600\n";
  // The file was written as plain text and can be launched only once its owner may execute it.
  std::filesystem::permissions(tunnel, std::filesystem::perms::owner_all);
  // The key has a semicolon and the app id a space: a command line put together for a shell would
  // split both.
  WriteConfig(
      R"({"BrowserStackBinaryPath": ")" + tunnel.string() +
      R"(", "BSAccessKey": "k; rm -rf x", "BSCustomAppId": "app id", "HostIP": "10.0.0.9"})");
  SetVariable("CLOUD_RUN", "yes");
  SetVariable("TESSARY_CLOUD_API", "http://127.0.0.1:1/app-automate/");  // nothing answers

  MobileDriverSettings::ConnectToAutomationServer(GetConfig());
  EXPECT_EQ(sleeps.back(), std::chrono::milliseconds(10'000));
  // The tunnel runs in a process of its own, so this is a real wait: at most 500 tries of 10 ms,
  // about five seconds.
  for (int tries = 0; !std::filesystem::exists(folder / "words") && tries < 500; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  MobileDriverSettings::DisconnectAutomationServer();

  // "app id" is still one word, and the key appears only in the line taken from the environment,
  // not among the arguments.
  EXPECT_EQ(Read(folder / "words"),
            "--local-identifier\napp id\n--include-hosts\nlocalhost\n127.0.0.1\n10.0.0.9\n"
            "key=k; rm -rf x\n");
  // This process keeps no copy of the key in its own environment.
  EXPECT_EQ(std::getenv("BROWSERSTACK_ACCESS_KEY"), nullptr);
}

}  // namespace
}  // namespace tessary::automation
