// The player centre's own pages, as a player reaches them from the settings.
#include "framework/quenby/player_centre/kol_center_service.h"
#include "main/support/game_test.h"
#include "platform/core/files/app_directories.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/tuning.h"
#include "platform/engine/ui/scroll/scroll_view.h"
#include "playercentre/elements/help_elements.h"
#include "playercentre/i_kol_center.h"
#include "playercentre/screens/help_center_wrapper.h"
#include "playercentre/settings/kol_center_settings.h"
#include "puzzle/model/game/end_turn_result.h"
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

  // Taps the row that shows this text, once a tap would reach it.
  void TapRow(std::string_view text) {
    ASSERT_TRUE(RunUntil(
        [&] {
          return std::ranges::any_of(Tappable(),
                                     [&](const FoundObject& row) { return row.Text == text; });
        },
        10s))
        << text;
    for (const FoundObject& row : Tappable()) {
      if (row.Text == text) return Driver::Tap(row.Area.Center());
    }
  }

  std::vector<std::string> Rows(std::string_view name) const {
    std::vector<std::string> texts;
    for (const FoundObject& row : Tappable()) {
      if (row.Name == name) texts.push_back(row.Text);
    }
    return texts;
  }

  static Seconds PreloaderTime() { return playercentre::PreloaderElement::kErrorShownFor + 1s; }
  int HelpDeskReads() { return Server().RequestCount("helpdesk/"); }

  static playercentre::HelpCenterWrapper& Help() {
    return *World::Current().FindComponent<playercentre::HelpCenterWrapper>(Include::Inactive);
  }

  std::filesystem::path RemovalRecord() const {
    return AppDirectories::Data() / "KOL Center" / "DataRemovalProcessingTime";
  }
};

// The licences show their text, and their own button closes them.
TEST_F(PlayerCentreTest, TheLicencesCloseFromTheirButton) {
  LaunchAndStartUp();
  Centre().Licenses().Open(Language::EN_US);
  Advance(3s);
  ASSERT_TRUE(SeesText("Licences"));
  Tap("//Done");
  WaitUntilGone("//Done");
  EXPECT_FALSE(SeesText("Licences"));
}

// A second screen over the first leaves the centre open, and the last one to close gives the game
// back the frame rate it had before the first opened.
TEST_F(PlayerCentreTest, TheLastScreenToCloseGivesBackTheGamesFrameRate) {
  LaunchAndStartUp();
  EngineTuning::Current().TargetFrameRate = 120;
  Centre().Licenses().Open(Language::EN_US);
  Advance(1s);
  OpenDataManagement();
  EXPECT_EQ(EngineTuning::Current().TargetFrameRate, 60);

  Centre().DataManagement().Close();
  Advance(1s);
  EXPECT_TRUE(Centre().IsOpen());
  Centre().Licenses().Close();
  Advance(1s);
  EXPECT_FALSE(Centre().IsOpen());
  EXPECT_EQ(EngineTuning::Current().TargetFrameRate, 120);
}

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

