/*
 * Registers the services through which the competitions engine reaches the game, and assembles
 * what each known game type shows. Configure only records registrations; the real work happens in
 * its two factories when the container runs them. Making the engine's facade resolves the
 * extension factory, which in turn needs the popup references that CreateUiReferences builds from
 * resolved controllers and the asset list. The badge controller links both ends: it goes into the
 * extension factory, and its badge list is rebuilt once after the facade is created and again on
 * each update the facade reports. RegisterCompetitionTypes stands apart and fills the type
 * registry.
 */
#include "features/live_events/competitions/competitions_configurator.h"
#include "features/live_events/letter_blocker/letter_blocker_popups.h"
#include "features/live_events/letter_blocker/letter_blocker_views.h"

#include "app/game/collection/collection_messages_model.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/ui/navigation/ui_flow_model.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "competitions/competitions_factory.h"
#include "features/live_events/collection/collection_competition.h"
#include "features/live_events/collection/competition_collection_badge.h"
#include "features/live_events/collection/mini_event_controller.h"
#include "features/live_events/collection/mini_event_info_popup_controller.h"
#include "features/live_events/collection/mini_event_views.h"
#include "features/live_events/collection/mini_event_welcome_popup_controller.h"
#include "features/live_events/competitions/competition_asset_reference.h"
#include "features/live_events/competitions/competition_badge_controller.h"
#include "features/live_events/competitions/tessary_competition_extension_factory.h"
#include "features/live_events/competitions/tessary_game_ports.h"
#include "features/live_events/leaderboard/leaderboard_collection_badge.h"
#include "features/live_events/leaderboard/leaderboard_collection_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_info_popup_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_views.h"
#include "features/live_events/leaderboard/leaderboard_collection_welcome_popup_controller.h"
#include "features/live_events/leaderboard/leaderboard_competition.h"
#include "foundation/scopes/register_asset.h"
#include "platform/engine/assets/type_registry.h"
#include "platform/services/device/device_facts.h"

