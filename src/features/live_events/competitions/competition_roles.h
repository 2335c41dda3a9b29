// What the game's competitions offer the rest of the game beside their badge: their popups, the
// collection messages they take, and their timed welcome popup.
#pragma once

#include <memory>

#include "features/live_events/competitions/competition_message_service.h"
#include "features/live_events/competitions/competition_popup_service.h"

namespace tessary {

class TessaryLegacyUIPopupScheduler;

class ICompetitionPopupEvent {
 public:
  virtual ~ICompetitionPopupEvent() = default;

  virtual CompetitionPopupService* PopupService() const = 0;
  virtual void SetupPopupService() = 0;
  virtual Task<> ShowWelcomePopup(CompetitionPopupDataPtr popupData,
                                  CompetitionPopupService::DoneCallback onDone = {}) {
    return PopupService()->ShowWelcomePopup(std::move(popupData), std::move(onDone));
  }
  virtual Task<> ShowMainPopup(CompetitionPopupDataPtr popupData,
                               CompetitionPopupService::DoneCallback onDone = {}) {
    return PopupService()->ShowMainPopup(std::move(popupData), std::move(onDone));
  }
  virtual Task<> ShowInfoPopup(CompetitionPopupDataPtr popupData,
                               CompetitionPopupService::DoneCallback onDone = {}) {
    return PopupService()->ShowInfoPopup(std::move(popupData), std::move(onDone));
  }
};

class IMessageReceiverCompetition {
 public:
  virtual ~IMessageReceiverCompetition() = default;

  virtual CompetitionMessageService* MessageService() const = 0;
  virtual void SetupMessageService() = 0;
  virtual void SetMessageAnimationTarget(HomeScreenBadge& badge) = 0;
};

class ICompetitionTessaryPopupScheduler {
 public:
  virtual ~ICompetitionTessaryPopupScheduler() = default;

  // None when the event schedules no welcome popup.
  virtual std::unique_ptr<TessaryLegacyUIPopupScheduler> CreateTessaryPopupScheduler() = 0;
};

}  // namespace tessary
