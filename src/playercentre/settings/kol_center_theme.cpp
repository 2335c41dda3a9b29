/*
 * Lists the members of a theme by name to a Fields visitor, so that code which walks an asset's
 * fields can reach them without knowing the type. A member added to the theme needs an entry here
 * too, or such code never learns of it.
 */
#include "playercentre/settings/kol_center_theme.h"

#include "platform/engine/assets/engine_fields.h"

namespace tessary::playercentre {

void KolCenterTheme::Describe(Fields& f) {
  f("GenericElement", GenericElement)("GenericButton", GenericButton)("Category", Category);
  f("Article", Article)("Title", Title)("Body", Body)("Logo", Logo)("Navbar", Navbar);
  f("PreloaderLoading", PreloaderLoading)("PreloaderError", PreloaderError);
  f("SearchInput", SearchInput)("SearchButton", SearchButton);
  f("SearchBackgroundColor", SearchBackgroundColor)("OverlayBackgroundColor",
                                                    OverlayBackgroundColor);
  f("TitleFontSize", TitleFontSize)("BodyFontSize", BodyFontSize)("ButtonFontSize", ButtonFontSize);
  f("TitleFont", TitleFont)("BodyFont", BodyFont);
}

}  // namespace tessary::playercentre
