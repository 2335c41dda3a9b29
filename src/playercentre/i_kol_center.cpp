/*
 * Builds the record of something the player did in the centre, deriving its value from the event
 * type, and prints it as one line of text.
 */
#include "playercentre/i_kol_center.h"

#include "platform/core/text/format.h"
#include "playercentre/text/string_extension.h"

namespace tessary::playercentre {

KolCenterEventArgs::KolCenterEventArgs(std::string_view element, KolCenterEventType type)
    : Screen(StringExtension::ApplyEventFormatting("KOL Center")),
      Element(StringExtension::ApplyEventFormatting(element)),
      Type(type) {
  switch (type) {
    using enum KolCenterEventType;
    case KolCenterOpen:
    case ToggleOn:
    case Interaction:
      Value = "open";
      break;
    case KolCenterClose:
    case ToggleOff:
      Value = "close";
      break;
    case Search:
      // The formatted query moves into Value and Element becomes the fixed word, so searches share
      // one element name.
      Value = std::exchange(Element, "search");
      break;
  }
}

std::string KolCenterEventArgs::ToString() const {
  return Format("Screen: {0} - Element: {1} - Value: {2} - Type: {3}", Screen, Element, Value,
                Type);
}

}  // namespace tessary::playercentre
