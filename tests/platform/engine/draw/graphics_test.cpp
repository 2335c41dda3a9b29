/*
 * Draws each kind of graphic on a canvas of 100 by 100 pixels and compares single pixels or whole
 * pictures with what geometry and blending predict. Positions in markup and code count from the
 * middle of the canvas, while pixels count from the top left, so a box of size 80 covers pixels 10
 * to 89. The ground is black, which lets a faded colour be read directly from its alpha.
 */
#include "platform/engine/draw/cutout_overlay.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/mesh_graphic.h"
#include "platform/engine/draw/particles.h"
#include "platform/engine/support/draw_test.h"

namespace tessary {
namespace {

using GraphicsTest = DrawTest;

// Red, with a green right half.
Sprite Flag() {
  return Sprite::Decode(R"(<svg viewBox="0 0 4 2"><rect width="4" height="2" fill="#F00"/>
                           <rect x="2" width="2" height="2" fill="#0F0"/></svg>)");
}

TEST_F(GraphicsTest, ABoxHasSmoothCornersABorderAndALipAndFadesAsOne) {
  SceneObject& canvas = BuildCanvas(
      "<Box Name='Box' Size='80' Radius='20' Color='#F00' Border='4' BorderColor='#0F0' Lip='10' "
      "LipColor='#00F'/>");
  const Bitmap picture = renderer.Capture();
  EXPECT_EQ(ColorAt(picture, 50, 9), "000000");
  // Row 10 is the first of the border's four rows, so the face begins at row 14. The lip takes the
  // bottom ten rows, 80 to 89.
  EXPECT_EQ(ColorAt(picture, 50, 10), "00FF00");
  EXPECT_EQ(ColorAt(picture, 50, 14), "FF0000");
  EXPECT_EQ(ColorAt(picture, 50, 89), "0000FF");
  EXPECT_EQ(ColorAt(picture, 12, 12), "000000");
  // The pixel lies on the curve of the corner and is only partly covered, hence the wide
  // tolerance.
  EXPECT_NEAR(picture.At(20, 12).G, 128, 100);
  for (int y = 0; y < 100; ++y) {
    EXPECT_NEAR(picture.At(10, y).B, picture.At(89, y).B, 2) << "lopsided in row " << y;
  }

  // 0.2 of 255 is 51, or 33 in hex. The face and the lip both give exactly that, so no layer shows
  // through another.
  canvas.Find("Box")->RequireComponent<Graphic>().SetAlpha(0.2f);
  EXPECT_EQ(ColorAt(50, 70), "330000");
  EXPECT_EQ(ColorAt(50, 85), "000033");
}

TEST_F(GraphicsTest, AnImageFitsFillsAndSlices) {
  // The flag is twice as wide as high, so by default it fills rows 25 to 74 and leaves row 20
  // empty. Stretch and Cover reach that row, and the tint multiplies the red. The radius of 50
  // cuts the corner at (5, 5).
  struct Case {
    const char* Fields;
    IVec2 At;
    const char* Expected;
  };
  // A clockwise fill of 0.3 covers 108 degrees from the top: (98, 27) lies at about 65 degrees and
  // (55, 70) at about 165. In the last case the left slice is 2.5 / 0.25 = 10 pixels wide, so x =
  // 20 falls in the stretched middle, which is green.
  for (const Case& test : std::initializer_list<Case>{
           {"", {49, 30}, "FF0000"},  // four units of drawing still make a sharp edge
           {"", {50, 30}, "00FF00"},
           {"", {40, 20}, "000000"},
           {"Fit='Stretch' Color='#800'", {40, 20}, "880000"},
           {"Fit='Cover' Radius='50'", {40, 20}, "FF0000"},
           {"Fit='Cover' Radius='50'", {5, 5}, "000000"},
           {"FillAmount='0.6'", {59, 50}, "00FF00"},
           {"FillAmount='0.6'", {60, 50}, "000000"},
           {"FillAmount='0.3' FillFrom='Clockwise'", {98, 27}, "00FF00"},
           {"FillAmount='0.3' FillFrom='Clockwise'", {55, 70}, "000000"},
           {"Slices='2.5 0 0.5 0' PixelsPerUnit='0.25'", {20, 5}, "00FF00"},
       }) {
    SceneObject& canvas = BuildCanvas(fmt::format("<Image Name='Flag' {}/>", test.Fields));
    canvas.GetComponentInChildren<Image>()->SetSprite(Flag());
    EXPECT_EQ(ColorAt(test.At.x, test.At.y), test.Expected) << test.Fields;
    // Removed so that the next case is not drawn over this one.
    canvas.Destroy();
  }
}

TEST_F(GraphicsTest, SpritesComeFromKeysAndBytesAndBadOnesAreRefused) {
  for (const char* key : {"art/coin", "emoji:🦊", "emoji:⚙️", "emoji:🇪🇸", "icon:arrow_back"}) {
    const Bitmap picture = Sprite::Parse(key).Rasterise({32, 32});
    EXPECT_GT(picture.At(8, 16).A, 100) << key;
    EXPECT_EQ(picture.At(0, 0).A, 0) << key;
  }
  // Find answers an unknown key, or one that climbs out of the folder, with an empty sprite.
  // Markup with such a key throws instead.
  for (const char* key :
       {"art/nothing", "emoji:fox", "emoji:", "icon:no_such_icon", "../config/tessary"}) {
    EXPECT_FALSE(Sprite::Find(key)) << key;
  }
  EXPECT_THROW(BuildCanvas("<Image Name='A' Sprite='icon:no_such_icon'/>"), AssetError);

  const Bitmap original({6, 3}, {200, 100, 0, 255});
  const std::string png = original.EncodePng();
  EXPECT_TRUE(Sprite::Decode(png).ToBitmap() == original);
  // JPEG loses detail, so the colour may be off by a little, while PNG must come back exactly.
  EXPECT_NEAR(Sprite::Decode(original.EncodeJpeg()).ToBitmap().At(2, 1).R, 200, 4);
  // A small picture read when drawn is read from its file again for each size, and a large one
  // keeps its pixels; both are drawn as the picture itself is.
  for (const glm::ivec2 size : {glm::ivec2{40, 20}, glm::ivec2{600, 300}}) {
    Bitmap picture(size);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // The values vary along both axes, so a shifted or swapped row would show. The casts wrap
        // them at 256.
        picture.Row(y)[x] = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5), 90,
                             255};
      }
    }
    const Sprite decoded = Sprite::DecodeWhenDrawn(picture.EncodePng());
    for (const glm::ivec2 shown : {size, size / 2, size / 3}) {
      EXPECT_TRUE(decoded.Rasterise(shown) == picture.Resized(shown)) << size.x << " " << shown.x;
    }
  }
  // Empty, cut-off and foreign bytes give an empty sprite, not an exception.
  for (const std::string& bytes :
       {std::string(), png.substr(0, 20), std::string("<html>404</html>")}) {
    EXPECT_FALSE(Sprite::Decode(bytes));
  }
}

