/*
 * Checks how the text of a link becomes a feature, a sub-feature and variables, and how the link
 * then reaches the handlers of its feature. The parser is tried on its own with a table of links;
 * the system test passes parsed links on to handlers, which write into one shared list that shows
 * the order of their runs.
 */
#include <gtest/gtest.h>

#include "features/social/links/deep_link_parser.h"
#include "features/social/links/deep_link_system.h"
#include "platform/engine/support/world_test.h"

namespace tessary::social {
namespace {

using Variables = std::map<std::string, std::string>;

TEST(DeepLinkParserTest, ReadsFeatureSubFeatureAndVariablesOrNothing) {
  struct Case {
    std::string Url;
    // A case without a Feature expects no link at all, so its other fields are not looked at.
    std::optional<std::string> Feature, SubFeature;
    Variables Expected;
  };
  // Without a feature in the query, the path gives it: addFriend, then extra, and the third piece
  // is dropped. Empty pieces are skipped, so //lead/sub gives lead and sub. In the long query, a
  // has no value and b has two equals signs, so neither becomes a variable.
  const Case cases[] = {
      {"tessary://link/addFriend/extra/more?uid=5&ref=abc",
       "addFriend",
       "extra",
       {{"uid", "5"}, {"ref", "abc"}}},
      {"https://host.test/?feature=addFriend&uid=5",
       "addFriend",
       std::nullopt,
       {{"feature", "addFriend"}, {"uid", "5"}}},
      // The query's feature wins; only name=value pieces count; the later name wins; escapes are
      // decoded but a plus stays a plus.
      {"app://h/path?feature=invite&subFeature=x&a&b=1=2&&c=1&c=%41+b",
       "invite",
       "x",
       {{"feature", "invite"}, {"subFeature", "x"}, {"c", "A+b"}}},
      {"app://h//lead/sub", "lead", "sub", {}},
      {"app://h/", std::nullopt, std::nullopt, {}},
      {"app://h/?feature=%20", std::nullopt, std::nullopt, {}},
      {"not a link", std::nullopt, std::nullopt, {}},
      {"/relative/path?uid=1", std::nullopt, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Url);
    const auto link = DeepLinkParser().ParseUrl(c.Url);
    if (!c.Feature) {
      EXPECT_FALSE(link);
      continue;
    }
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Feature, *c.Feature);
    EXPECT_EQ(link->SubFeature, c.SubFeature);
    EXPECT_EQ(link->Variables, c.Expected);
    EXPECT_FALSE(link->DeferredDeepLink);
  }
}

// Writes down each link that it is given, with its own file's name.
class Recorder final : public DeepLinkHandler {
 public:
  // Shared by all recorders, so that it shows their order among each other; the fixture empties it
  // for each test.
  static inline std::vector<std::string> Heard;
  Task<> Execute(DeepLink deepLink) override {
    Heard.push_back(AssetName() + ":" + deepLink.Feature);
    return {};
  }
};

class DeepLinkSystemTest : public WorldTest {
 protected:
  DeepLinkSystemTest() {
    assets.Types().Add<Recorder>();
    Recorder::Heard.clear();
  }
  // The asset's name is what the recorder writes down, so each handler needs a name of its own.
  std::shared_ptr<Recorder> Handler(const std::string& name, const std::string& feature) {
    assets.AddText(name, "<Recorder Feature=\"" + feature + "\"/>");
    return assets.Load<Recorder>(name);
  }
};

// A handler that is registered twice runs twice, each time in its own place. Matching ignores
// letter case, but the link keeps the spelling of its address, hence ADDFRIEND in the first three
// entries. The link to nobody adds none.
TEST_F(DeepLinkSystemTest, EveryHandlerOfTheFeatureRunsInOrderWhateverTheLetterCase) {
  DeepLinkSystem system;
  const auto first = Handler("First", "AddFriend");
  system.RegisterDeepLinkHandler(first);
  system.RegisterDeepLinkHandler(Handler("Other", "shop"));
  system.RegisterDeepLinkHandler(Handler("Second", "addfriend"));
  system.RegisterDeepLinkHandler(first);
  for (const char* url : {"app://h/ADDFRIEND?uid=1", "app://h/nobody", "app://h/addFriend"}) {
    if (const auto link = DeepLinkParser().ParseUrl(url)) system.OnDeeplink(*link);
  }
  EXPECT_THAT(Recorder::Heard,
              testing::ElementsAre("First:ADDFRIEND", "Second:ADDFRIEND", "First:ADDFRIEND",
                                   "First:addFriend", "Second:addFriend", "First:addFriend"));
}

}  // namespace
}  // namespace tessary::social
