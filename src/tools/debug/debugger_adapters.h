// The start-up steps that put the application's own options into the debug console: the server
// clock's offset, the player's id, quest objectives, free currencies and boosters, adverts,
// friends, and the player's level. Each waits a little for the console and adds nothing when it
// has not started; the console starts only for players whom the server lists.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "features/social/links/deep_link_parser.h"
#include "foundation/scopes/initialization_adapter.h"

namespace tessary {

// Forward declarations are enough here because the adapters hold these types by reference or
// pointer; DeepLinkParser, held by value, needs its header.
class DebugConsole;
class ICollectionMessagesController;
class ITransactionController;
class MessageBus;
class MetaProgressionUserStateModel;
class PlayerLevelProgressionModel;
class ApplicationUserStateModel;
class IAdMediationSdk;
class TessaryQuestObjectiveTrackerSystem;
namespace social {
class DeepLinkSystem;
class PlayerSurveyController;
class ShareGameSystem;
}  // namespace social
namespace ads {
class IAdsApi;
class InterstitialsApplicationSetting;
class MultiAdUnitApplicationSetting;
}  // namespace ads
namespace economy {
class ICurrencyApi;
class ICurrency;
}  // namespace economy
namespace vantor {
class IFriendMethods;
class IUserMethods;
}  // namespace vantor

// The base of the steps: the wait, then the options, or nothing.
class DebuggerAdapter : public InitializationAdapter {
 public:
  explicit DebuggerAdapter(DebugConsole& console) : _console(console) {}
  // Final, so that no derived step can skip the wait; a step differs from the others in AddOptions
  // and in what its buttons do.
  Task<> Initialize() final;

 protected:
  // Called by TryEnableOptions once the console has started, so an override can add to Console()
  // without asking whether it is there.
  virtual void AddOptions() = 0;
  DebugConsole& Console() { return _console; }

 private:
  Task<> TryEnableOptions();

  DebugConsole& _console;
};

// Has no state of its own: the three offsets live in TimeUtility, and edits go straight to them.
// Days, hours and minutes are separate numbers, with no carry between them here.
class TimeDebuggerInitializationAdapter final : public DebuggerAdapter {
 public:
  using DebuggerAdapter::DebuggerAdapter;

 private:
  void AddOptions() override;
  void AddDaysOffset();
  void AddMinuteOffset();
  void AddHoursOffset();
  void AddOffset(std::string label, int& offset);
};

// One button, which shows the player's id in its label and copies it to the clipboard as decimal
// digits.
class UserDebuggerInitializationAdapter final : public DebuggerAdapter {
 public:
  UserDebuggerInitializationAdapter(DebugConsole& console, vantor::IUserMethods& userMethods)
      : DebuggerAdapter(console), _userMethods(userMethods) {}

 private:
  void AddOptions() override;
  void AddUserIdButton();
  void CopyUserIdToClipboard() const;

  vantor::IUserMethods& _userMethods;
};

// Sets one quest objective by key, or pushes the active ones to the largest int. The console edits
// the key and value members; the public methods act on the tracker and can also be called without
// the console.
class QuestsDebuggerInitializationAdapter final : public DebuggerAdapter {
 public:
  static constexpr std::string_view Category = "Quests";

  QuestsDebuggerInitializationAdapter(DebugConsole& console,
                                      TessaryQuestObjectiveTrackerSystem& questTrackerSystem)
      : DebuggerAdapter(console), _questTrackerSystem(questTrackerSystem) {}

  void SetObjective();
  void SetMaxProgressionOnActiveObjectives();

 private:
  void AddOptions() override;
  void AddObjectiveButton();
  void AddFinishQuestsOnActiveDaysButton();

  TessaryQuestObjectiveTrackerSystem& _questTrackerSystem;
  int _objectiveValue = 0;
  std::optional<std::string> _objectiveKey;
};

// Keeps nothing between presses: both buttons go straight to the survey controller.
class SurveyDebuggerInitializationAdapter final : public DebuggerAdapter {
 public:
  static constexpr std::string_view Category = "Player Survey";

