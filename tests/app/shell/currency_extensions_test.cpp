// The pictures of products: a config without a picture is a failure, and leaves the image alone.
#include "app/shell/currencies/currency_extensions.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/support/engine_test.h"

namespace tessary {
namespace {

class ConfiguredProduct final : public economy::IProduct {
 public:
  explicit ConfiguredProduct(std::string config) {
    _data.Id = "gems_handful";
    _data.Config = std::move(config);
  }

 protected:
  const economy::ProductData& Data() const override { return _data; }

 private:
  economy::ProductData _data;
};

using ProductIconTest = WorldTest;

TEST_F(ProductIconTest, OnlyAConfigThatNamesAPictureSetsIt) {
  const Sprite before = Sprite::Parse("art/shop/gems_pouch");
  const Sprite wanted = Sprite::Parse("art/shop/gems_handful");
  ASSERT_TRUE(before && wanted);
  const struct {
    std::string Config;
    bool Set;
  } cases[] = {
      {R"({"ImageKey": "art/shop/gems_handful"})", true},
      {R"({"ImageKey": ""})", false},
      {R"({"ProductViewKey": "GemTile"})", false},
      {"", false},
      {"not a config", false},
  };
  for (const auto& [config, set] : cases) {
    SCOPED_TRACE(config);
    auto& image = SceneObject::Create("Icon").AddComponent<Image>();
    image.SetSprite(before);
    EXPECT_EQ(ICurrencyExtentions::SetIcon(ConfiguredProduct(config), image), set);
    EXPECT_EQ(image.GetSprite(), set ? wanted : before);
    image.Object().Destroy();
  }
}

}  // namespace
}  // namespace tessary
