// The desktop window: shows draw lists, on the graphics card where there is one and in pixels of
// the engine's own drawing where there is none.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/draw/damage.h"
#include "platform/engine/draw/draw_list.h"

namespace tessary {

enum class WindowDrawing {
  // The engine's own pixels where the only OpenGL would be a software rasteriser, else the card's.
  Chosen,
  OwnPixels,
  GraphicsCard,
};

class Window {
 public:
  // Without a size it opens in portrait, as tall as the desktop allows. Throws, with one line for
  // the player, where there is no display.
  explicit Window(const std::string& title, std::optional<glm::ivec2> size = std::nullopt,
                  WindowDrawing drawing = WindowDrawing::Chosen);
  ~Window();

  // In the units of mouse positions.
  glm::ivec2 Size() const;
  // More than Size on a high-density display.
  glm::ivec2 PixelSize() const;

  // Redraws the parts of the picture that differ from the one shown, which `changes` names, and
  // draws nothing, and says so, where none does. The first call opens the window.
  bool Present(const DrawList& list, const Damage& changes);
  // For when the desktop has lost the window's content.
  void Invalidate();

 private:
  struct Device;
  std::unique_ptr<Device> _device;
  bool _isLost = true;
  // The window stays hidden until its first picture is drawn.
  bool _isOpen = false;
};

}  // namespace tessary
