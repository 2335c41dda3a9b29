// The weekly spinner event: finished games earn its item, which flies to the happening's progress
// badge; once enough are collected the event owes a free spin and opens the weekly wheel. The
// player's progress lives in the happening's room.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/records/rewarded_video_setting.h"
#include "app/shell/records/spinner_popup_data.h"
#include "features/live_events/happenings/happening_game_event_type.h"
#include "features/live_events/happenings/happenings_game_event_model.h"

namespace tessary {

struct SpinnerGameEventData : GameEventData {
  // The key of the collection messages that count.
  std::string CollectionItem;
  // Items needed for one free spin.
  int CollectionItemAmount = 0;
  std::string PopupViewOverride;
  // A key of the event's badge overrides.
  std::string BadgeOverride;
  std::optional<RewardedVideoSetting> DoubleRewardsRewardedVideoSetting;
  std::vector<SpinnerRewardItem> SpinnerRewards;

  void Describe(Fields& f) override;
};

class SpinnerGameEvent final : public BadgeGameEventType {
 public:
  struct BadgeOverride {
    std::string Key;
    Handle<HomeScreenBadge> Badge;

    void Describe(Fields& f) { f("Key", Key)("Badge", Badge); }
  };

  inline static constexpr int kReceiverPriority = 10;

  void AssignPopupReferences(SpinnerGameEventPopupReferences references) {
    _references = references;
  }

  Handle<HomeScreenBadge> GetBadgeTemplate(const HappeningData& happening) override;
  void AddedBadge(HomeScreenBadge& homeScreenBadge, const std::string& dataId) override;

  std::vector<CollectionMessageReceiverData> FilterCollectionMessagesToReceive(
      const std::vector<CollectionMessage>& messages) override;
  Task<> AllocateCollectionMessages(CollectionMessageReceiverData data) override;
  // Adds the message to the score; a full score owes a spin. Writes the state.
  void UpdatedPlayerStateScore(const std::shared_ptr<EventPlayerState>& playerState,
                               const HappeningData& happening, const SpinnerGameEventData& settings,
                               const std::vector<CollectionMessage>& messages);

  Task<> ShowWelcomePopup(GameEventPopupDataPtr data, Completed completed) override;
  Task<> ShowMainPopup(GameEventPopupDataPtr data, Completed completed) override;
  Task<> ShowEventOverPopup(GameEventPopupDataPtr data, Completed completed) override;

  SpinnerPopupData GetSpinnerPopupData(const GameEventPopupData& data) const;
  std::optional<SpinnerPopupData::RewardedVideoSpinnerSetting> GetRewardedVideoSpinnerSetting(
      const SpinnerGameEventData& settings) const;
  void UpdatePlayerState(const HappeningData& happening, std::shared_ptr<EventPlayerState> state) {
    SetPlayerState(&happening, std::move(state));
  }

  void Dispose() override;
  void Describe(Fields& f) override;

 protected:
  void InitHappeningType() override;

 private:
  std::vector<CollectionMessageDefinition> _collectionMessageDefinitionOverrides;
  std::vector<BadgeOverride> _badgeOverrides;
  std::optional<SpinnerGameEventPopupReferences> _references;
};

}  // namespace tessary
