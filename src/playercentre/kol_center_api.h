// Creates the centre for the root scope, and is the game's handle on it.
#pragma once

#include "foundation/scopes/configurator.h"
#include "playercentre/i_kol_center.h"

namespace tessary {
class IConsentService;
class ISupportService;
class TypeRegistry;
namespace vantor {
class IUserMethods;
class IVantor;
}  // namespace vantor
}  // namespace tessary

namespace tessary::playercentre {

class KolCenter;

// Forwards to the KolCenter behind _view and keeps no state of its own, so a reference to its
// OnInteraction event is good only while that view lives.
class KolCenterApi final : public IKolCenter, public IDisposable {
 public:
  // Either service may be null, and the view then uses a stub for it. The view is created and
  // initialised before the constructor returns.
  KolCenterApi(vantor::IVantor& vantor, vantor::IUserMethods& userMethods, IConsentService* consent,
               ISupportService* support);

  IHelpCenter& HelpCenter() const override;
  ITerms& TermsOfService() const override;
  IDataManagement& DataManagement() const override;
  ITracking& Tracking() const override;
  ILicensesWrapper& Licenses() const override;
  bool IsOpen() const override;
  const Event<>& OnConsentFlowCompleted() const override;
  bool IsConsentFlowCompleted() const override;
  const Event<KolCenterEventArgs>& OnInteraction() const override;
  void TriggerEvent(const KolCenterEventArgs& args) override;

  // Destroys the view, so the accessors that dereference it must not be called afterwards.
  void Dispose() override;

 private:
  Handle<KolCenter> _view;
};

class KolCenterConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

void RegisterPlayerCentreTypes(TypeRegistry& types);

}  // namespace tessary::playercentre
