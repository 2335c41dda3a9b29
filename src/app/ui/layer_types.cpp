#include "app/ui/layer_types.h"

#include "app/ui/common/loading_components.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/ui_animation_view.h"
#include "app/ui/navigation/ui_flow_controller.h"

namespace tessary {

void RegisterLayerTypes(TypeRegistry& types) {
  types.AddAs<UIButton>("Button");
  types.Add<UIButton, UITextIconButton>();
  types.Add<UIFlowConfig, UIFlowView, NavigationLayerView, UIAnimationView, UIOverlayView,
            UIPopupView>();
  types.Add<LoadingIndicatorComponent, LoadingTextComponent>();
}

}  // namespace tessary
