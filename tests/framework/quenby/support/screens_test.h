// A scene with the screens Home and Shop, which slide, and a popup template.
#pragma once

#include "framework/quenby/support/quenby_test.h"

namespace tessary::quenby {

class ScreensTest : public QuenbyTest {
 protected:
  // The identities are added before any scene is shown because the markup in ShowScreens names
  // them by these paths.
  ScreensTest() {
    assets.AddText("test/Main", "<RootScreenIdentity/>");
    assets.AddText("test/Home", "<ScreenIdentity/>");
    assets.AddText("test/Shop", "<ScreenIdentity/>");
    assets.AddText("test/Offer", R"(<ScreenLayer><Canvas/><CanvasGroup/><Object Name="Card"/>
                                      <FadeAndScaleLayerTransition/>
                                    </ScreenLayer>)");
  }

  // `transition` is an element, and `extra` goes into Home.
  void ShowScreens(const std::string& transition = "<SlideTransition/>",
                   const std::string& extra = "") {
    // {0} stands in both screens, so Home and Shop each get a transition of their own, while {1}
    // stands in Home alone. Shop starts inactive.
    Show(fmt::format(R"(<ScreenRoot Name="Main" Identity="test/Main">
          <ScreenRoot Name="Home" Identity="test/Home"><CanvasGroup/>{0}{1}</ScreenRoot>
          <ScreenRoot Name="Shop" Identity="test/Shop" Active="false"><CanvasGroup/>{0}</ScreenRoot>
        </ScreenRoot>)",
                     transition, extra));
  }
  // Needs Start first, since `scope` is empty until then.
  INavigationSystem& Navigation() const { return scope->Resolve<INavigationSystem>(); }
  // Takes the name without its folder: "Shop" loads test/Shop, the path that the scene gives as
  // Identity.
  const ScreenIdentity* Id(const std::string& name) const {
    return assets.Load<ScreenIdentity>("test/" + name).get();
  }
  // This is the layer on the template itself, not on an instance of it.
  ScreenLayer& Offer() const {
    return assets.LoadTemplate("test/Offer").RequireComponent<ScreenLayer>();
  }
};

}  // namespace tessary::quenby
