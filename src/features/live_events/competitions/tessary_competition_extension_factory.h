// Gives every new competition the game's behaviour for its game type: the collection event, the
// collection leaderboard, the letter blocker, or an inert one for a type the game does not know.
#pragma once

#include "competitions/competitions_api.h"
#include "features/live_events/competitions/tessary_competition_references.h"

namespace tessary {

// Declarations are enough for these classes because the factory holds them only by reference.
// TessaryCompetitionReferences is a member by value, so its header has to be included above.
class CollectionMessagesModel;
class CompetitionBadgeController;
class CoreMetaProgressionUserStateModel;
class ICollectionMessagesController;
namespace economy {
class ICurrencyApi;
}
class IScreenLockerController;
class ITransactionController;
class MetaPopupSchedulerService;
class PopupSchedulerApplicationSetting;
class PopupSchedulerUserStateModel;
class IReadOnlyFlowModel;
class ScreenInputBlockerController;
class TessaryStatisticsSystem;
class TessaryWalletWrapper;
namespace puzzle {
class CoreInput;
}

// Because of its reference members the factory cannot be assigned to, and it owns none of the
// services behind them.
class TessaryCompetitionExtensionFactory final : public competitions::ICompetitionExtensionFactory {
 public:
  // The parameter order differs from that of the competitions' own constructors, so check each
  // list separately when adding a service.
  TessaryCompetitionExtensionFactory(
      economy::ICurrencyApi& currencyApi, ITransactionController& transactionController,
      IScreenLockerController& screenLockerController,
      ICollectionMessagesController& collectionMessagesController,
      CollectionMessagesModel& collectionMessagesModel, TessaryCompetitionReferences references,
      CompetitionBadgeController& badgeController, puzzle::CoreInput& coreInput,
      CoreMetaProgressionUserStateModel& userStateModel, TessaryStatisticsSystem& statisticsSystem,
      PopupSchedulerUserStateModel& popupSchedulerUserStateModel,
      MetaPopupSchedulerService& metaPopupSchedulerService,
      const PopupSchedulerApplicationSetting& popupSchedulerApplicationSetting,
      TessaryWalletWrapper& walletWrapper,
      ScreenInputBlockerController& screenInputBlockerController,
      const IReadOnlyFlowModel& flowModel);

  // Game types are compared exactly.
  competitions::CompetitionExtensionPtr Create(
      const competitions::CompetitionDefinition& definition) override;

  // Returns the factory's own copy, not a new one; the result is valid only while the factory
  // lives.
  const TessaryCompetitionReferences& References() const { return _references; }

 private:
  // This builder and the next two do not check the game type themselves; Create must have matched
  // it first. Each also adds its competition to the badge controller, so calling one has an effect
  // beyond the returned object.
  competitions::CompetitionExtensionPtr CreateCollectionCompetition(
      const competitions::CompetitionDefinition& definition);
  competitions::CompetitionExtensionPtr CreateLeaderboardCompetition(
      const competitions::CompetitionDefinition& definition);
  competitions::CompetitionExtensionPtr CreateLetterBlockerCompetition(
      const competitions::CompetitionDefinition& definition);

  economy::ICurrencyApi& _currencyApi;
  ITransactionController& _transactionController;
  // Used by the letter blocker only, as is the collection messages model.
  IScreenLockerController& _screenLockerController;
  ICollectionMessagesController& _collectionMessagesController;
  CollectionMessagesModel& _collectionMessagesModel;
  // The one member held by value. It shares ownership of the UI references, so they live at least
  // as long as the factory.
  TessaryCompetitionReferences _references;
  // Receives each competition of a known type when it is created.
  CompetitionBadgeController& _badgeController;
  puzzle::CoreInput& _coreInput;
  // Goes to all three known types, but not to the inert competition.
  CoreMetaProgressionUserStateModel& _userStateModel;
  TessaryStatisticsSystem& _statisticsSystem;
  PopupSchedulerUserStateModel& _popupSchedulerUserStateModel;
  MetaPopupSchedulerService& _metaPopupSchedulerService;
  const PopupSchedulerApplicationSetting& _popupSchedulerApplicationSetting;
  // Together with the currency API and the collection messages controller, this is all that the
  // TessaryCompetition base needs, and so all that the inert competition gets.
  TessaryWalletWrapper& _walletWrapper;
  ScreenInputBlockerController& _screenInputBlockerController;
  const IReadOnlyFlowModel& _flowModel;
};

}  // namespace tessary
