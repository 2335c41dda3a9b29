// The choice between the plain and the best-paying way of showing adverts follows the server.
#include <gmock/gmock.h>

#include "app/shell/support/shell_rig.h"
#include "features/ads/rules/rewarded_videos.h"
#include "platform/engine/support/world_test.h"

namespace tessary::ads {
namespace {

class MultiAdUnitSettingTest : public WorldTest {
 protected:
  ShellRig shell;
};

TEST_F(MultiAdUnitSettingTest, TheBestSelectionIsOnOnlyWhileTheServerSaysSo) {
  shell.Configure = [](ContainerBuilder& builder) {
    builder.Register<MultiAdUnitApplicationSetting>();
  };
  shell.Launch();
  auto& setting = shell.Get<MultiAdUnitApplicationSetting>();
  std::vector<bool> told;
  setting.OnBestSelectionChanged.Subscribe(owner, [&](bool on) { told.push_back(on); });
  EXPECT_FALSE(setting.IsBestAdsSelectionEnabled());
  const auto announced = [this](const char* value) {
    return log.Contains(std::string("MultiAdUnitApplicationSetting updated: ") + value);
  };
  EXPECT_TRUE(announced("False"));

  shell.PatchSetting("Ads_MultiAdUnitConfig", R"({"SelectBestAdsEnabled": true})");
  EXPECT_TRUE(setting.IsBestAdsSelectionEnabled());
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(told.back());
  EXPECT_TRUE(announced("True"));

  // A key that the server no longer sends is off again, not the last value it sent.
  shell.PatchSetting("Ads_MultiAdUnitConfig", "null");
  EXPECT_FALSE(setting.IsBestAdsSelectionEnabled());
  EXPECT_FALSE(told.back());
  EXPECT_TRUE(announced("null"));
}

}  // namespace
}  // namespace tessary::ads
