/*
 * Gives the game its IKolCenter. The constructor instantiates the view from the template in the
 * settings, hands it the services and starts it; the accessors and events then forward to that
 * view, which holds the state. The configurator registers this class with the container under its
 * interface, and a separate function adds the centre's settings, elements and screens to the type
 * registry.
 */
#include "playercentre/kol_center_api.h"

#include "backend/services/client/i_vantor.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/assets/type_registry.h"
#include "playercentre/help/navigation_controller.h"
#include "playercentre/kol_center.h"
#include "playercentre/screens/data_management_wrapper.h"
#include "playercentre/screens/help_center_wrapper.h"
#include "playercentre/screens/licenses_wrapper.h"
#include "playercentre/screens/terms_wrapper.h"
#include "playercentre/screens/tracking_wrapper.h"
#include "playercentre/settings/kol_center_settings.h"
#include "playercentre/text/fps_display.h"
#include "playercentre/text/localisation.h"

namespace tessary::playercentre {

KolCenterApi::KolCenterApi(vantor::IVantor& vantor, vantor::IUserMethods& userMethods,
                           IConsentService* consent, ISupportService* support)
    : _view(AssetCatalog::Current().Instantiate<KolCenter>(
          KolCenterSettings::Instance().ViewTemplate)) {
  // UseServices goes first because it creates the support API that Init checks and initialises;
  // the other way round, Init would log an error and leave support uninitialised.
  _view->UseServices(consent, support);
  _view->Init(vantor.QueueExecutor(), PlayerDataAdapters::Over(userMethods), userMethods);
}

// These accessors dereference both the view and its handle to the screen, so both must be set.
IHelpCenter& KolCenterApi::HelpCenter() const { return *_view->HelpCenter; }
ITerms& KolCenterApi::TermsOfService() const { return *_view->TermsOfService; }
IDataManagement& KolCenterApi::DataManagement() const { return *_view->DataManagement; }
ITracking& KolCenterApi::Tracking() const { return *_view->Tracking; }
ILicensesWrapper& KolCenterApi::Licenses() const { return *_view->Licenses; }
// Checks the handle first, unlike the accessors above, so it answers false when there is no view.
bool KolCenterApi::IsOpen() const { return _view && _view->IsOpen(); }
bool KolCenterApi::IsConsentFlowCompleted() const { return _view->IsConsentFlowCompleted(); }
const Event<KolCenterEventArgs>& KolCenterApi::OnInteraction() const {
  return _view->OnInteraction;
}
void KolCenterApi::TriggerEvent(const KolCenterEventArgs& args) {
  _view->OnInteraction.Raise(args);
}

const Event<>& KolCenterApi::OnConsentFlowCompleted() const {
  // The event belongs to the consent API that UseServices created; the view itself keeps only the
  // completed flag.
  return _view->Consent().OnConsentFlowCompleted;
}

void KolCenterApi::Dispose() {
  // Destroys the whole object that holds the view, which leads to KolCenter::OnDestroy and the
  // disposal of the localisation.
  if (_view) _view->Object().Destroy();
}

void KolCenterConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<KolCenterApi>().As<IKolCenter>();
}

void RegisterPlayerCentreTypes(TypeRegistry& types) {
  types.Add<KolCenterSettings, KolCenterTheme, KolCenter, OrientationManager, PrivacyManager,
            LocalisedString>();
  types.Add<SpaceElement, TextElement, TitleElement, ButtonElement, GenericButton,
            CategoryButtonElement, ToggleElement, InputTextElement, LogoElement, LogoSelector,
            OverlayBackground, ApplySafeArea>();
  types.Add<TermsWrapper, LicensesWrapper, TrackingWrapper, TrackingPopupContainer,
            TrackingPlateContainer>();
  types.Add<DataManagementWrapper, RequestDataView, RemoveDataView, RemoveDataConfirmationView>();
  types.Add<HelpCenterWrapper, NavigationController, LikeButton, ContactButtonElement,
            NavBarElement, SocialBarElement, FooterBarElement, PreloaderElement, RatingElement,
            ArticleToggleElement, SearchElement, UserIdElement, FpsDisplay>();
}

}  // namespace tessary::playercentre
