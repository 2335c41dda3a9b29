// The source of a button's count badge: the text that the badge shows, empty for no badge, and an
// event for each moment at which that text may have changed.
#pragma once

#include <string>

#include "platform/core/events/event.h"

namespace tessary {

class IUnreadDataHandle {
 public:
  virtual ~IUnreadDataHandle() = default;

  virtual std::string GetUnread() const = 0;
  // Stops listening to what it counts; the text stays as it was last.
  virtual void Dispose() = 0;

  Event<> OnUpdated;
};

}  // namespace tessary
