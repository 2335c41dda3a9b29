#include "app/shell/accounts/user_management_configurator.h"

#include "app/shell/accounts/account_forms.h"
#include "app/shell/accounts/login_controller.h"
#include "app/shell/startup/consent_adapters.h"
#include "backend/services/client/vantor_registration.h"

namespace tessary {

void UserManagementConfigurator::Configure(ContainerBuilder& builder) {
  AssetCatalog& assets = AssetCatalog::Current();
  builder.RegisterInstance(*assets.Load<UserManagementConfig>("UserManagementConfig"));
  builder.RegisterInstance(*assets.Load<LoginConfig>("LoginConfig"));

  builder.Register<LoginController>();
  builder.Register<LoginExceptionHandling>();
  builder.Register<TermsOfServiceController>();
  builder.Register<RegistrationController>();
  builder.Register<RegisterLoginViewFactory>().As<IFactory<RegisterLoginView>>();
  builder.Register<UserUpdateController>();
  builder.Register<UserUpdateViewFactory>().As<IFactory<UserUpdateView>>();
  builder.Register<UserSelectionController>();
  builder.Register<UserSelectionViewFactory>().As<IFactory<UserSelectionView>>();
}

void RegisterAccountTypes(TypeRegistry& types) {
  types.Add<UserManagementConfig, LoginConfig, ValidatedInputField, RegisterLoginView,
            UserUpdateView, UserSelectionView, UserView>();
}

}  // namespace tessary
