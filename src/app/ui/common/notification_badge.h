// The count on the corner of a button, which goes away when there is nothing to count.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/component.h"
#include "platform/engine/text/text.h"

namespace tessary {

class NotificationBadge final : public Component {
 public:
  // The badge, its object and its label are all still there.
  bool IsAlive() const;
  // Shows the text, or hides the badge when there is none and `hideIfNullOrEmpty` asks for that.
  // It never throws: a failure is logged and reported.
  void SetUnreadText(const std::optional<std::string>& text, bool showSceneObject,
                     bool hideIfNullOrEmpty);

  void Describe(Fields& f) override { f("Text", _text); }

 private:
  Handle<Text> _text;
};

}  // namespace tessary