namespace tessary {
namespace {

// Finds the asset entry of a game type and narrows it to the entry class the caller needs. The
// result points into the list, so it must not be kept longer than the list itself.
template <class Expected>
const Expected* ReferenceOf(const CompetitionAssetReferenceList& list, std::string_view type) {
  const CompetitionAssetReference* found = list.GetCompetitionAssetReference(type);
  // A missing entry is tolerated and reported as null, while an entry of the wrong class throws
  // std::bad_cast from the reference cast below. A pointer cast there would return null instead
  // and make the wrong class look like a missing entry.
  if (!found) return nullptr;
  // An entry of another kind is an authoring mistake.
  return &dynamic_cast<const Expected&>(*found);
}

// Builds a reference with the base fields only. Expected picks the class of the asset entry; the
// other three name the popup controllers, which the container must be able to resolve.
template <class Expected, class Welcome, class Progress, class Info>
std::shared_ptr<TessaryCompetitionUIReference> BuildReference(
    Container& resolver, const CompetitionAssetReferenceList& list, std::string_view type) {
  // The entry decides only the badge and its slot. With no entry the popups are still resolved and
  // stored, the badge template is null and the slot falls back to Left, so whoever uses the
  // template must allow for null.
  const Expected* entry = ReferenceOf<Expected>(list, type);
  return std::make_shared<TessaryCompetitionUIReference>(
      std::string(type), resolver.Resolve<Welcome>(), resolver.Resolve<Progress>(),
      resolver.Resolve<Info>(), entry ? entry->BadgeTemplate : nullptr,
      entry ? entry->BadgePosition : BadgePosition::Left);
}

}  // namespace

namespace live_events {

// The badge part comes from a BadgeCompetitionAssetReference, so the entry stored under this game
// type must be of that class or derive from it.
std::shared_ptr<TessaryCompetitionUIReference>
CompetitionsConfigurator::CreateCollectionEventReferences(
    Container& resolver, const CompetitionAssetReferenceList& assetReferences) {
  return BuildReference<BadgeCompetitionAssetReference, MiniEventWelcomePopupController,
                        MiniEventController, MiniEventInfoPopupController>(
      resolver, assetReferences, CollectionCompetition::kGameType);
}

std::shared_ptr<TessaryCompetitionUIReference>
CompetitionsConfigurator::CreateCollectionLeaderboardEventReferences(
    Container& resolver, const CompetitionAssetReferenceList& assetReferences) {
  // This type needs its own entry class because the icon overrides exist only there, which is why
  // BuildReference, limited to the base fields, is not used.
  const auto* entry = ReferenceOf<LeaderboardCompetitionAssetReference>(
      assetReferences, LeaderboardCompetition::kGameType);
  // The overrides are copied out of the entry, so the reference stays valid independently of the
  // list's own vector. Without an entry the vector is empty, the badge template null and the slot
  // Left.
  return std::make_shared<CollectionLeaderboardUIReference>(
      std::string(LeaderboardCompetition::kGameType),
      resolver.Resolve<LeaderboardCollectionWelcomePopupController>(),
      resolver.Resolve<LeaderboardCollectionController>(),
      resolver.Resolve<LeaderboardCollectionInfoPopupController>(),
      entry ? entry->BadgeTemplate : nullptr, entry ? entry->BadgePosition : BadgePosition::Left,
      entry ? entry->CollectionMessageDefinitionOverrides
            : std::vector<CollectionMessageDefinition>());
}

std::shared_ptr<TessaryCompetitionUIReference>
CompetitionsConfigurator::CreateLetterBlockerEventReferences(
    Container& resolver, const CompetitionAssetReferenceList& assetReferences) {
  // The same text serves as the key into the asset list and as the stored CompetitionType.
  // GetReference compares exactly, so a lookup for "LetterBlocker" with a capital B would not find
  // this reference. Since InfoPopup is null here, code that handles references of every type must
  // check it before use.
  const auto* entry =
      ReferenceOf<LetterBlockerCompetitionAssetReference>(assetReferences, "Letterblocker");
  // Its info popup is opened from the progression popup, and not kept in the reference.
  return std::make_shared<TessaryCompetitionUIReference>(
      "Letterblocker", &resolver.Resolve<LetterBlockerWelcomeController>(),
      &resolver.Resolve<LetterBlockerProgressionController>(), nullptr,
      entry ? entry->BadgeTemplate : nullptr, entry ? entry->BadgePosition : BadgePosition::Left);
}

// Each reference carries its own game type and is looked up by it, so the order of the three calls
// matters only if two share a type: GetReference would then return the one added first. A new game
// type needs a further call here, or its lookup returns null.
TessaryCompetitionReferences CompetitionsConfigurator::CreateUiReferences(
    Container& resolver, const CompetitionAssetReferenceList& assetReferences) {
  TessaryCompetitionReferences references;
  references.AddReference(CreateCollectionEventReferences(resolver, assetReferences));
  references.AddReference(CreateCollectionLeaderboardEventReferences(resolver, assetReferences));
  references.AddReference(CreateLetterBlockerEventReferences(resolver, assetReferences));
  return references;
}

void CompetitionsConfigurator::Configure(ContainerBuilder& builder) {
  // The factories below look up both of these when they run, not while Configure does.
  RegisterAsset<CompetitionAssetReferenceList>(builder);
  RegisterAsset<CompetitionBadgeController>(builder);
  builder.Register<TessaryGameLocalePort>().As<competitions::IGameLocalePort>();
  builder.Register<TessaryGameRewardCollectingPort>().As<competitions::IGameRewardCollectingPort>();
  builder.Register<TessaryClanMethods>().As<competitions::IClanMethods>();
  builder.Register<TessaryServerTimeProvider>().As<competitions::IServerTimeProvider>();
  // The arguments must follow the constructor's parameter order. C++ leaves open the order in
  // which they are evaluated, so no Resolve call here may count on another having run first. The
  // extension factory keeps references to nearly all of these objects, which therefore have to
  // outlive it; only the UI references are handed over by value.
  builder
      .RegisterFactory<TessaryCompetitionExtensionFactory>([](Container& container) {
        return std::make_unique<TessaryCompetitionExtensionFactory>(
            container.Resolve<economy::ICurrencyApi>(), container.Resolve<ITransactionController>(),
            container.Resolve<IScreenLockerController>(),
            container.Resolve<ICollectionMessagesController>(),
            container.Resolve<CollectionMessagesModel>(),
            CreateUiReferences(container, container.Resolve<CompetitionAssetReferenceList>()),
            container.Resolve<CompetitionBadgeController>(), container.Resolve<puzzle::CoreInput>(),
            container.Resolve<CoreMetaProgressionUserStateModel>(),
            container.Resolve<TessaryStatisticsSystem>(),
            container.Resolve<PopupSchedulerUserStateModel>(),
            container.Resolve<MetaPopupSchedulerService>(),
            container.Resolve<PopupSchedulerApplicationSetting>(),
            container.Resolve<TessaryWalletWrapper>(),
            container.Resolve<ScreenInputBlockerController>(), container.Resolve<UIFlowModel>());
      })
      .As<competitions::ICompetitionExtensionFactory>();
  // Copied into a local so that the factory captures the number and not the configurator, which
  // may be gone when the factory runs. A change to UpdateIntervalMinutes therefore counts only if
  // made before Configure; left at its default, it gives the engine an interval of 5 minutes.
  const int minutes = UpdateIntervalMinutes;
  builder.RegisterFactory<competitions::ICompetitionsApi>([minutes](Container& container) {
    auto api = competitions::CompetitionsFactory::Create(
        container.Resolve<vantor::IVantor>(), container.Resolve<TessaryClanMethods>(),
        container.Resolve<TessaryCompetitionExtensionFactory>(),
        container.Resolve<TessaryGameLocalePort>(),
        container.Resolve<TessaryGameRewardCollectingPort>(),
        container.Resolve<TessaryServerTimeProvider>(), container.Resolve<IMotorEventsProvider>(),
        container.Resolve<competitions::ScriptableBotsDatabase>(),
        competitions::CompetitionRewardSerializationInfo::Create<KeyAmountPair>(),
        TimeSpan::FromMinutes(minutes), false, kAppVersion);
    // The callback holds the badge controller by reference, and the controller is also passed as
    // the subscription's owner.
    auto& badges = container.Resolve<CompetitionBadgeController>();
    api->OnCompetitionsUpdated().Subscribe(
        badges,
        [&badges](const competitions::CompetitionsContainer&) { badges.UpdateBadgeList(); });
    // The subscription covers only updates reported from now on, so the list is built once by
    // hand; otherwise competitions already present would wait for the next update to show their
    // badges.
    badges.UpdateBadgeList();
    return api;
  });
}

// Configure does not call this: it needs a type registry and no container, so the two have to be
// invoked separately.
void RegisterCompetitionTypes(TypeRegistry& types) {
  // Alongside the list and the badge controller stand the three entry classes that ReferenceOf
  // casts to. A game type with a new entry class needs that class added here as well.
  types.Add<CompetitionBadgeController, CompetitionAssetReferenceList,
            BadgeCompetitionAssetReference, LeaderboardCompetitionAssetReference,
            LetterBlockerCompetitionAssetReference>();
  types.Add<CompetitionTimerBadge, CompetitionCollectionBadge, LeaderboardCollectionBadge>();
  types.Add<RewardScrollTop, RewardScrollBottom, FlagPoleBottom>();
  types.Add<CollectionBar, RewardScrollItem, RewardFlag, RewardScroll, MiniEventView,
            MiniEventWelcomePopupView, MiniEventInfoPopupView>();
  types.Add<LetterBlockerWelcomeView, LetterBlockerProgressionView, LetterBlockerInfoPopupView,
            LetterBlockerProgressionContainerView, LetterBlockerProgressionComponentView,
            LetterBlockerProgressionStepView>();
  types.Add<LeaderboardParticipantCellView, LeaderboardCollectionView,
            LeaderboardCollectionWelcomePopupView, LeaderboardCollectionInfoPopupView>();
}

}  // namespace live_events
}  // namespace tessary