  SurveyDebuggerInitializationAdapter(DebugConsole& console,
                                      social::PlayerSurveyController& surveyController)
      : DebuggerAdapter(console), _surveyController(surveyController) {}

 private:
  void AddOptions() override;
  void AddSurveyGroup();

  social::PlayerSurveyController& _surveyController;
};

// Turns a press into a transaction rather than changing a balance itself, so what the console
// grants or takes passes through the transaction controller with the console's own reason. The
// currency API serves to turn away unknown ids.
class CurrencyDebuggerInitializationAdapter final : public DebuggerAdapter {
 public:
  CurrencyDebuggerInitializationAdapter(DebugConsole& console, economy::ICurrencyApi& currencyApi,
                                        ITransactionController& transactionController)
      : DebuggerAdapter(console),
        _currencyApi(currencyApi),
        _transactionController(transactionController) {}

  // A positive amount is granted, any other spent.
  void AddCurrency(std::string_view currency, int amount);

 private:
  void AddOptions() override;
  void AddCoinGroup();
  void AddGemGroup();
  void AddFreeTicket();
  void AddWildTile();
  void AddBoostStreak();
  void AddMultiplyMultiplier();
  void AddAmount(std::string label, int& amount);
  // One of `amount`, or one when there is none.
  void AddGrant(std::string label, std::string_view currency, const int* amount);

  // The grant buttons hold the addresses of these two. A copied adapter would have its own
  // numbers, while the console went on reading and writing those of the first.
  int _currencyCoins = 0;
  int _currencyGems = 0;
  economy::ICurrencyApi& _currencyApi;
  ITransactionController& _transactionController;
};

// Asks for adverts by a typed placement. The best-ad call is used when its setting is on;
// otherwise the usual call is made.
class AdDebuggerInitializationAdapter final : public DebuggerAdapter {
 public:
  static constexpr std::string_view AdsCategory = "Ads";
  static constexpr std::string_view kTag = "AdDebuggerInitializationAdapter";

  static constexpr std::string_view kMediatorDebuggerLabel =
      "Desktop advert network: show its mediation debugger";

  // The two settings may be null, and then the best-ad selection counts as off and interstitials
  // as unmuted; the API and the SDK are references and must be there.
  AdDebuggerInitializationAdapter(
      DebugConsole& console, ads::IAdsApi& adsApi,
      ads::InterstitialsApplicationSetting* interstitialsApplicationSetting,
      ads::MultiAdUnitApplicationSetting* multiAdUnitApplicationSetting, IAdMediationSdk& sdk)
      : DebuggerAdapter(console),
        _adsApi(adsApi),
        _interstitialsApplicationSetting(interstitialsApplicationSetting),
        _multiAdUnitApplicationSetting(multiAdUnitApplicationSetting),
        _sdk(sdk) {}

  void ShowBestInterstitial();
  void ShowBestRewarded();
  // The advert network's own screen of its ad units.
  void DisplayDebuggerMenu();

 private:
  void AddOptions() override;
  bool IsBestSelectionEnabled() const;

  ads::IAdsApi& _adsApi;
  ads::InterstitialsApplicationSetting* _interstitialsApplicationSetting;
  ads::MultiAdUnitApplicationSetting* _multiAdUnitApplicationSetting;
  IAdMediationSdk& _sdk;
  std::string _interstitialPlacement;
  std::string _rewardedPlacement;
};

// Stores no link: the share system is asked for the reference at each press, and the answer goes
// straight to the clipboard.
class InviteFriendDebuggerInitializationAdapter final : public DebuggerAdapter {
 public:
  static constexpr std::string_view INVITE_CATEGORY = "Invite Friends";

  InviteFriendDebuggerInitializationAdapter(DebugConsole& console,
                                            social::ShareGameSystem& shareGameSystem)
      : DebuggerAdapter(console), _shareGameSystem(shareGameSystem) {}

  // The player's share reference, made by the server if there is none yet, on the clipboard.
  Task<> GenerateAndCopyInviteLink();

