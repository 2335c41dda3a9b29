/*
 * Registers buttons and editable fields in the debug console and carries out what they ask of the
 * game's services. A step's Initialize leaves a wait for the console running and returns; once the
 * console is up, the wait calls AddOptions of the derived class. The options hold lambdas over the
 * adapter's members, so an adapter has to live, at the same address, as long as the console may
 * call them. A typed value just lands in a member, or in TimeUtility for the clock; the services
 * are reached when a button is pressed.
 */
#include "tools/debug/debugger_adapters.h"

#include <fmt/format.h>

#include "app/game/collection/collection_messages.h"
#include "app/meta/player_level/player_level_progression_model.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/ui/debug_console/debug_console.h"
#include "backend/services/friends/friend_methods.h"
#include "backend/services/user/i_user_methods.h"
#include "economy/currencies/currency_api.h"
#include "features/ads/layer/ads_api.h"
#include "features/ads/rules/interstitials.h"
#include "features/ads/rules/rewarded_videos.h"
#include "features/social/links/deep_link_system.h"
#include "features/social/share/share_game_system.h"
#include "features/social/survey/player_survey_controller.h"
#include "foundation/logging/core_logger.h"
#include "platform/core/events/message_bus.h"
#include "platform/core/text/numbers.h"
#include "platform/engine/input/clipboard.h"
#include "platform/services/adverts/ad_mediation_sdk.h"

