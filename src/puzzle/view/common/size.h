// For the parts of the board and of the rack that adapt to how many cells there are.
#pragma once

#include <glm/vec2.hpp>

namespace tessary::puzzle {

class ISize {
 public:
  virtual ~ISize() = default;
  virtual void SetSize(glm::ivec2 size) = 0;
};

}  // namespace tessary::puzzle
