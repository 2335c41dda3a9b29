// Where the puzzle gets the pictures of its picture clues: the loader that brought the level.
#pragma once

#include <string>

#include "platform/core/async/task.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

class IClueSpriteSource {
 public:
  virtual ~IClueSpriteSource() = default;
  // No picture when there is none of that name.
  virtual Task<Sprite> GetSprite(std::string name, std::string language) = 0;
};

}  // namespace tessary