// Elements take the theme's colours, checkmark and overlay too, and take them again when asked.
TEST_F(PlayerCentreTest, TheCentreTakesItsThemeAgainWhenAsked) {
  using namespace playercentre;
  LaunchAndStartUp();
  OpenDataManagement();
  Tap("RemoveData");
  Advance(1s);
  const KolCenterTheme& theme = *KolCenterSettings::Instance().Theme;
  auto& toggle = *World::Current().FindComponent<ToggleElement>();
  const auto tick = [&] {
    return toggle.Object().Find("Switch/Rail/Knob/Tick")->RequireComponent<Image>().GetColor();
  };
  EXPECT_EQ(tick(), theme.Body.Foreground);
  toggle.SetTextColor(Color::FromRgb(0xFF0000));
  EXPECT_EQ(tick(), Color::FromRgb(0xFF0000));
  toggle.Init();
  EXPECT_EQ(tick(), theme.Body.Foreground);

  auto& overlay = *World::Current().FindComponent<OverlayBackground>();
  const auto dim = [&] { return overlay.RequireComponent<Graphic>().GetColor(); };
  EXPECT_EQ(dim(), theme.OverlayBackgroundColor);
  overlay.SetColor(Color::FromRgb(0xFF0000));
  EXPECT_EQ(dim(), Color::FromRgb(0xFF0000));
  overlay.ApplyTheme();
  EXPECT_EQ(dim(), theme.OverlayBackgroundColor);

  // A theme of another name gives way to the centre's own at the next read.
  KolCenterSettings::Instance().Theme = std::make_shared<KolCenterTheme>();
  EXPECT_EQ(KolCenterSettings::Instance().Theme->AssetName(), "KolCenterTheme_v1");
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

TEST_F(PlayerCentreTest, TheHelpLeadsFromItsCategoriesToAnArticleAndSearches) {
  LaunchAndStartUp();
  Service<quenby::IKolCenterSystem>().ShowHelpCenter();
  WaitFor("HelpCategory");
  EXPECT_THAT(Rows("HelpCategory"),
              testing::ElementsAre("Playing", "Coins, gems and boosters", "Your account"));
  EXPECT_FALSE(Sees("BackButton"));
  TapRow("Playing");
  TapRow("The board");
  TapRow("How do I read the clues?");
  Advance(1s);
  EXPECT_TRUE(SeesText("Did this help?"));
  EXPECT_THAT(TextOf("HelpBody"), testing::StartsWith("Every clue sits in a cell of its own."));
  Snapshot("help_article");
  const int events = Server().RequestCount("game/common/registerCustomEventBatch");
  Tap("Like");
  Advance(2s);
  EXPECT_TRUE(SeesText("Thank you!"));
  EXPECT_GT(Server().RequestCount("game/common/registerCustomEventBatch"), events);

  // Back goes through the pages already read, without reading them again.
  const int reads = HelpDeskReads();
  PressKey(Key::Escape);
  Advance(1s);
  EXPECT_THAT(Rows("HelpCategory"), testing::ElementsAre("The board", "Your opponent"));
  TapRow("The board");
  EXPECT_FALSE(SeesText("Did this help?"));
  PressKey(Key::Escape);
  PressKey(Key::Escape);
  Advance(1s);
  EXPECT_THAT(Rows("HelpCategory"), testing::SizeIs(3));
  EXPECT_EQ(HelpDeskReads(), reads);

  Tap("SearchField");
  Type("remove my data");
  PressKey(Key::Enter);
  Advance(2s);
  EXPECT_EQ(TextOf("HelpTitle"), "Search results");
  EXPECT_THAT(Rows("HelpArticle"), testing::ElementsAre("How do I remove my data?"));
  Snapshot("help_search");

  Tap("Contact");
  WaitFor("SupportSheet");
  EXPECT_THAT(TextOf("Attachments"), testing::HasSubstr("ps_none, hs_no_data"));
  EXPECT_THAT(TextOf("Attachments"), testing::HasSubstr("player_id: "));
  Tap("SupportSheet/Frame/CloseButton");

  PressKey(Key::Escape);
  PressKey(Key::Escape);
  Advance(1s);
  EXPECT_FALSE(Centre().IsOpen());
  Centre().HelpCenter().Open(Language::EN_US);
  WaitFor("HelpCategory");
  EXPECT_EQ(HelpDeskReads(), reads + 1);
}

// The help's pages share one scroll: Back brings a page back where the player left it, whatever
// the page after it was scrolled to, and a page opened anew starts at its top.
TEST_F(PlayerCentreTest, BackBringsAPageBackWhereItWasLeft) {
  LaunchAndStartUp();
  Screen::Resize({540, 1080});
  Service<quenby::IKolCenterSystem>().ShowHelpCenter();
  WaitFor("HelpCategory");
  auto& scroll = Help().Object().Find("Safe/Scroll")->RequireComponent<ScrollView>();
  // Where the row's label stands, whether or not the list has settled enough to take a tap.
  const auto rowAt = [this](std::string_view text) {
    for (const FoundObject& row : Find(By::Text, text)) {
      if (row.Object->IsWithin(Help().Object())) return row.Area;
    }
    return Rect{};
  };
  const auto shown = [&](std::string_view text) {
    return RunUntil([&] { return rowAt(text).Max.y > 0; }, 10s);
  };
  TapRow("Playing");
  ASSERT_TRUE(shown("The board"));
  const Rect board = rowAt("The board");
  TapRow("The board");
  ASSERT_TRUE(shown("How do I read the clues?"));
  const Rect list = rowAt("How do I read the clues?");
  TapRow("How do I read the clues?");
  Advance(1s);
  for (int swipes = 0; swipes < 3; ++swipes) Swipe({270, 900}, {270, 300}, 0.3s);
  Advance(2s);
  ASSERT_GT(scroll.Offset(), 100) << "the article is long enough to scroll";

  // Back to the sections, as they were left, below the header: at once, not sprung back to.
  PressKey(Key::Escape);
  Advance(0.1s);
  EXPECT_EQ(scroll.Offset(), 0);
  EXPECT_EQ(rowAt("The board"), board);
  EXPECT_GE(board.Min.y, Find("Safe/SearchBar").Area.Max.y);

  // The articles again, from their top, though their page was left scrolled.
  TapRow("The board");
  ASSERT_TRUE(shown("How do I read the clues?"));
  EXPECT_EQ(scroll.Offset(), 0);
  EXPECT_EQ(rowAt("How do I read the clues?"), list);

  // On a screen too short for the list of articles, the list left scrolled comes back scrolled
  // as far from a search's results.
  Screen::Resize({540, 640});
  Advance(1s);
  Swipe({270, 600}, {270, 450}, 0.3s);
  Advance(2s);
  const float articles = scroll.Offset();
  ASSERT_GT(articles, 0);
  Tap("SearchField");
  Type("remove my data");
  PressKey(Key::Enter);
  Advance(2s);
  EXPECT_EQ(scroll.Offset(), 0);
  PressKey(Key::Escape);
  Advance(1s);
  EXPECT_NEAR(scroll.Offset(), articles, 1);
}

// A list of articles left for a search comes back on Back as the reader left it: the article that
// was open is still open and the list stands where it was scrolled to. Only going back from the
// list closes its article. The same word searched again shows its results again.
TEST_F(PlayerCentreTest, BackFromASearchBringsTheListBackWithItsOpenArticle) {
  LaunchAndStartUp();
  Screen::Resize({540, 1080});
  Service<quenby::IKolCenterSystem>().ShowHelpCenter();
  WaitFor("HelpCategory");
  auto& scroll = Help().Object().Find("Safe/Scroll")->RequireComponent<ScrollView>();
  TapRow("Playing");
  TapRow("The board");
  TapRow("How do I read the clues?");
  Advance(1s);
  ASSERT_TRUE(SeesText("Did this help?"));
  Swipe({270, 900}, {270, 600}, 0.3s);
  Advance(2s);
  const float place = scroll.Offset();
  ASSERT_GT(place, 0) << "the list is long enough to scroll with its article open";
  const auto search = [this] {
    Tap("SearchField");
    Type("remove my data");
    PressKey(Key::Enter);
    Advance(2s);
  };
  search();
  ASSERT_EQ(TextOf("HelpTitle"), "Search results");
  PressKey(Key::Escape);
  Advance(1s);
  EXPECT_TRUE(SeesText("Did this help?"));
  EXPECT_NEAR(scroll.Offset(), place, 1);

  search();
  EXPECT_EQ(TextOf("HelpTitle"), "Search results");
  EXPECT_THAT(Rows("HelpArticle"), testing::ElementsAre("How do I remove my data?"));
  PressKey(Key::Escape);
  Advance(1s);
  EXPECT_TRUE(SeesText("Did this help?"));

  PressKey(Key::Escape);
  Advance(1s);
  TapRow("The board");
  Advance(1s);
  EXPECT_FALSE(SeesText("Did this help?"));
  Screen::Resize(Screen::kDefaultSize);
}

// Each kind of element comes from the help's templates, last in its container or where it is put.
TEST_F(PlayerCentreTest, EveryKindOfElementIsPlacedFromItsTemplate) {
  using namespace playercentre;
  LaunchAndStartUp();
  SceneObject& holder = SceneObject::Create("Holder");
  ElementFactory factory(&Help().GetElementSource());
  std::vector<std::string> placed;
  const auto place = [&]<class T>(std::type_identity<T>) {
    T* element = factory.AddElement<T>(holder);
    ASSERT_NE(element, nullptr) << ShortTypeName(typeid(T));
    EXPECT_EQ(holder.Children().back(), &element->Object()) << ShortTypeName(typeid(T));
    placed.push_back(ShortTypeName(typeid(T)));
  };
  place(std::type_identity<TitleElement>());
  place(std::type_identity<LogoElement>());
  place(std::type_identity<NavBarElement>());
  place(std::type_identity<FooterBarElement>());
  place(std::type_identity<CategoryButtonElement>());
  place(std::type_identity<SearchElement>());
  place(std::type_identity<ArticleToggleElement>());
  place(std::type_identity<TextElement>());
  place(std::type_identity<SpaceElement>());
  place(std::type_identity<UserIdElement>());
  place(std::type_identity<RatingElement>());
  EXPECT_EQ(placed.size(), 11u);
  Advance(1s);
  auto& footer = *holder.GetComponentInChildren<FooterBarElement>(Include::Inactive);
  footer.SetTitleText("<p>Write to us</p>");
  EXPECT_EQ(footer.GetTitleText(), "Write to us\r\n");
  EXPECT_TRUE(footer.GetContactButtonElement().Object().IsActiveSelf());

  TextElement* first = factory.AddElement<TextElement>(holder, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Object().SiblingIndex(), 0);
  EXPECT_EQ(factory.AddElement<PreloaderElement>(holder), nullptr);
  factory.Dispose();
  EXPECT_EQ(factory.AddElement<TitleElement>(holder), nullptr);
  holder.Destroy();
}

// A help without some of its templates shows the rest instead of failing.
TEST_F(PlayerCentreTest, TheHelpShowsWhatItHasTemplatesFor) {
  LaunchAndStartUp();
  playercentre::ElementSource& source = Help().GetElementSource();
  source.TextElementTemplate = {};
  source.RatingElement = {};
  Centre().HelpCenter().Open(Language::EN_US);
  TapRow("Playing");
  TapRow("The board");
  TapRow("How do I read the clues?");
  Advance(1s);
  EXPECT_TRUE(Sees("HelpArticle"));
  EXPECT_FALSE(SeesText("Did this help?"));
  PressKey(Key::Escape);
  PressKey(Key::Escape);
  Advance(1s);

  Centre().HelpCenter().Close();
  source.CategoryButtonElementTemplate = {};
  Centre().HelpCenter().Open(Language::EN_US);
  Advance(2s);
  EXPECT_EQ(TextOf("HelpTitle"), "How can we help?");
  EXPECT_FALSE(Sees("HelpCategory"));
}

// The scoring article tells the rules that the game scores by: the bonus for placing every tile,
// the point of each streak tile that cannot be dealt, and every multiplier that a board shows,
// each case on a line of its own, in each language of the help.
TEST_F(PlayerCentreTest, TheScoringArticleTellsEveryPointThatATurnEarns) {
  struct Case {
    Language Language;
    std::vector<std::string_view> Path;
    std::vector<std::string> Lines;
  };
  const std::string bonus = std::to_string(puzzle::EndTurnResult::kClearBonus);
  const std::vector<Case> cases = {
      {Language::EN_US,
       {"Playing", "The board", "How is the score counted?"},
       {"• x2 doubles", "• x3 triples", "• x4, x5 and x6", "• the Super multipliers booster",
        "A turn can earn more", "• Place all your tiles correctly for " + bonus + " extra points",
        "• Late in a game, when too few tiles are left to deal, each streak tile that cannot be "
        "dealt is worth a point instead"}},
      {Language::ES,
       {"Cómo se juega", "El tablero", "¿Cómo se cuentan los puntos?"},
       {"• x2 duplica", "• x3 los triplica", "• x4, x5 y x6", "• los Supermultiplicadores",
        "Un turno puede sumar más",
        "• Coloca bien todas tus fichas y gana " + bonus + " puntos extra",
        "• Al final de la partida, cuando quedan muy pocas fichas por repartir, cada ficha de "
        "racha que no se puede repartir vale un punto"}},
  };
  LaunchAndStartUp();
  for (const Case& c : cases) {
    Centre().HelpCenter().Open(c.Language);
    WaitFor("HelpCategory");
    for (const std::string_view row : c.Path) TapRow(row);
    Advance(1s);
    const std::string body = TextOf("HelpBody");
    // Each begins a line of its own.
    for (const std::string& line : c.Lines) EXPECT_THAT(body, testing::HasSubstr("\n" + line));
    EXPECT_THAT(body, testing::Not(testing::HasSubstr("x7")));
    Centre().HelpCenter().Close();
    Advance(1s);
  }
}

TEST_F(PlayerCentreTest, HelpInALanguageThatHasNoneIsShownInEnglish) {
  LaunchAndStartUp();
  Centre().HelpCenter().Open(Language::DE);
  WaitFor("HelpCategory");
  EXPECT_THAT(Rows("HelpCategory"), testing::Contains("Playing"));
  EXPECT_EQ(Server().RequestCount("helpdesk/tessary/api/v2/help_center/de/"), 1);
  EXPECT_EQ(Server().RequestCount("helpdesk/tessary/api/v2/help_center/en-us/"), 1);

  Centre().HelpCenter().Close();
  Centre().HelpCenter().Open(Language::ES);
  WaitFor("HelpCategory");
  EXPECT_THAT(Rows("HelpCategory"), testing::Contains("Cómo se juega"));
  EXPECT_EQ(TextOf("NavTitle"), "Ayuda");
}

TEST_F(PlayerCentreTest, AHelpPageThatCannotBeReadSaysSoAndGoesBack) {
  LaunchAndStartUp();
  Centre().HelpCenter().Open(Language::EN_US);
  TapRow("Playing");
  WaitFor("HelpCategory");
  // From now on the help desk answers with a page that is not what was asked for.
  Server().With([](server::Api& api) {
    api.Page("/helpdesk/", [](const server::PageRequest&) {
      return server::Answer{.Body = "<html>Down for repairs</html>", .ContentType = "text/html"};
    });
  });
  TapRow("Your opponent");
  Advance(1s);
  EXPECT_EQ(TextOf("PreloaderText"), "The help could not be loaded");
  EXPECT_THAT(Rows("HelpCategory"), testing::ElementsAre("The board", "Your opponent"));
  Advance(PreloaderTime());
  EXPECT_FALSE(Sees("PreloaderText"));
}

}  // namespace

}  // namespace tessary