 private:
  void AddOptions() override;
  void CreateButtonForInviteFriendDebugger();

  social::ShareGameSystem& _shareGameSystem;
};

// Feeds a typed link through a parser of its own to the deep link system, so that a link can be
// tried from inside the game. The text is parsed on the press, so a half-written link is not acted
// on.
class DeepLinkDebuggerInitializationAdapter final : public DebuggerAdapter {
 public:
  static constexpr std::string_view DEEP_LINK_CATEGORY = "Deep Links";

  DeepLinkDebuggerInitializationAdapter(DebugConsole& console,
                                        social::DeepLinkSystem& deepLinkSystem)
      : DebuggerAdapter(console), _deepLinkSystem(deepLinkSystem) {}

  // Opens the link of the text option as if it had opened the game.
  void HandleDeepLink();

 private:
  void AddOptions() override { AddPathGroup(); }
  void AddPathGroup();

  social::DeepLinkSystem& _deepLinkSystem;
  std::optional<std::string> _deepLinkPath;
  social::DeepLinkParser _deepLinkParser;
};

// Sends friend requests by a typed user id and clears the arcade state. The three friend methods
// share `_userId`, which the reset does not read; it changes the user state model and calls no
// friend method.
class FriendsDebuggerInitializationAdapter final : public DebuggerAdapter {
 public:
  static constexpr std::string_view FRIENDS_CATEGORY = "Friends";

  FriendsDebuggerInitializationAdapter(DebugConsole& console, vantor::IFriendMethods& friends,
                                       ApplicationUserStateModel& applicationUserStateModel)
      : DebuggerAdapter(console),
        _friends(friends),
        _applicationUserStateModel(applicationUserStateModel) {}

  void InviteFriend();
  void AcceptFriend();
  void RemoveFriend();
  void ResetFriendArcade();

 private:
  void AddOptions() override;
  void AddFriendsDebuggerMenu();
  // 0 for a text that is no id.
  std::int64_t UserId() const;

  std::optional<std::string> _userId;
  vantor::IFriendMethods& _friends;
  ApplicationUserStateModel& _applicationUserStateModel;
};

// Edits the player's level and experience. Four of the options overwrite a value; "Add Experience"
// adds to one and also announces the gain through the message bus and the collection messages
// controller.
class PlayerLevelProgressionDebuggerInitializationAdapter final : public DebuggerAdapter {
 public:
  static constexpr std::string_view PlayerProgression_CATEGORY = "Player Progression";

  PlayerLevelProgressionDebuggerInitializationAdapter(
      DebugConsole& console, PlayerLevelProgressionModel& playerLevelProgressionModel,
      MetaProgressionUserStateModel& metaProgressionUserStateModel,
      ICollectionMessagesController& collectionMessagesController, MessageBus& messageBus)
      : DebuggerAdapter(console),
        _playerLevelProgressionModel(playerLevelProgressionModel),
        _metaProgressionUserStateModel(metaProgressionUserStateModel),
        _collectionMessagesController(collectionMessagesController),
        _messageBus(messageBus) {}

  void AddExperience();

 private:
  void AddOptions() override;
  void AddDebuggerMenu();
  // Adds a text field and the button that acts on it. `value` has to be a member, because the
  // console keeps reading and writing it after the call; `action` gets no argument and reads that
  // member itself.
  void AddOption(std::string setterName, std::optional<std::string>& value, std::string buttonName,
                 std::function<void()> action);

  // One text for each option, so that typing a level leaves the experience alone. They stay text,
  // with nullopt for one never filled in, until a press parses them.
  std::optional<std::string> _experienceToAdd, _setLevel, _setSeenLevel, _setExperience,
      _setSeenExperience;
  PlayerLevelProgressionModel& _playerLevelProgressionModel;
  MetaProgressionUserStateModel& _metaProgressionUserStateModel;
  ICollectionMessagesController& _collectionMessagesController;
  MessageBus& _messageBus;
};

}  // namespace tessary