namespace tessary {
namespace {

// The economy reason of what the console grants and takes.
constexpr std::string_view kDebugGrant = "debug_console";

// A text option over a field of the adapter.
DebugConsole::ReadText Reads(std::optional<std::string>& field) {
  // The reference is captured, not a copy: it stays bound to the adapter's field after this
  // function returns, so the console shows what the field holds at the moment it asks.
  return [&field] { return field; };
}
DebugConsole::WriteText Writes(std::optional<std::string>& field) {
  return [&field](std::optional<std::string> text) { field = std::move(text); };
}

// The numbers of the player level options are parsed when a button is pressed, not while they are
// typed. "250" gives 250; no text, or one that does not parse, gives 0, so pressing "Set Level"
// with an empty field sets level 0.
std::int64_t NumberIn(const std::optional<std::string>& text) {
  return TryParseInt(text.value_or("")).value_or(0);
}

}  // namespace

Task<> DebuggerAdapter::Initialize() {
  // Not awaited, so this step finishes while the console is still coming up, and a console that
  // never starts does not hold it up.
  TryEnableOptions().Forget();
  co_return;
}

Task<> DebuggerAdapter::TryEnableOptions() {
  // The coroutine goes on using this adapter after the wait, so the adapter must still exist then.
  // When the wait gives false, AddOptions is not called and the step leaves no trace in the
  // console.
  if (co_await _console.WaitUntilStarted()) AddOptions();
}

void TimeDebuggerInitializationAdapter::AddOptions() {
  AddDaysOffset();
  AddMinuteOffset();
  AddHoursOffset();
}

void TimeDebuggerInitializationAdapter::AddOffset(std::string label, int& offset) {
  // The lambdas refer to TimeUtility's own variable, not to a member of the adapter: a number
  // entered here is written there at once, with no button to confirm it, and the option shows a
  // value changed elsewhere too.
  Console().AddNumber(
      std::move(label), "TimeOffset", 0, [&offset] { return offset; },
      [&offset](int changed) { offset = changed; });
}

void TimeDebuggerInitializationAdapter::AddDaysOffset() {
  AddOffset("Days", TimeUtility::DaysOffset);
}
void TimeDebuggerInitializationAdapter::AddMinuteOffset() {
  AddOffset("Minutes", TimeUtility::MinutesOffset);
}
void TimeDebuggerInitializationAdapter::AddHoursOffset() {
  AddOffset("Hours", TimeUtility::HoursOffset);
}

void UserDebuggerInitializationAdapter::AddOptions() { AddUserIdButton(); }

void UserDebuggerInitializationAdapter::AddUserIdButton() {
  // The id in the label is read once, as the options are added; a press reads it again for the
  // clipboard. If the id changed in between, the label would still show the old one.
  Console().AddButton(fmt::format("User id: {}", _userMethods.GetUserId()), "Default", 0,
                      [this] { CopyUserIdToClipboard(); });
}

void UserDebuggerInitializationAdapter::CopyUserIdToClipboard() const {
  Clipboard::SetText(std::to_string(_userMethods.GetUserId()));
}

void QuestsDebuggerInitializationAdapter::AddOptions() {
  AddObjectiveButton();
  AddFinishQuestsOnActiveDaysButton();
}

void QuestsDebuggerInitializationAdapter::AddObjectiveButton() {
  const std::string group(Category);
  Console().AddText("Key", group, 0, Reads(_objectiveKey), Writes(_objectiveKey));
  // Key and value are only noted here. The tracker hears of them when "Set objective" is pressed,
  // so the two can be filled in either order.
  Console().AddNumber(
      "Value", group, 0, [this] { return _objectiveValue; },
      [this](int value) { _objectiveValue = value; });
  Console().AddButton("Set objective", group, 0, [this] { SetObjective(); });
}

void QuestsDebuggerInitializationAdapter::AddFinishQuestsOnActiveDaysButton() {
  Console().AddButton("Finish quests on All Active Days", std::string(Category), 0,
                      [this] { SetMaxProgressionOnActiveObjectives(); });
}

void QuestsDebuggerInitializationAdapter::SetObjective() {
  _questTrackerSystem.UpdateObjective(_objectiveKey.value_or(""), _objectiveValue);
}

void QuestsDebuggerInitializationAdapter::SetMaxProgressionOnActiveObjectives() {
  // A copy: an objective that completes may leave the active ones.
  const auto active = _questTrackerSystem.GetActiveObjectives();
  // The largest int reaches any target that an int can hold, so the objective's config need not be
  // read.
  for (const auto& [record, config] : active)
    _questTrackerSystem.UpdateObjective(record.ObjectiveKey, std::numeric_limits<int>::max());
}

void SurveyDebuggerInitializationAdapter::AddOptions() { AddSurveyGroup(); }

// "Test Show" opens the survey only when its own rules say that it is due.
void SurveyDebuggerInitializationAdapter::AddSurveyGroup() {
  const std::string group(Category);
  Console().AddButton("Test Show", group, 0,
                      [this] { _surveyController.CheckSurveyEligibility(); });
  Console().AddButton("Force Show", group, 0, [this] { _surveyController.ForceShowSurvey(); });
}

void CurrencyDebuggerInitializationAdapter::AddOptions() {
  AddCoinGroup();
  AddGemGroup();
  AddFreeTicket();
  AddWildTile();
  AddBoostStreak();
  AddMultiplyMultiplier();
}

void CurrencyDebuggerInitializationAdapter::AddAmount(std::string label, int& amount) {
  Console().AddNumber(
      std::move(label), "Currency", 0, [&amount] { return amount; },
      [&amount](int changed) { amount = changed; });
}

void CurrencyDebuggerInitializationAdapter::AddGrant(std::string label, std::string_view currency,
                                                     const int* amount) {
  // `amount` is a pointer so that the press reads the field as it is then: with 50 typed into
  // "Coins" after the options were added, "Add Coins" grants 50, not the 0 of start-up. The lambda
  // keeps `currency` as a view, so callers must pass text that outlives it, as the literals below
  // do.
  Console().AddButton(std::move(label), "Currency", 0,
                      [this, currency, amount] { AddCurrency(currency, amount ? *amount : 1); });
}

void CurrencyDebuggerInitializationAdapter::AddCoinGroup() {
  AddAmount("Coins", _currencyCoins);
  AddGrant("Add Coins", "Coin", &_currencyCoins);
}

void CurrencyDebuggerInitializationAdapter::AddGemGroup() {
  AddAmount("Gems", _currencyGems);
  AddGrant("Add Gems", "Gem", &_currencyGems);
}

void CurrencyDebuggerInitializationAdapter::AddFreeTicket() {
  AddGrant("Add a Free Ticket", "FreeTicket", nullptr);
}
void CurrencyDebuggerInitializationAdapter::AddWildTile() {
  AddGrant("Add a Wild Tile", "WildTile", nullptr);
}
void CurrencyDebuggerInitializationAdapter::AddBoostStreak() {
  AddGrant("Add a Booster Streak", "BoostStreak", nullptr);
}
void CurrencyDebuggerInitializationAdapter::AddMultiplyMultiplier() {
  AddGrant("Add a Multiply Multipliers", "MultiplyMultipliers", nullptr);
}

void CurrencyDebuggerInitializationAdapter::AddCurrency(std::string_view currency, int amount) {
  // Looked up just to learn whether the currency exists; the transaction itself goes by the id.
  const economy::ICurrency* found = _currencyApi.Get(currency);
  // An id that the economy does not know grants nothing.
  if (!found) return CoreLogger::LogWarning(fmt::format("No currency {}", currency));
  const TransactionTrackingData tracking{std::string(kDebugGrant)};
  const std::string id(currency);
  // 50 is received as 50, and -30 is spent as 30. 0 fails the test as well and goes through as a
  // spend of 0.
  if (amount >= 1) {
    _transactionController.HandleTransaction(
        TransactionResourceKeys::Receive(tracking, {{id, std::int64_t{amount}}}));
  } else {
    // The amount is 64-bit, so that the smallest number has a positive opposite.
    _transactionController.HandleTransaction(
        TransactionResourceKeys::Spend(tracking, {{id, -std::int64_t{amount}}}));
  }
}

void AdDebuggerInitializationAdapter::AddOptions() {
  const std::string group(AdsCategory);
  // These fields are plain strings while the option deals in optional text, so Reads and Writes do
  // not fit; an emptied option leaves an empty placement. `group` can be captured by reference
  // because `placement` is called only inside this function; the inner lambdas, which stay with
  // the console, hold the member instead.
  const auto placement = [this, &group](std::string label, std::string& value) {
    Console().AddText(
        std::move(label), group, 0, [&value] { return std::optional<std::string>(value); },
        [&value](std::optional<std::string> text) { value = text.value_or(""); });
  };
  placement("Best interstitial placement", _interstitialPlacement);
  placement("Best rewarded placement", _rewardedPlacement);
  Console().AddButton("Show best interstitial", group, 0, [this] { ShowBestInterstitial(); });
  Console().AddButton("Show best rewarded", group, 0, [this] { ShowBestRewarded(); });
  Console().AddButton(std::string(kMediatorDebuggerLabel), group, 0,
                      [this] { DisplayDebuggerMenu(); });
}

void AdDebuggerInitializationAdapter::DisplayDebuggerMenu() { _sdk.ShowMediationDebugger(); }

bool AdDebuggerInitializationAdapter::IsBestSelectionEnabled() const {
  // The setting may be null, which counts as switched off.
  return _multiAdUnitApplicationSetting &&
         _multiAdUnitApplicationSetting->IsBestAdsSelectionEnabled();
}

// The best-ad calls show the usual advert themselves when they find none better, so the
// usual one is shown here only where no best-ad call was made.
void AdDebuggerInitializationAdapter::ShowBestInterstitial() {
  if (!_adsApi.Initialized())
    return CoreLogger::LogWarning("Cannot show best interstitial: Ads API is not initialized.",
                                  kTag);
  const bool muted =
      _interstitialsApplicationSetting && _interstitialsApplicationSetting->GetMuteInterstitials();
  const bool tried = IsBestSelectionEnabled();
  // `tried` comes first so that the best-ad call is not made when the selection is off. `success`
  // is then false without a call, and the log line below says False just as it does after a failed
  // one.
  const bool success = tried && _adsApi.ShowBestInterstitialAd(_interstitialPlacement, muted);
  CoreLogger::Log(fmt::format("The debug console asked for the best interstitial at '{}': {}",
                              _interstitialPlacement, success ? "True" : "False"),
                  kTag);
  // The test is on `tried`, not on `success`: with the selection on and a result of false, a
  // further call here could put up two adverts for one press.
  if (tried) return;
  CoreLogger::LogWarning("Best interstitial unavailable; falling back to default ShowInterstitial.",
                         kTag);
  _adsApi.ShowInterstitial(_interstitialPlacement, muted);
}

void AdDebuggerInitializationAdapter::ShowBestRewarded() {
  if (!_adsApi.Initialized())
    return CoreLogger::LogWarning("Cannot show best rewarded: Ads API is not initialized.", kTag);
  const bool tried = IsBestSelectionEnabled();
  // The same path as for the interstitial, but no mute setting is consulted: both calls pass a
  // fixed false.
  const bool success = tried && _adsApi.ShowBestRewardedAd(_rewardedPlacement, false);
  CoreLogger::Log(fmt::format("The debug console asked for the best rewarded video at '{}': {}",
                              _rewardedPlacement, success ? "True" : "False"),
                  kTag);
  if (tried) return;
  CoreLogger::LogWarning("Best rewarded unavailable; falling back to default ShowRewardedVideo.",
                         kTag);
  _adsApi.ShowRewardedVideo(_rewardedPlacement, false);
}

void InviteFriendDebuggerInitializationAdapter::AddOptions() {
  CreateButtonForInviteFriendDebugger();
}

void InviteFriendDebuggerInitializationAdapter::CreateButtonForInviteFriendDebugger() {
  Console().AddButton("Generate and copy invite link", std::string(INVITE_CATEGORY), 0,
                      [this] { GenerateAndCopyInviteLink().Forget(); });
}

Task<> InviteFriendDebuggerInitializationAdapter::GenerateAndCopyInviteLink() {
  const auto reference = co_await _shareGameSystem.GetShareReference();
  // Reached only once the reference has come; should the call throw, the clipboard keeps what it
  // had.
  Clipboard::SetText(reference.LinkReference);
}

void DeepLinkDebuggerInitializationAdapter::AddPathGroup() {
  const std::string group(DEEP_LINK_CATEGORY);
  Console().AddText("DeepLink", group, 0, Reads(_deepLinkPath), Writes(_deepLinkPath));
  Console().AddButton("Test Deep Link", group, 0, [this] { HandleDeepLink(); });
}

void DeepLinkDebuggerInitializationAdapter::HandleDeepLink() {
  // No text is parsed as an empty one. When the parser gives no link, the press does nothing and
  // logs nothing.
  if (const auto deepLink = _deepLinkParser.ParseUrl(_deepLinkPath.value_or("")))
    _deepLinkSystem.OnDeeplink(*deepLink);
}

void FriendsDebuggerInitializationAdapter::AddOptions() { AddFriendsDebuggerMenu(); }

void FriendsDebuggerInitializationAdapter::AddFriendsDebuggerMenu() {
  const std::string group(FRIENDS_CATEGORY);
  Console().AddText("User Id", group, 0, Reads(_userId), Writes(_userId));
  Console().AddButton("Invite friend", group, 0, [this] { InviteFriend(); });
  Console().AddButton("Accept friend", group, 0, [this] { AcceptFriend(); });
  Console().AddButton("Remove friend", group, 0, [this] { RemoveFriend(); });
  Console().AddButton("Reset Friend Arcade", group, 0, [this] { ResetFriendArcade(); });
}

// The promises are not watched: the console only asks.
void FriendsDebuggerInitializationAdapter::InviteFriend() {
  _friends.SendFriendRequest(UserId()).Forget();
}
void FriendsDebuggerInitializationAdapter::AcceptFriend() {
  _friends.AcceptFriendRequest(UserId()).Forget();
}
void FriendsDebuggerInitializationAdapter::RemoveFriend() {
  _friends.TerminateFriendship(UserId()).Forget();
}

void FriendsDebuggerInitializationAdapter::ResetFriendArcade() {
  _applicationUserStateModel.SetSlotModels({});
  _applicationUserStateModel.SetRewardTimeStamp(DateTime());
}

std::int64_t FriendsDebuggerInitializationAdapter::UserId() const {
  // An empty field gives 0 too, and the friend buttons do not test for it: they send their request
  // with the id 0.
  return TryParseNumber<std::int64_t>(_userId.value_or("")).value_or(0);
}

void PlayerLevelProgressionDebuggerInitializationAdapter::AddOption(
    std::string setterName, std::optional<std::string>& value, std::string buttonName,
    std::function<void()> action) {
  const std::string group(PlayerProgression_CATEGORY);
  Console().AddText(std::move(setterName), group, 0, Reads(value), Writes(value));
  Console().AddButton(std::move(buttonName), group, 0, std::move(action));
}

void PlayerLevelProgressionDebuggerInitializationAdapter::AddOptions() { AddDebuggerMenu(); }

void PlayerLevelProgressionDebuggerInitializationAdapter::AddDebuggerMenu() {
  AddOption("Experience to add", _experienceToAdd, "Add Experience", [this] { AddExperience(); });
  AddOption("Set Level", _setLevel, "Set Level",
            [this] { _metaProgressionUserStateModel.SetLevel(NumberIn(_setLevel)); });
  AddOption("Set Seen Level", _setSeenLevel, "Set Seen Level",
            [this] { _metaProgressionUserStateModel.SetSeenLevel(NumberIn(_setSeenLevel)); });
  // The experience is set through the progression model, whereas the level and both seen values
  // are written straight to the user state.
  AddOption("Set Experience", _setExperience, "Set Experience",
            [this] { _playerLevelProgressionModel.SetExperience(NumberIn(_setExperience)); });
  AddOption("Set Seen Experience", _setSeenExperience, "Set Seen Experience", [this] {
    _metaProgressionUserStateModel.SetSeenExperience(NumberIn(_setSeenExperience));
  });
}

void PlayerLevelProgressionDebuggerInitializationAdapter::AddExperience() {
  const std::int64_t experience = NumberIn(_experienceToAdd);
  _playerLevelProgressionModel.AddExperience(experience);
  // Published after the model has been given the experience, so that a listener that asks the
  // model does not come too early; the allocation follows once the message is out.
  _messageBus.Publish(
      CollectionMessage{std::string(PlayerLevelProgressionModel::kCollectionMessageKey),
                        static_cast<int>(experience), 1});
  _collectionMessagesController.AllocateCollectionMessages();
}

}  // namespace tessary
