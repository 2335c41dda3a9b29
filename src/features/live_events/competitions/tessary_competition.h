// The base of the game's side of a competition: it keeps the competition and the engine's facade,
// calls itself at the competition's start, end and end of claims, reads the game's settings from
// the definition's custom configuration and keeps the player's state as JSON in the engine.
#pragma once

#include <functional>
#include <string>

#include "competitions/competitions_api.h"
#include "platform/core/async/cancellation.h"
#include "platform/core/data/json.h"
#include "platform/core/lifetime/owner.h"

namespace tessary {

class ICollectionMessagesController;
namespace economy {
class ICurrencyApi;
}
class TessaryWalletWrapper;

// What the game remembers of one player in one competition. Each competition derives its own
// record, which lists the base's field first.
struct TessaryCompetitionPlayerState {
  virtual ~TessaryCompetitionPlayerState() = default;

  // The welcome popup was closed, or the player joined.
  bool Introduced = false;

  virtual void Describe(Fields& f) { f("Introduced", Introduced); }
};

// The only error that the game's ports make.
class TessaryCompetitionsFailure final : public competitions::CompetitionsError {
 public:
  using CompetitionsError::CompetitionsError;
  std::string_view ClassName() const override { return "TessaryCompetitionsFailure"; }
};

template <class T>
concept CompetitionPlayerState =
    std::derived_from<T, TessaryCompetitionPlayerState> && std::default_initializable<T>;

class TessaryCompetition : public competitions::ICompetitionExtension, public Owner {
 public:
  TessaryCompetition(ICollectionMessagesController& collectionMessageController,
                     economy::ICurrencyApi& currencyApi, TessaryWalletWrapper& walletWrapper);
  ~TessaryCompetition() override;

  void Init(competitions::CompetitionPtr competition,
            competitions::ICompetitionsApi& competitionsApi) override;
  virtual Task<> OnEventStart() { co_return; }
  virtual Task<> OnEventEnd() { co_return; }
  virtual Task<> OnClaimPeriodEnd() { co_return; }
  bool CanRegister() override = 0;
  void Dispose() override;

  // Parsed anew from the definition's custom configuration on every call. Throws DataError for a
  // text that is no such record.
  template <class T>
  T GetApplicationSetting() const {
    return FromJsonText<T>(Definition().CustomConfig);
  }

  // The player's stored state, or a new one when none is stored. Throws for a text that is not
  // JSON.
  template <CompetitionPlayerState T>
  T GetPlayerState() const {
    return ReadPlayerState<T>(_competition);
  }
  template <CompetitionPlayerState T>
  Task<competitions::CompetitionsResult> SetPlayerState(const T& state) {
    return _competitionsApi->SetCustomPlayerState(WritePlayerState(state), _competition);
  }

  // How the competition names its requests to other features.
  const std::string& GetRequesterId() const { return Definition().GameType; }
  const std::string& GetHappenignsId() const { return Definition().Id; }

  const competitions::CompetitionPtr& GetCompetition() const { return _competition; }

  template <CompetitionPlayerState T>
  static T ReadPlayerState(const competitions::CompetitionPtr& competition) {
    T state;
    const std::string text =
        competition && competition->Player() ? competition->Player()->CustomData() : std::string();
    if (!text.empty()) ReadJson(ParseJson(text), state);
    return state;
  }
  template <CompetitionPlayerState T>
  static std::string WritePlayerState(const T& state) {
    return ToJsonText(state);
  }

 protected:
  const competitions::CompetitionDefinition& Definition() const {
    return _competition->Definition();
  }
  // Ends once `callback` has been called, or the timers were called off.
  Task<> ScheduleCallback(DateTime eventTime, std::function<Task<>()> callback);

  ICollectionMessagesController& _collectionMessageController;
  competitions::CompetitionPtr _competition;
  economy::ICurrencyApi& _currencyApi;
  competitions::ICompetitionsApi* _competitionsApi = nullptr;
  TessaryWalletWrapper& _tessaryWalletWrapper;
  CancellationSource _cts;

 private:
  void SetupCallbacks();
};

// For a game type that the game has no behaviour for: it never registers and shows nothing.
class EmptyCompetition final : public TessaryCompetition {
 public:
  using TessaryCompetition::TessaryCompetition;
  bool CanRegister() override { return false; }
};

}  // namespace tessary
