/*
 * Turns collected messages into a score per happening and opens the wheel popup when that score is
 * full. FilterCollectionMessagesToReceive picks the messages that count and packs them, with their
 * happening, into records; AllocateCollectionMessages takes such a record, raises the score, moves
 * the badge and, once a spin is owed, runs ShowMainPopup. The EventPlayerState ties these steps
 * together: Score counts items and ClaimedStep holds the spins still owed, which the popup
 * receives as its free spins. Changes to it last only once SetPlayerState has been called.
 */
#include "features/live_events/spinner_event/spinner_game_event.h"

#include "app/ui/common/screen_input_blocker.h"
#include "features/ads/rules/rewarded_videos.h"
#include "features/spinner/popup/spinner_popup.h"
#include "platform/core/async/waits.h"
#include "platform/core/text/format.h"
#include "platform/engine/terms/terms.h"

namespace tessary {

void SpinnerGameEventData::Describe(Fields& f) {
  GameEventData::Describe(f);
  f("CollectionItem", CollectionItem, kNullIfEmpty)("CollectionItemAmount", CollectionItemAmount);
  f("PopupViewOverride", PopupViewOverride, kNullIfEmpty);
  f("BadgeOverride", BadgeOverride, kNullIfEmpty);
  f("DoubleRewardsRewardedVideoSetting", DoubleRewardsRewardedVideoSetting);
  f("SpinnerRewards", SpinnerRewards);
}

void SpinnerGameEvent::Describe(Fields& f) {
  BadgeGameEventType::Describe(f);
  f("CollectionMessageDefinitionOverrides", _collectionMessageDefinitionOverrides);
  f("BadgeOverrides", _badgeOverrides);
}

// The controller is optional, so without one the event simply receives no messages. It is handed
// this object itself, which is why Dispose has to unregister it again.
void SpinnerGameEvent::InitHappeningType() {
  if (auto* messages = _services.CollectionMessagesController)
    messages->RegisterReceiver(*this, false, kReceiverPriority);
}

void SpinnerGameEvent::Dispose() {
  BadgeGameEventType::Dispose();
  if (auto* messages = _services.CollectionMessagesController) messages->UnregisterReceiver(*this);
}

// Falls back to the default template when the settings are missing, name no override, or name a
// key without a usable badge. An entry whose key matches but whose badge is empty does not end the
// search, so a later entry with the same key can still win.
Handle<HomeScreenBadge> SpinnerGameEvent::GetBadgeTemplate(const HappeningData& happening) {
  const auto settings = GetClientSettingForHappening<SpinnerGameEventData>(&happening);
  if (!settings || settings->BadgeOverride.empty()) return _badgeTemplate;
  for (const BadgeOverride& entry : _badgeOverrides) {
    if (entry.Key == settings->BadgeOverride && entry.Badge) return entry.Badge;
  }
  return _badgeTemplate;
}

void SpinnerGameEvent::AddedBadge(HomeScreenBadge& homeScreenBadge, const std::string& dataId) {
  BadgeGameEventType::AddedBadge(homeScreenBadge, dataId);
  const GameEventPopupDataPtr data = GetPopupDataFromBadge(homeScreenBadge);
  if (!data) {
    CDebug::LogError("GameEventPopupData is null for badge " + homeScreenBadge.Id(), this);
    return;
  }
  // A missing setting or a badge that is not a ProgressBadge is thrown and caught here, so it is
  // reported and the badge stays on the screen without its numbers.
  try {
    const auto settings = GetClientSettingForHappening<SpinnerGameEventData>(&data->HappeningData);
    auto* badge = dynamic_cast<ProgressBadge*>(&homeScreenBadge);
    if (!settings || !badge) throw std::runtime_error("the spinner badge shows no progress");
    badge->Setup(data->PlayerState->Score, settings->CollectionItemAmount);
  } catch (const std::exception& error) {
    ReportFailure(error.what(), this);
  }
}

// Returns at most one record per active happening. An error ends the loop, but the records built
// before it are still returned.
std::vector<CollectionMessageReceiverData> SpinnerGameEvent::FilterCollectionMessagesToReceive(
    const std::vector<CollectionMessage>& messages) {
  std::vector<CollectionMessageReceiverData> records;
  try {
    for (const HappeningData& happening : ActiveStateEvents()) {
      if (!LevelRequirementMet(happening) || HasCompletedActiveState(happening) ||
          !GetRoom(&happening))
        continue;
      const auto settings = GetClientSettingForHappening<SpinnerGameEventData>(&happening);
      if (!settings) throw std::runtime_error("no settings for event " + happening.Name);
      std::vector<CollectionMessage> taken;
      for (const CollectionMessage& message : messages) {
        // Messages are copied rather than taken out of the list, so two happenings that collect
        // the same item both count it.
        if (message.Key == settings->CollectionItem) taken.push_back(message);
      }
      // Leaving before the badge is looked up means that a missing badge is an error only when
      // there is something to fly to it.
      if (taken.empty()) continue;
      HomeScreenBadge* badge = GetBadge(happening);
      if (!badge) {
        throw std::runtime_error("Badge is null in GetVisualAllocationData of " + AssetName() +
                                 " for event " + happening.Name + ".");
      }
      // MetaObject carries a copy of the happening, and AllocateCollectionMessages casts it back
      // to exactly this type; storing another type here would make that cast fail.
      records.push_back(
          {.AnimationTargetPosition = badge->AnimationTarget().GetTransform().Position(),
           .CollectionMessages = std::move(taken),
           .DefinitionOverrides = _collectionMessageDefinitionOverrides,
           .MetaObject = happening});
    }
  } catch (const std::exception& error) {
    ReportFailure(error.what(), this);
  }
  return records;
}

// Reads the first message alone, so the list must not be empty. The step is set to 1, not raised:
// with 10 needed, a score of 9 and an amount of 3 give 12 and one spin, and the extra 2 earn
// nothing more.
void SpinnerGameEvent::UpdatedPlayerStateScore(const std::shared_ptr<EventPlayerState>& playerState,
                                               const HappeningData& happening,
                                               const SpinnerGameEventData& settings,
                                               const std::vector<CollectionMessage>& messages) {
  playerState->Score += messages.front().Amount;
  if (playerState->Score >= settings.CollectionItemAmount) playerState->ClaimedStep = 1;
  SetPlayerState(&happening, playerState);
}

Task<> SpinnerGameEvent::AllocateCollectionMessages(CollectionMessageReceiverData data) {
  try {
    // The pointer form of any_cast yields null for a wrong type instead of throwing, which lets
    // the error below name the asset.
    const auto* meta = std::any_cast<HappeningData>(&data.MetaObject);
    if (!meta)
      throw std::runtime_error("Happening data is null in PerformAllocation of " + AssetName() +
                               ".");
    if (data.CollectionMessages.size() != 1) {
      throw std::runtime_error("Event " + AssetName() +
                               " unable to handle anything but one allocation message.");
    }
    const HappeningData happening = *meta;
    const std::shared_ptr<EventPlayerState> state = GetPlayerState(&happening);
    const auto settings = GetClientSettingForHappening<SpinnerGameEventData>(&happening);
    if (!state || !settings) throw std::runtime_error("the spinner event has no state or settings");
    // The new score is written before anything is awaited, so it is kept even if the animation or
    // the popup fails later.
    UpdatedPlayerStateScore(state, happening, *settings, data.CollectionMessages);

    Handle<ProgressBadge> badge = dynamic_cast<ProgressBadge*>(GetBadge(happening));
    if (!badge) throw std::runtime_error("the spinner event's badge shows no progress");
    Task<> animation = badge->UpdateProgress(state->Score);
    // With no spin owed nothing has to wait for the badge, so its animation runs on alone.
    if (state->ClaimedStep < 1) {
      animation.Forget();
      co_return;
    }
    co_await SuppressCancellation(animation);
    // The full score is spent once the badge has shown it; what went beyond the required amount is
    // dropped too.
    state->Score = 0;
    ScreenInputBlockerController* blocker =
        _references ? _references->ScreenInputBlockerController : nullptr;
    // Remembers whether input was blocked at this moment, so that the override is lifted again
    // only if it was set here. Both the failing and the normal way out must reset it.
    const bool forced = blocker && blocker->IsInputBlocked();
    if (forced) blocker->ForceAllowInput();
    try {
      GameEventPopupDataPtr popupData = badge ? GetPopupDataFromBadge(*badge) : nullptr;
      if (!popupData) throw std::runtime_error("the spinner event has no popup data");
      co_await ShowMainPopup(std::move(popupData), {});
    } catch (...) {
      if (forced) blocker->ResetForceAllowInput();
      throw;
    }
    if (forced) blocker->ResetForceAllowInput();
    // The badge may have gone while the popup was open, so its handle is tested again.
    if (badge) badge->Setup(state->Score, settings->CollectionItemAmount);
    SetPlayerState(&happening, state);
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& error) {
    ReportFailure(error.what(), this);
  }
}

// Has no popup of its own to show, and finishes without calling the completed callback.
Task<> SpinnerGameEvent::ShowWelcomePopup(GameEventPopupDataPtr /*data*/, Completed /*completed*/) {
  co_await Yield();
}

Task<> SpinnerGameEvent::ShowEventOverPopup(GameEventPopupDataPtr /*data*/,
                                            Completed /*completed*/) {
  co_await Yield();
}

Task<> SpinnerGameEvent::ShowMainPopup(GameEventPopupDataPtr data, Completed completed) {
  const HappeningData happening = data->HappeningData;
  const auto settings = GetClientSettingForHappening<SpinnerGameEventData>(&happening);
  if (!settings || !data->PlayerState || !_references)
    throw std::runtime_error("the spinner popup cannot open for " + happening.Name);
  // GetSpinnerPopupData reads the settings from this field, so it must be filled before that call.
  data->ApplicationSettings = settings;
  const std::shared_ptr<EventPlayerState> state = data->PlayerState;
  // Makes up for a full score whose spin was not noted: 10 of 10 with step 0 becomes step 1. A
  // step already above 0 is left alone.
  if (state->Score >= settings->CollectionItemAmount && state->ClaimedStep < 1)
    state->ClaimedStep = 1;

  spinner::SpinnerPopupController& popup = *_references->Popup;
  // Subscribed before the popup is set up, so that no spin is missed. The handler holds a
  // reference to the popup and is cancelled on both ways out.
  const Subscription spun =
      popup.OnSpinnerWheelDone.Subscribe(*this, [this, state, happening, &popup] {
        // Told as the spin's payment goes out and again when the spin is over: what is owed is
        // what the popup has left, where a refused payment has given its spin back.
        state->ClaimedStep = std::max(0, popup.FreeSpins());
        state->ClaimedScore = 0;
        state->Score = 0;
        SetPlayerState(&happening, state);
      });
  try {
    co_await popup.Setup(GetSpinnerPopupData(*data)).AddToFlow();
  } catch (...) {
    spun.Cancel();
    throw;
  }
  spun.Cancel();
  // The badge is looked up afresh after the wait, as the one from before may have been replaced.
  if (auto* badge = dynamic_cast<ProgressBadge*>(GetBadge(happening)))
    badge->Setup(state->Score, settings->CollectionItemAmount);
  if (completed) completed();
}

SpinnerPopupData SpinnerGameEvent::GetSpinnerPopupData(const GameEventPopupData& data) const {
  const auto* settings = dynamic_cast<const SpinnerGameEventData*>(data.ApplicationSettings.get());
  if (!settings) throw std::runtime_error("the spinner popup needs the spinner event's settings");
  const EventPlayerState& state = *data.PlayerState;
  SpinnerPopupData popup;
  popup.DoubleRewardsRewardedVideo = GetRewardedVideoSpinnerSetting(*settings);
  popup.FreeSpins = state.ClaimedStep;
  // A key made up of nothing but spaces and tabs counts as missing, and the plain name is shown
  // instead.
  popup.Title = settings->NameKey.find_first_not_of(" \t") != std::string::npos
                    ? Terms::Current().Translate(settings->NameKey)
                    : settings->Name;
  popup.Description = settings->Description;
  // With 10 needed and a score of 7 the text speaks of 3; from a full score on, it stays unset.
  if (const int missing = settings->CollectionItemAmount - state.Score; missing >= 1)
    popup.NotAvailableText =
        Format(Terms::Current().Translate("spinner_win_x_more_games"), missing);
  popup.TimerDateTime = data.HappeningData.EndTimeUtc;
  popup.SpinnerRewards = settings->SpinnerRewards;
  popup.EconReason = "SpinnerReward";
  popup.Type = SpinnerPopupType::Weekly;
  popup.ShowBigCloseButton = false;
  popup.ViewOverride = settings->PopupViewOverride;
  return popup;
}

// Gives nothing when the event has no video setting, the ads service is absent, or the video is
// not available.
std::optional<SpinnerPopupData::RewardedVideoSpinnerSetting>
SpinnerGameEvent::GetRewardedVideoSpinnerSetting(const SpinnerGameEventData& settings) const {
  const auto& video = settings.DoubleRewardsRewardedVideoSetting;
  if (!video || !_services.AdsApi) return std::nullopt;
  if (!ads::RewardedVideosExtensions::RewardedVideoAvailable(*_services.AdsApi, *video))
    return std::nullopt;
  return SpinnerPopupData::RewardedVideoSpinnerSetting{
      *video,
      ads::RewardedVideosExtensions::RewardedVideoAvailableFromDateTime(*_services.AdsApi, *video)};
}

}  // namespace tessary
