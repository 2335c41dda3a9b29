// The base of tests that look at pixels: a screen of 100 x 100, with one unit to a pixel.
#pragma once

#include "platform/engine/draw/draw_types.h"
#include "platform/engine/draw/renderer.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/support/world_test.h"

namespace tessary {

class DrawTest : public WorldTest {
 protected:
  DrawTest() {
    RegisterDrawTypes(assets.Types());
    Screen::Resize({100, 100});
  }

  SceneObject& BuildCanvas(std::string_view children) {
    return Build(fmt::format("<Canvas ReferenceResolution='100 100'>{}</Canvas>", children));
  }

  // "RRGGBB", counted from the top left.
  static std::string ColorAt(const Bitmap& picture, int x, int y) {
    const Pixel pixel = picture.At(x, y);
    return fmt::format("{:02X}{:02X}{:02X}", pixel.R, pixel.G, pixel.B);
  }
  std::string ColorAt(int x, int y) { return ColorAt(renderer.Capture(), x, y); }

  Renderer& renderer = Renderer::Current();
};

}  // namespace tessary
