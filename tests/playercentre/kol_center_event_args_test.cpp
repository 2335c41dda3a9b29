// What the centre reports of a tap: the screen, the element and the value, as the analytics read
// them.
#include "playercentre/i_kol_center.h"

#include <gtest/gtest.h>

namespace tessary::playercentre {
namespace {

// A label is turned into lower case with underscores for spaces and "and" for "&". A search swaps
// the roles: "Lost My Coins" becomes the value lost_my_coins, and the element is the fixed word
// search.
TEST(KolCenterEventArgsTest, EachTypeGivesItsValueAndASearchCarriesItsQuery) {
  struct Case {
    std::string_view Element;
    KolCenterEventType Type;
    std::string_view WantedElement, WantedValue;
  };
  using enum KolCenterEventType;
  // The last row casts a bare number to the type: its value must be empty, while element and type
  // still come through.
  const Case cases[] = {
      {"main", KolCenterOpen, "main", "open"},
      {"main", KolCenterClose, "main", "close"},
      {"Push Notifications", ToggleOn, "push_notifications", "open"},
      {"Push Notifications", ToggleOff, "push_notifications", "close"},
      {"Terms & Conditions", Interaction, "terms_and_conditions", "open"},
      {"Lost My Coins", Search, "search", "lost_my_coins"},
      {"main", static_cast<KolCenterEventType>(9), "main", ""},
  };
  for (const Case& c : cases) {
    const KolCenterEventArgs args(c.Element, c.Type);
    EXPECT_EQ(args.Screen, "kol_center");
    EXPECT_EQ(args.Element, c.WantedElement) << c.Element;
    EXPECT_EQ(args.Value, c.WantedValue) << c.Element;
    EXPECT_EQ(args.Type, c.Type);
  }
}

}  // namespace
}  // namespace tessary::playercentre
