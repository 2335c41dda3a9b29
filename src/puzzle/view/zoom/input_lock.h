// The named locks that stop the board from being panned and zoomed. They are not counted: one
// release undoes any number of takings of a name.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/engine/scene/scene_object.h"

namespace tessary::puzzle {

class Zoom2D;

class InputLock final : public Component {
 public:
  bool Locked() const { return !_locks.empty(); }
  // Only taking a lock can zoom out.
  void SetInputLocked(bool locked, std::string_view lockedBy, bool shouldZoomOut = false,
                      bool zoomOutInstant = false);
  void Describe(Fields& f) override;

 private:
  Handle<Zoom2D> _zoom2D;
  std::set<std::string> _locks;
};

}  // namespace tessary::puzzle
