/*
 * Checks how links pass through an inbox folder from HandOver to the listeners of OnLinkOpened.
 * Collect reads the folder at once, while a watched folder is also read as the loop advances. The
 * same test of acceptability applies to links handed over, found in the folder or set at launch.
 */
#include "platform/services/links/app_links.h"

#include <fstream>

#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"

namespace tessary {
namespace {

class AppLinksTest : public LoopTest {
 protected:
  std::vector<std::string> Opened() {
    std::vector<std::string> opened;
    links.OnLinkOpened.Subscribe(owner, [&](const std::string& link) { opened.push_back(link); });
    links.Collect();
    // The listener refers to a local list, so it must be gone before the function returns.
    links.OnLinkOpened.Unsubscribe(owner);
    return opened;
  }

  TempDirectory directory;
  AppLinks links;
};

TEST_F(AppLinksTest, HandedOverLinksArriveOnceInOrderAndAnythingElseIsLeftOut) {
  const auto inbox = directory.Path() / "links";
  links.Watch(inbox);
  AppLinks::HandOver(inbox, "tessary://link/addFriend?ref=a&uid=1");
  AppLinks::HandOver(inbox, "tessary://link/addFriend?ref=b&uid=2");
  // Half-written, foreign or unreadable files are not links.
  std::ofstream(inbox / "late.part") << "tessary://link/x";
  std::ofstream(inbox / "notes.txt") << "tessary://link/y";
  // This one has the right ending, so it is its line break that keeps it out.
  std::ofstream(inbox / "zz-broken.link") << "line\nbreak";
  EXPECT_THAT(Opened(), testing::ElementsAre("tessary://link/addFriend?ref=a&uid=1",
                                             "tessary://link/addFriend?ref=b&uid=2"));
  // A collected link is used up: a second look finds nothing.
  EXPECT_THAT(Opened(), testing::IsEmpty());

  // The watch reads the inbox by itself.
  std::vector<std::string> opened;
  links.OnLinkOpened.Subscribe(owner, [&](const std::string& link) { opened.push_back(link); });
  AppLinks::HandOver(inbox, "app://c");
  // No call to Collect here; passing time alone delivers the link.
  loop.Advance(1s);
  EXPECT_THAT(opened, testing::ElementsAre("app://c"));
}

TEST_F(AppLinksTest, ALinkIsOneLineOfBoundedLength) {
  for (const std::string& link :
       {std::string(), std::string("a\nb"), std::string("a\tb"), std::string(2049, 'a')}) {
    EXPECT_FALSE(AppLinks::IsAcceptable(link));
    EXPECT_THROW(AppLinks::HandOver(directory.Path(), link), std::invalid_argument);
    // Where HandOver throws, this leaves the launch link empty without complaint.
    links.SetLaunchLink(link);
    EXPECT_EQ(links.LaunchLink(), "");
  }
  // The longest accepted link has 2048 characters; 2049 was refused above.
  EXPECT_TRUE(AppLinks::IsAcceptable(std::string(2048, 'a')));
}

}  // namespace
}  // namespace tessary
