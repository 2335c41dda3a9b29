// The friends tab of the bottom menu; it adds nothing to a tab.
#pragma once

#include "menu/tabs/tab_view.h"

namespace tessary::menu {

class FriendsView final : public TabView {};

}  // namespace tessary::menu
