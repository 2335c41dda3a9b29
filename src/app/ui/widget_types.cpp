/*
 * Fills a type registry with the widgets, views, reward boxes and actions of the user interface,
 * so that asset files can name them. One public function registers the general components itself
 * and then calls three private helpers for sequencer, data-bound and reward types. All of them
 * write to the registry they are handed and keep nothing themselves.
 */
#include "app/ui/widget_types.h"

#include "app/ui/debug_console/drop_down_view_controller.h"

#include "app/ui/components/character_rig.h"
#include "app/ui/components/color_tint_apply.h"
#include "app/ui/components/progress_bar.h"
#include "app/ui/components/ui_toggle.h"
#include "app/ui/components/warped_text.h"
#include "app/ui/items/fragmented_animatable_item_view.h"
#include "app/ui/loaders/custom_loader.h"
#include "app/ui/loaders/mini_loader_tiles.h"
#include "app/ui/presenters/time_left.h"
#include "app/ui/presenters/value_presenters.h"
#include "app/ui/resources/dynamic_resource_view.h"
#include "app/ui/resources/product_views.h"
#include "app/ui/rewards/reward_bubbles.h"
#include "app/ui/rewards/reward_flow.h"
#include "app/ui/rewards/reward_popup_view.h"
#include "app/ui/sequencer/sequencer_actions.h"
#include "app/ui/widgets/bar_widgets.h"
#include "app/ui/widgets/common_actions.h"
#include "app/ui/widgets/economy_widgets.h"
#include "app/ui/widgets/graphic_widgets.h"
#include "app/ui/widgets/list_widgets.h"
#include "app/ui/widgets/localisation_widgets.h"
#include "app/ui/widgets/selector_widgets.h"
#include "app/ui/widgets/themed_games_view_transition.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary {
namespace {

// Covers the animation sequencer, the steps it can be given and the actions that start it or send
// events from it.
void RegisterSequencerTypes(TypeRegistry& types) {
  types.Add<AnimationSequencer, TriggerAnimationSequencerAction, DestroySceneObjectAction>();
  types.Add<RotationAction, ScaleAction, TranslationAction, SpawnAndAnimateAction,
            SpawnParticlesAction>();
  // The string is the name the type is registered under, independent of the class name. Renaming
  // the class is harmless as long as the string stays; changing the string would lose the assets
  // that use it.
  types.AddAs<InvokeControllerEventAction>("InvokeControllerEventAction");
  types.AddAs<InvokeViewEventAction>("InvokeViewEventAction");
}

void RegisterBoundTypes(TypeRegistry& types) {
  using namespace widgets;
  // Both the `widgets::` prefix and the longer names keep these apart from the plain controls.
  // With the using-directive above, an unqualified `Slider` or `Image` would be ambiguous, since
  // `tessary` has its own.
  types.AddAs<widgets::Button>("ButtonWidget").AddAs<widgets::Toggle>("ToggleWidget");
  types.AddAs<widgets::Slider>("SliderWidget").AddAs<widgets::TextInput>("TextInputWidget");
  types.AddAs<widgets::Text>("TextWidget").AddAs<widgets::Image>("ImageWidget");
  types.Add<InputField, IsInteractable, SetInteractableAction, FakeButtonClick>();
  types.Add<DropDownViewController>();
  types.Add<LegacyText, ResourceImage, ColorTintImage, Material, MeshMaterial>();
  types.Add<ObjectSelector, TimeObjectSelector, ButtonEnabler, ColorSelector, SpriteSelector,
            CanvasGroupFadeSelector, ExecuteActionsOnChange, SendEventOnChange>();
  types.Add<List, ListIndex, ListElements, ResourceSceneObject, SceneObjectBinder>();
  types.Add<Localisation, LocalisationPresenter, Fill, SteppedRewardSlider>();
  types.Add<ProductPriceWidget, ItemViewsWidget, GiveRewardsWidget, GiveRewardsModel>();
  // The first two are declared in `tessary` itself and are found without the using-directive.
  types.Add<ConditionalAction, QuenbyButtonTracking, ThemedGamesViewTransition>();
}

// The customizable boxes are registered together with their references types, as each is a type of
// its own to the registry.
void RegisterRewardTypes(TypeRegistry& types) {
  types.Add<Giftbox, CustomizableGiftbox, CustomizableGiftboxReferences>();
  types.Add<CustomizableSuitcase, CustomizableSuitcaseReferences>();
  types.Add<CustomizableSuitcaseWithSpeechBubble, SpeechBubbleRewardSelector>();
  types.Add<RewardPopupView, RewardFlowService, RewardFlowModel>();
}

}  // namespace

// Has to run before an asset that names one of these types is read. A new widget must be added
// here or in one of the helpers, for including its header registers nothing.
void RegisterWidgetTypes(TypeRegistry& types) {
  types.Add<AnimatablePosition, AnimatableScale, VariableSubAnimation, TransformHandle,
            TransformTarget>();
  types.Add<ProgressBar, UIToggle, WarpedText, ColorTintApply>();
  types.Add<Sorrel2DRender, AnimationObjectToggler, RigGizmosHelper>();
  types.Add<HHMMSSFormatter, LocalisedTimeFormatter, TimeLeft, CustomTimeLeft>();
  types.Add<DataGate, SendGateDataAction, FormatText, IntLerper>();
  types.Add<ItemView, AnimatableItemView, AnimatableMultiplierItemView,
            FragmentedAnimatableItemView>();
  types.Add<ResourceView, DynamicResourceView, DynamicResourceViewTweenAnim,
            DynamicResourceViewHapticFeedback>();
  types.Add<ProductContentView, ProductPriceView>();
  types.Add<CustomLoader, CustomLoaderTile, MiniLoaderTiles>();
  RegisterSequencerTypes(types);
  RegisterBoundTypes(types);
  RegisterRewardTypes(types);
}

}  // namespace tessary
