// The player centre's own pages, as a player reaches them from the settings.
#include "main/support/game_test.h"
#include "platform/core/files/app_directories.h"
#include "playercentre/i_kol_center.h"
#include "server/core/api.h"

namespace tessary {

namespace {

using playercentre::Language;

class PlayerCentreTest : public GameTest {
 protected:
  playercentre::IKolCenter& Centre() { return Service<playercentre::IKolCenter>(); }

  void OpenDataManagement(Language language = Language::EN_US) {
    Centre().DataManagement().Open(language);
    Advance(1s);
  }

  // Closes the removal page and opens it again, which reads the status anew.
  void ReopenRemoval() {
    Tap("RemoveDataView/CloseButton");
    Tap("RemoveData");
    Advance(2s);
  }

  std::filesystem::path RemovalRecord() const {
    return AppDirectories::Data() / "KOL Center" / "DataRemovalProcessingTime";
  }
};

TEST_F(PlayerCentreTest, ARemovalCountsDownUntilItIsCancelled) {
  LaunchAndStartUp();
  OpenDataManagement();
  Tap("RemoveData");
  Advance(1s);
  EXPECT_EQ(TextOf("RemovalStatus"), "After that it cannot be undone");
  Tap("Remove");
  EXPECT_THAT(TextOf("ConfirmationText"), testing::Not(testing::HasSubstr("e-mail")));
  Snapshot("removal_question");
  Tap("ConfirmRemoval");
  Advance(2s);
  EXPECT_EQ(TextOf("RemovalStatus"), "14 days left. Your data is due to be removed.");
  EXPECT_TRUE(std::filesystem::exists(RemovalRecord()));
  Snapshot("removal_pending");

  Time().Jump(TimeSpan::FromDays(13) + 10min);
  ReopenRemoval();
  EXPECT_EQ(TextOf("RemovalStatus"), "1 day left. Your data is due to be removed.");

  Tap("KeepData");
  Advance(2s);
  EXPECT_EQ(TextOf("RemovalStatus"), "After that it cannot be undone");
  EXPECT_TRUE(Sees("Remove"));
  EXPECT_FALSE(std::filesystem::exists(RemovalRecord()));
  EXPECT_EQ(Server().RequestCount("privacy/cancelDataRemoval"), 1);

  // Past the days of grace nothing was removed, since nothing is due.
  Time().Jump(TimeSpan::FromDays(2));
  ReopenRemoval();
  EXPECT_EQ(TextOf("RemovalStatus"), "After that it cannot be undone");
}

TEST_F(PlayerCentreTest, ARemovalThatCannotBeCancelledStaysPending) {
  LaunchAndStartUp();
  OpenDataManagement();
  Tap("RemoveData");
  Tap("Notify//Switch");
  Tap("RemovalEmail");
  Type("me@example.com");
  Tap("Remove");
  EXPECT_THAT(TextOf("ConfirmationText"), testing::HasSubstr(": me@example.com"));
  Tap("ConfirmRemoval");
  Advance(2s);

  // Every privacy request fails from now on, the reading of the status too.
  Server().With([](server::Api& api) { api.Db().Execute("DROP TABLE data_removals"); });
  Tap("KeepData");
  Advance(2s);
  EXPECT_EQ(TextOf("RemovalStatus"), "14 days left. Your data is due to be removed.");
  EXPECT_TRUE(Sees("KeepData"));
  EXPECT_TRUE(std::filesystem::exists(RemovalRecord()));
  for (int reopened = 0; reopened < 2; ++reopened) {
    ReopenRemoval();
    EXPECT_EQ(TextOf("RemovalStatus"), "14 days left. Your data is due to be removed.");
  }
}

TEST_F(PlayerCentreTest, ACopyIsRefusedABadAddressAndLaterShowsItsPassword) {
  LaunchAndStartUp();
  OpenDataManagement(Language::ES);
  Tap("RequestData");
  Tap("CopyEmail");
  Type("not an address");
  Tap("CopySend");
  Advance(1s);
  EXPECT_THAT(TextOf("CopyStatus"), testing::HasSubstr("#FF0000"));
  EXPECT_EQ(Server().RequestCount("privacy/requestDataDump"), 0);
  Snapshot("copy_refused_es");

  Tap("CopyEmail");
  for (int i = 0; i < 20; ++i) PressKey(Key::Backspace);
  Type("me@example.com");
  Tap("CopySend");
  EXPECT_FALSE(Sees("CopySend"));
  Advance(2s);
  EXPECT_EQ(Server().RequestCount("privacy/requestDataDump"), 1);
  const std::string pending = TextOf("CopyStatus");

  Time().Jump(2min);
  Tap("RequestDataView/CloseButton");
  Tap("RequestData");
  Advance(2s);
  EXPECT_NE(TextOf("CopyStatus"), pending);
  EXPECT_THAT(TextOf("CopyStatus"), testing::MatchesRegex(".*: [0-9a-f]{16}"));
  Snapshot("copy_ready_es");
}

TEST_F(PlayerCentreTest, ARefusedCopyCanBeAskedForAgain) {
  LaunchAndStartUp();
  OpenDataManagement();
  Tap("RequestData");
  Server().With([](server::Api& api) { api.Db().Execute("DROP TABLE data_copies"); });
  Tap("CopyEmail");
  Type("me@example.com");
  Tap("CopySend");
  Advance(2s);
  EXPECT_TRUE(Sees("CopySend"));
  EXPECT_EQ(TextOf("CopyStatus"), "Enter your e-mail address");
}

}  // namespace

}  // namespace tessary
