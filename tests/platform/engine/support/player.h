// The agent's operations, and shorthands over them that name an object by a path ("OKButton",
// "Popup//Title") and throw, saying what was on screen, when the game is not as expected.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/agent/driver.h"

namespace tessary {

class Player : public Driver {
 public:
  using Driver::Find;
  using Driver::Tap;

  // The one active object at `path`.
  FoundObject Find(std::string_view path) const;
  bool Sees(std::string_view path) const { return !Find(By::Path, path).empty(); }
  bool SeesText(std::string_view text) const { return !Find(By::Text, text).empty(); }
  std::string TextOf(std::string_view path) const { return Find(path).Text; }

  // These run frames for up to `limit` of virtual time.
  FoundObject WaitFor(std::string_view path, Seconds limit = 20s);
  void WaitUntilGone(std::string_view path, Seconds limit = 20s);
  // Waits until a tap would reach the object, then taps its centre.
  void Tap(std::string_view path, Seconds limit = 20s);
  void Drag(std::string_view from, std::string_view to, Seconds duration = 0.3s);

  // Writes screenshots/NAME.png beside the test program, and gives that path.
  std::filesystem::path Snapshot(std::string_view name) const;

 private:
  void RunFramesUntil(const std::function<bool()>& condition, Seconds limit,
                      std::string_view failure);
};

}  // namespace tessary
