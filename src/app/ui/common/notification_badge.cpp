/*
 * Writes a text to a badge's label and switches its object on or off, catching what is thrown so
 * that the caller carries on.
 */
#include "app/ui/common/notification_badge.h"

#include "app/ui/common/report_failure.h"

namespace tessary {

bool NotificationBadge::IsAlive() const { return !IsDestroyed() && _text; }

void NotificationBadge::SetUnreadText(const std::optional<std::string>& text, bool showSceneObject,
                                      bool hideIfNullOrEmpty) {
  if (!IsAlive()) return;
  try {
    if (hideIfNullOrEmpty && (!text || text->empty())) {
      Object().SetActive(false);
      return;
    }
    _text->SetText(text.value_or(""));
    // False leaves the object as it was; it does not hide it.
    if (showSceneObject) Object().SetActive(true);
  } catch (...) {
    ReportFailure(std::current_exception(), this);
  }
}

}  // namespace tessary
