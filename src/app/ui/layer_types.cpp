/*
 * Enters the UI classes in the registry it is given, so that they can be looked up as types there.
 * It keeps no state of its own and does all its work in one function. The includes serve the lists
 * below, so a new type needs both its header and an entry.
 */
#include "app/ui/layer_types.h"

#include "app/ui/badges/badge_display.h"
#include "app/ui/common/active_games_button.h"
#include "app/ui/common/alternating_row_layout_group.h"
#include "app/ui/common/integer_picker.h"
#include "app/ui/common/loading_components.h"
#include "app/ui/common/notification_badge.h"
#include "app/ui/common/placement_components.h"
#include "app/ui/common/screen_input_blocker.h"
#include "app/ui/common/speech_bubble.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/common/ui_timer_button.h"
#include "app/ui/feedback/feedback_popup_view.h"
#include "app/ui/navigation/ui_animation_view.h"
#include "app/ui/navigation/ui_flow_controller.h"
#include "app/ui/onboarding/onboarding_view.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/top_bar/top_bar_service.h"
#include "app/ui/top_bar/top_bar_view.h"

namespace tessary {

void RegisterLayerTypes(TypeRegistry& types) {
  // UIButton goes in twice, here under the shorter name "Button" and below like the other types.
  types.AddAs<UIButton>("Button");
  // No name is passed to Add, so whatever name a type is known by has to come from the type
  // itself. Renaming a class, even to mend its spelling, can therefore change how it is found.
  types.Add<UIButton, UITextIconButton, UITimerButton, IntegerPicker, PickerButton>();
  types.Add<ActiveGamesButton, NotificationBadge>();
  types.Add<UIFlowConfig, UIFlowView, NavigationLayerView, UIAnimationView, UIOverlayView,
            UIPopupView>();
  types.Add<LoadingIndicatorComponent, LoadingTextComponent>();
  types.Add<AlternatingRowLayoutGroup, PopupSizeFitter, RepositionAfterTextNonQuenby>();
  types.Add<ButtonClickTracking, UIButtonActionTrigger, TriggerUIEventWhenEnabled,
            RandomizeAnimationStartFrame>();
  types.Add<SpeechBubble, DynamicSpeechBubble, SpeechBubbleButton>();
  types.Add<ScreenInputBlockerConfig, ScreenInputBlockerView>();
  types.Add<OnboardingView, OnboardingDialogueView, OverlayWithCutouts>();
  types.Add<BadgeDisplayConfig, BadgeDisplayView, HomeScreenBadge, HappeningTimerBadge,
            ProgressBadge>();
  types.Add<TopBarConfig, TopBarView, TopBarService, ToggleTopBarVisibilityAction,
            ToggleTopBarCurrenciesVisibiltyAction>();
  types.Add<MetaPopupSchedulerService, CallToActionPopupAction, DismissPopupAction,
            ResetMetaPopupSchedulerFlowAction, SkipNextRemoveLayerInPopupSchedulerAction,
            RemoveAndForceAddPopupAction>();
  // SurveyToggle and SurveyQuestionToggles are entered beside the questions that offer options.
  // The question configs held by ReportCoreData are separate classes and are not entered here.
  types.Add<FeedbackPopupView, TextQuestion, MultipleChoiceQuestion, QuestionTitleText,
            SurveyToggle, SurveyQuestionToggles>();
}

}  // namespace tessary
