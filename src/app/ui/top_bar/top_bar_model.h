// Which two currencies the top bar presents, and which two it goes back to.
#pragma once

#include "platform/core/events/event.h"
#include "platform/engine/assets/asset.h"

namespace tessary {

class CurrencyModel;
class ICurrencyModelProvider;
class IReadOnlyCoreProgressionUserStateModel;
class MetaApplicationSetting;
class TopBarView;

class TopBarConfig final : public Asset {
 public:
  void Describe(Fields& f) override;

  Handle<tessary::TopBarView> TopBarView;
  // The currencies whose counters open the mini shop.
  std::vector<std::string> ShopCurrencies;
};

// What one slot shows; without a model, nothing.
struct TopBarViewResource {
  tessary::CurrencyModel* CurrencyModel = nullptr;
  bool OpenMiniShopOnInput = false;
};

// The side of the model that the view is given: it can listen but not change the setup. There is
// no getter for the current state, so a listener has to take it from the events' arguments.
class IReadOnlyTopBarModel {
 public:
  virtual ~IReadOnlyTopBarModel() = default;

  Event<TopBarViewResource, TopBarViewResource> OnResourcesChanged;
  // Concerns sight alone: the currencies last announced stay the ones wanted.
  Event<bool, bool> OnVisibilityChanged;
};

class TopBarModel final : public IReadOnlyTopBarModel {
 public:
  // All four are held by reference and so must outlive the model.
  TopBarModel(const TopBarConfig& config, ICurrencyModelProvider& currencyModelProvider,
              const MetaApplicationSetting& metaApplicationSetting,
              const IReadOnlyCoreProgressionUserStateModel& progression)
      : _config(config),
        _currencyModelProvider(currencyModelProvider),
        _metaApplicationSetting(metaApplicationSetting),
        _progression(progression) {}

  void SetupTopBar(std::string_view resource01, std::string_view resource02, bool newDefault);
  // Before any setup with `newDefault` both defaults are empty, and a revert then clears both
  // slots.
  void RevertTopBarSetup() { OnResourcesChanged.Raise(_defaultResource01, _defaultResource02); }
  // Passed on without being stored, so the model cannot tell later which slots are shown.
  void SetVisibility(bool first, bool second) { OnVisibilityChanged.Raise(first, second); }

 private:
  bool VerifyResourceAllowed(std::string_view id) const;
  TopBarViewResource ResourceOf(std::string_view id) const;

  const TopBarConfig& _config;
  ICurrencyModelProvider& _currencyModelProvider;
  const MetaApplicationSetting& _metaApplicationSetting;
  const IReadOnlyCoreProgressionUserStateModel& _progression;
  // What a revert announces; a setup without `newDefault` leaves the pair as it was.
  TopBarViewResource _defaultResource01;
  TopBarViewResource _defaultResource02;
};

}  // namespace tessary
