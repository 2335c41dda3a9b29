// Consent and terms, as a player meets them at the start.
#include "backend/services/client/i_vantor.h"
#include "main/support/game_test.h"
#include "platform/services/consent/desktop_consent_service.h"
#include "playercentre/i_kol_center.h"

namespace tessary {

namespace {

using ConsentTest = GameTest;

// Walks through both questions in turn, consent and then terms, and relaunches to see that neither
// returns.
TEST_F(ConsentTest, OnlyTheFirstRunAsksAndDecliningStillStarts) {
  Launch();
  WaitFor("ButtonNo");
  Advance(5s);
  Snapshot("consent");
  Tap("ButtonNo");
  Advance(5s);
  Snapshot("terms");
  // Answering the consent question registers nobody; the account has to wait until the terms are
  // accepted.
  EXPECT_EQ(Server().RequestCount("user/autoRegister"), 0);
  Tap("OpenTerms");
  // The desktop has no browser: it shows the terms themselves, with the address beneath.
  EXPECT_THAT(TextOf("Address"), testing::EndsWith("/KOL_Privacy.html"));
  EXPECT_EQ(TextOf("ExternalDocumentSheet//Title"), "Terms and privacy");
  EXPECT_THAT(TextOf("ExternalDocumentSheet//Body"), testing::HasSubstr("no value outside it"));
  Tap("BackToGame");
  Tap("OKButton");
  ASSERT_TRUE(RunUntil([&] { return HasStartedUp(); }));
  EXPECT_TRUE(Service<vantor::IVantor>().IsLoggedIn());
  EXPECT_EQ(DesktopConsentService::StoredChoice(), false);

  Launch();
  ASSERT_TRUE(RunUntil([&] { return HasStartedUp(); }));
  // Start-up is over by now, so the extra seconds give a late sheet time to show itself before its
  // absence is checked.
  Advance(5s);
  EXPECT_FALSE(Sees("ConsentSheet") || Service<playercentre::IKolCenter>().IsOpen());
}

TEST_F(ConsentTest, TermsThatTheServerWantsAcceptedAgainAreShownAgain) {
  LaunchAndStartUp();
  Advance(2s);
  // Set only after the first start, when the account already exists; the hook then runs with the
  // next launch. The update has no condition, so it clears the acceptance of every account on the
  // test server.
  beforeStart = [](Game& game) {
    game.Server()->With(
        [](server::Api& api) { api.Db().Execute("UPDATE accounts SET accepted_terms = 0"); });
  };
  Launch();
  Tap("OKButton");
  Advance(2s);
  // Both sides are checked: the server received one acceptance, and the client's own terms model
  // agrees.
  EXPECT_EQ(Server().RequestCount("privacy/acceptTermsOfService"), 1);
  EXPECT_TRUE(Service<playercentre::IKolCenter>().TermsOfService().HasBeenAccepted());
}

}  // namespace

}  // namespace tessary
