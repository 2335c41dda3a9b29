// The player centre as the rest of the game holds it: consent, terms, privacy, help and licences.
#pragma once

#include <functional>
#include <string>
#include "platform/core/data/json.h"
#include "platform/core/events/event.h"
#include "playercentre/privacy/tracking_utils.h"
#include "playercentre/text/language.h"

namespace tessary::playercentre {

enum class KolCenterEventType {
  KolCenterOpen,
  KolCenterClose,
  ToggleOn,
  ToggleOff,
  Interaction,
  Search
};
TESSARY_ENUM(KolCenterEventType, KolCenterOpen, KolCenterClose, ToggleOn, ToggleOff, Interaction,
             Search)

// One thing that the player did in the centre.
struct KolCenterEventArgs {
  // For a search, `element` is the query.
  KolCenterEventArgs(std::string_view element, KolCenterEventType type);
  std::string ToString() const;

  std::string Screen, Element, Value;
  KolCenterEventType Type;
};

class IViewWrapper {
 public:
  virtual ~IViewWrapper() = default;
  virtual void Open(Language language) = 0;
  virtual void Close() = 0;

  Event<> OnOpened, OnClosed;
};

class IDataManagement : public virtual IViewWrapper {};
class ILicensesWrapper : public virtual IViewWrapper {};

class IHelpCenter : public virtual IViewWrapper {
 public:
  using IViewWrapper::Open;
  // `cif` holds custom issue fields for the support team.
  virtual void Open(Language language, JsonObject cif) = 0;
  virtual void OpenLegacy(Language language, JsonObject cif) = 0;
  virtual void OpenWithoutLogin(Language language, JsonObject cif) = 0;
};

class ITerms : public virtual IViewWrapper {
 public:
  using IViewWrapper::Open;
  // The callback is called once, when the player accepts; an Open without one keeps it.
  virtual void Open(Language language, std::function<void(bool)> termsAcceptanceCallback) = 0;
  virtual bool HasBeenAccepted() const = 0;
  virtual const Event<>& OnNeedsAccepting() const = 0;
};

class ITracking : public virtual IViewWrapper {
 public:
  using IViewWrapper::Open;
  virtual void Open(Language language, AuthorizationEvent callback) = 0;
  // When the prompt is not due, gives false and the callback gets the present status.
  virtual bool TryOpen(Language language, AuthorizationEvent callback) = 0;
  virtual bool ShouldBePresented() const = 0;
  virtual void RequestTrackingPermission(AuthorizationEvent callback) = 0;
  virtual bool HasConsented() const = 0;
  bool GetFanAdvertiserTrackingEnabledFlag() const { return HasConsented(); }
};

class IKolCenter {
 public:
  virtual ~IKolCenter() = default;

  virtual IHelpCenter& HelpCenter() const = 0;
  virtual ITerms& TermsOfService() const = 0;
  virtual IDataManagement& DataManagement() const = 0;
  virtual ITracking& Tracking() const = 0;
  virtual ILicensesWrapper& Licenses() const = 0;
  virtual bool IsOpen() const = 0;
  static Language GetLanguage(std::string_view culture) {
    return CultureName::GetLanguage(culture);
  }

  // Not replayed for whoever comes late.
  virtual const Event<>& OnConsentFlowCompleted() const = 0;
  virtual bool IsConsentFlowCompleted() const = 0;

  virtual const Event<KolCenterEventArgs>& OnInteraction() const = 0;
  virtual void TriggerEvent(const KolCenterEventArgs& args) = 0;
};

}  // namespace tessary::playercentre
