/*
 * Hands the component types around the board to the `TypeRegistry` it is given, grouped by
 * feature; the function keeps no state of its own. Controllers and models such as
 * `PlayersController` are absent, since they do not derive from `Component` and are constructed
 * with arguments by code.
 */
#include "puzzle/view/hud_types.h"

#include "platform/engine/assets/type_registry.h"
#include "puzzle/view/ads/ads_free_toggle_view.h"
#include "puzzle/view/clue_zoom/clue_zoom_tutorial_view.h"
#include "puzzle/view/clue_zoom/clue_zoom_view.h"
#include "puzzle/view/footer/footer_controller_config.h"
#include "puzzle/view/footer/footer_view.h"
#include "puzzle/view/onboarding/core_onboarding_view.h"
#include "puzzle/view/players/players_view.h"
#include "puzzle/view/power_ups/core_power_up_button_view.h"
#include "puzzle/view/power_ups/power_up_definition.h"
#include "puzzle/view/report/report_core_button.h"
#include "puzzle/view/report/report_core_view.h"
#include "puzzle/view/spinner/core_spinner_view.h"
#include "puzzle/view/tutorial/intro_view.h"
#include "puzzle/view/tutorial/slides/scroll_movement_addons.h"
#include "puzzle/view/tutorial/slides/scroll_slide_addons.h"
#include "puzzle/view/tutorial/tutorial_view_tracking.h"

namespace tessary::puzzle {

void RegisterHudTypes(TypeRegistry& types) {
  types.Add<WorldAnchor, PlayersView, PlayerAvatarView, PlayerScoreTarget>();
  // `FooterViewButtonsLayout` describes its nested `ButtonPlacement` pairs from its own
  // `Describe`, so that struct needs no entry here.
  types.Add<FooterView, FooterViewButtonsLayout, FooterControllerConfig, ButtonView>();
  // The base view is listed beside the hint and swap views, each under its own type; a further
  // kind of button would need its own entry too.
  types.Add<CorePowerUpButtonView, HintPowerUpButtonView, SwapPowerUpButtonView>();
  types.Add<PowerUpDefinitionSource, AdsFreeToggleView>();
  types.Add<ScrollSlideConfig, ScrollAnimateToChild, ScrollSnapToChild, ScrollSlideIndicator>();
  types.Add<ScrollSlideAnimationActivator, ScrollSlideDataToAction, ScrollSlideDataToStaticView>();
  types.Add<TutorialView, TutorialViewTracking, IntroView>();
  types.Add<ClueZoomView, ClueZoomTutorialView, ReportCoreButton, ReportCoreView>();
  types.Add<CoreOnboardingView, CoreSpinnerView>();
}

}  // namespace tessary::puzzle
