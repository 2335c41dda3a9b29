/*
 * Turns a competition definition into the object that carries the game's behaviour for it. Create
 * picks a builder by game type, and each builder passes on the subset of the factory's services
 * that its competition needs. The three known types are also handed to the badge controller under
 * the definition's id before they are returned; an unknown type gets an EmptyCompetition and no
 * badge. The factory itself keeps no list of what it has made.
 */
#include "features/live_events/competitions/tessary_competition_extension_factory.h"

#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "features/live_events/letter_blocker/letter_blocker_competition.h"

#include "features/live_events/collection/collection_competition.h"
#include "features/live_events/competitions/competition_badge_controller.h"
#include "features/live_events/leaderboard/leaderboard_competition.h"

namespace tessary {

// Apart from the UI references, which are taken by value and moved in, the parameters are stored
// as C++ references, so the objects behind them must outlive the factory.
TessaryCompetitionExtensionFactory::TessaryCompetitionExtensionFactory(
    economy::ICurrencyApi& currencyApi, ITransactionController& transactionController,
    IScreenLockerController& screenLockerController,
    ICollectionMessagesController& collectionMessagesController,
    CollectionMessagesModel& collectionMessagesModel, TessaryCompetitionReferences references,
    CompetitionBadgeController& badgeController, puzzle::CoreInput& coreInput,
    CoreMetaProgressionUserStateModel& userStateModel, TessaryStatisticsSystem& statisticsSystem,
    PopupSchedulerUserStateModel& popupSchedulerUserStateModel,
    MetaPopupSchedulerService& metaPopupSchedulerService,
    const PopupSchedulerApplicationSetting& popupSchedulerApplicationSetting,
    TessaryWalletWrapper& walletWrapper, ScreenInputBlockerController& screenInputBlockerController,
    const IReadOnlyFlowModel& flowModel)
    : _currencyApi(currencyApi),
      _transactionController(transactionController),
      _screenLockerController(screenLockerController),
      _collectionMessagesController(collectionMessagesController),
      _collectionMessagesModel(collectionMessagesModel),
      _references(std::move(references)),
      _badgeController(badgeController),
      _coreInput(coreInput),
      _userStateModel(userStateModel),
      _statisticsSystem(statisticsSystem),
      _popupSchedulerUserStateModel(popupSchedulerUserStateModel),
      _metaPopupSchedulerService(metaPopupSchedulerService),
      _popupSchedulerApplicationSetting(popupSchedulerApplicationSetting),
      _walletWrapper(walletWrapper),
      _screenInputBlockerController(screenInputBlockerController),
      _flowModel(flowModel) {}

// Never returns null: a type that matches none of the three comparisons falls through to the inert
// competition. A new game type needs a branch here and also a UI reference under the same text.
competitions::CompetitionExtensionPtr TessaryCompetitionExtensionFactory::Create(
    const competitions::CompetitionDefinition& definition) {
  if (definition.GameType == CollectionCompetition::kGameType) {
    return CreateCollectionCompetition(definition);
  }
  if (definition.GameType == LeaderboardCompetition::kGameType) {
    return CreateLeaderboardCompetition(definition);
  }
  if (definition.GameType == LetterBlockerCompetition::kGameType) {
    return CreateLetterBlockerCompetition(definition);
  }
  // It refuses registration, yet it is a full TessaryCompetition, so Init still starts its three
  // waits, which end in the base class's empty hooks.
  return std::make_shared<EmptyCompetition>(_collectionMessagesController, _currencyApi,
                                            _walletWrapper);
}

competitions::CompetitionExtensionPtr
TessaryCompetitionExtensionFactory::CreateCollectionCompetition(
    const competitions::CompetitionDefinition& definition) {
  // Of the three builders, only this one uses the screen input blocker and the flow model.
  auto competition = std::make_shared<CollectionCompetition>(
      _collectionMessagesController, _userStateModel, _currencyApi, _transactionController,
      _references, _badgeController, _coreInput, _statisticsSystem, _popupSchedulerUserStateModel,
      _metaPopupSchedulerService, _popupSchedulerApplicationSetting, _walletWrapper,
      _screenInputBlockerController, _flowModel);
  // Nothing has called Init on the competition yet, so the id is taken from the definition. Using
  // the id rather than the game type also tells apart two competitions of the same type.
  _badgeController.AddBadgeEvent(definition.Id, competition);
  return competition;
}

competitions::CompetitionExtensionPtr
TessaryCompetitionExtensionFactory::CreateLeaderboardCompetition(
    const competitions::CompetitionDefinition& definition) {
  // Takes the smallest set of services of the three: no core input, transactions or statistics.
  auto competition = std::make_shared<LeaderboardCompetition>(
      _collectionMessagesController, _userStateModel, _currencyApi, _badgeController, _references,
      _popupSchedulerApplicationSetting, _popupSchedulerUserStateModel, _metaPopupSchedulerService,
      _walletWrapper);
  _badgeController.AddBadgeEvent(definition.Id, competition);
  return competition;
}

competitions::CompetitionExtensionPtr
TessaryCompetitionExtensionFactory::CreateLetterBlockerCompetition(
    const competitions::CompetitionDefinition& definition) {
  // The user state model is passed twice, as second and eleventh argument, since the constructor
  // takes it in both places. Transactions and statistics travel in the Services struct instead of
  // the plain argument list.
  auto competition = std::make_shared<LetterBlockerCompetition>(
      _collectionMessagesController, _userStateModel, _currencyApi, _references, _badgeController,
      _coreInput, _collectionMessagesModel, _screenLockerController,
      _popupSchedulerApplicationSetting, _popupSchedulerUserStateModel, _userStateModel,
      _metaPopupSchedulerService, _walletWrapper,
      LetterBlockerCompetition::Services{_transactionController, _statisticsSystem});
  // The badge controller and the caller receive the same shared object, so a change made through
  // one is seen by the other.
  _badgeController.AddBadgeEvent(definition.Id, competition);
  return competition;
}

}  // namespace tessary