TEST_F(GraphicsTest, AMeshDrawsSharedEdgesOnceAndMustBeSound) {
  auto& graphic =
      *BuildCanvas("<MeshGraphic Name='Mesh' Alpha='0.2'/>").GetComponentInChildren<MeshGraphic>();
  // Two triangles, wound in opposite directions, share the diagonal from corner 0 to corner 2. At
  // an alpha of 0.2 a pixel drawn by both would be brighter than 51.
  graphic.SetMesh({{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}, {0, 1, 2, 0, 3, 2}});
  EXPECT_TRUE(renderer.Capture().Cropped({30, 30}, {40, 40}) ==
              Bitmap({40, 40}, {51, 51, 51, 255}));
  // There is one point, so index 1 is out of range.
  EXPECT_THROW(graphic.SetMesh({{{0, 0}}, {0, 0, 1}}), std::invalid_argument);
}

TEST_F(GraphicsTest, CutoutsOpenByTheirAlphaAndMayOverlap) {
  auto& overlay = *BuildCanvas("<CutoutOverlay Name='Shade' Softness='2'/>")
                       .GetComponentInChildren<CutoutOverlay>();
  // The first opening covers pixels 10 to 59 across and is fully clear, the second starts at 50
  // and is 0.8 clear. Where they overlap the clearer one holds, and in the second alone a fifth of
  // the white shade stays, 33 in hex. The pixel at (11, 31) is in the rounded corner and keeps the
  // full shade.
  overlay.SetCutout(0, {{{-40, -20}, {10, 20}}, 15, 1});
  overlay.SetCutout(1, {{{0, -10}, {40, 10}}, 0, 0.8f});
  const Bitmap picture = renderer.Capture();
  EXPECT_EQ(ColorAt(picture, 30, 50), "000000");
  EXPECT_EQ(ColorAt(picture, 55, 50), "000000");
  EXPECT_EQ(ColorAt(picture, 80, 50), "333333");
  EXPECT_EQ(ColorAt(picture, 11, 31), "FFFFFF");
}

TEST_F(GraphicsTest, ParticlesBurstFlowStayBehindAndEnd) {
  SceneObject& canvas = BuildCanvas(R"(
    <Particles Name="Burst" Size="0" Burst="5" Lifetime="1 1" Speed="0 0" WorldSpace="true">
      <Particles Name="Flow" Position="0 40" Rate="10" Loop="true" Lifetime="2 2" Speed="0 0"/>
    </Particles>)");
  auto& burst = canvas.Find("Burst")->RequireComponent<Particles>();
  auto& flow = canvas.Find("Burst/Flow")->RequireComponent<Particles>();
  burst.Play();
  loop.Advance(0.25s);
  burst.GetTransform().SetLocalPosition(Vec2{30, 0});
  loop.Advance(0.3s);
  // After 0.55 s a rate of 10 has made five particles. Those of the burst stay at pixel 50 when
  // their emitter moves to 80, because they live in world space.
  EXPECT_EQ(burst.Count(), 5);
  EXPECT_EQ(flow.Count(), 5);
  EXPECT_EQ(ColorAt(50, 50), "FFFFFF");
  EXPECT_EQ(ColorAt(80, 50), "000000");

  loop.Advance(1s);
  EXPECT_FALSE(burst.IsPlaying());
  // Stopping the parent also ends the looping child's flow, but particles already out live for
  // their 2 s, so Flow plays until they are gone.
  burst.Stop();
  EXPECT_TRUE(flow.IsPlaying());
  loop.Advance(2.1s);
  EXPECT_FALSE(flow.IsPlaying());
}

}  // namespace
}  // namespace tessary
