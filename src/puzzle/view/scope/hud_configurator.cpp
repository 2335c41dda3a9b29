/*
 * Registers the services of the interface around the board and starts those that work by
 * themselves. RegisterHud only records how they are made, with the views taken from the scene.
 * StartHud resolves four controllers for the effect of making them, such as subscribing to a
 * button. It needs a scope built from these registrations, and CoreScope calls it before the game
 * is launched.
 */
#include "puzzle/view/scope/hud_configurator.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "app/meta/shop/currency_pack_shop.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/opponents/avatar_config.h"
#include "app/ui/feedback/report_core_config.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "backend/services/user/i_user_methods.h"
#include "foundation/scopes/register_asset.h"
#include "puzzle/model/contract/core_price_controller.h"
#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/boosters/booster_controller.h"
#include "puzzle/view/clue_zoom/clue_zoom_controller.h"
#include "puzzle/view/clues/clue_clicked_controller.h"
#include "puzzle/view/common/board_input_locks.h"
#include "puzzle/view/footer/footer_controller.h"
#include "puzzle/view/footer/footer_controller_config.h"
#include "puzzle/view/onboarding/core_onboarding_view.h"
#include "puzzle/view/players/players_controller.h"
#include "puzzle/view/power_ups/hint_power_up_button_controller.h"
#include "puzzle/view/power_ups/power_up_definition.h"
#include "puzzle/view/power_ups/swap_power_up_button_controller.h"
#include "puzzle/view/report/report_core_button.h"
#include "puzzle/view/report/report_core_view_controller.h"
#include "puzzle/view/scope/register_views.h"
#include "puzzle/view/spinner/core_spinner_controller.h"
#include "puzzle/view/streak/restore_streak_controller.h"
#include "puzzle/view/turn/end_turn_view_controller.h"
#include "puzzle/view/tutorial/intro_view_controller.h"
#include "puzzle/view/tutorial/tutorial_view_controller.h"

namespace tessary::puzzle {

void RegisterHud(ContainerBuilder& builder, const SceneObject& scene) {
  // Each of these must be in the scene even when its feature is off, since RegisterViews throws
  // for a missing one. CoreSpinnerView, for example, has to be found before its controller can
  // hide it when no spin is offered.
  RegisterViews<PlayersView, FooterView, HintPowerUpButtonView, SwapPowerUpButtonView, ClueZoomView,
                ClueZoomTutorialView, CoreOnboardingView, ReportCoreButton, CoreSpinnerView>(
      builder, scene);
  RegisterAsset<FooterControllerConfig>(builder);
  RegisterAsset<PowerUpDefinitionSource>(builder);
  // Started through CoreScope's initialization queue, so StartHud leaves it out.
  builder.Register<PlayersController>();
  builder.Register<FooterController>();
  builder.Register<BoardInputLocks>();
  builder.Register<CorePriceController>();
  builder.Register<PowerUpServices>();
  builder.Register<HintPowerUpButtonController>();
  builder.Register<SwapPowerUpButtonController>();
  builder.Register<ClueZoomController>();
  builder.Register<ClueZoomTutorialViewController>();
  builder.Register<ReportCoreController>();
  // ReportCoreController takes this in its constructor, so resolving that one in StartHud is
  // enough to make both.
  builder.Register<ReportCoreViewController>();
  // GameStage takes this and the intro's controller in its constructor, so neither needs a line in
  // StartHud.
  builder.Register<TutorialViewController>();
  builder.Register<IntroViewController>();
  builder.Register<CoreSpinnerController>();
}

void StartHud(Container& scope) {
  // Only the making matters here: the scope keeps the instances, so the returned references can be
  // dropped.
  scope.Resolve<FooterController>();
  scope.Resolve<ClueZoomController>();
  scope.Resolve<ReportCoreController>();
  // Without this line the spinner's button would stay as the scene has it, with no check of
  // whether a spin is offered and no answer to its clicks.
  scope.Resolve<CoreSpinnerController>();
}

}  // namespace tessary::puzzle
