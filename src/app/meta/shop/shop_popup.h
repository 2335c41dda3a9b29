// The small shop that opens when the player lacks gems. The shop feature implements this.
#pragma once

#include "platform/core/async/task.h"

namespace tessary {

class IShopPopup {
 public:
  virtual ~IShopPopup() = default;
  // Ends when the shop has closed.
  virtual Task<> Open() = 0;
  // Wherever it stands among the layers.
  virtual void CloseIfActive() = 0;
};

}  // namespace tessary
