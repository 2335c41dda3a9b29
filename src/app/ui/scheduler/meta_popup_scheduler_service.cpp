/*
 * Lets features register their popups before the scheduler system is ready, and passes them on
 * once it is. Until then they wait in a list, which Initialize empties into the system; afterwards
 * calls go straight through. The service also carries the main screen's loaded event to the
 * system, and an action here swaps one layer for another.
 */
#include "app/ui/scheduler/meta_popup_scheduler_service.h"

#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "framework/quenby/navigation/navigation_service.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void MetaPopupSchedulerService::Describe(Fields& f) {
  f("MainScreenLoadedEvent", _mainScreenLoadedEvent)("RootScreenIdentity", _rootScreenIdentity);
}

void MetaPopupSchedulerService::Initialize() {
  System().SetRootScreenIdentity(_rootScreenIdentity.get());
  _mainScreenLoadedEvent->RegisterListener(*this);
  // A waiting scheduler may have ended before this point, so its handle is checked.
  for (const auto& scheduler : std::exchange(_schedulersToRegister, {})) {
    if (scheduler) System().Register(*scheduler);
  }
}

void MetaPopupSchedulerService::RegisterPopupScheduler(ITessaryPopupScheduler& popupScheduler) {
  if (IsInitialized()) return System().Register(popupScheduler);
  _schedulersToRegister.emplace_back(popupScheduler);
}

void MetaPopupSchedulerService::UnregisterPopupScheduler(std::string_view popupId) {
  if (IsInitialized()) return System().Unregister(popupId);
  // Ended entries have no id to ask for, so they stay until Initialize passes over them.
  std::erase_if(_schedulersToRegister,
                [&](const auto& waiting) { return waiting && waiting->GetPopupId() == popupId; });
}

void RemoveAndForceAddPopupAction::Describe(Fields& f) {
  ActionBase::Describe(f);
  f("ScreenLayer", _layer)("Screen", _parent)("RemoveFrom", _removeFrom);
}

Task<> RemoveAndForceAddPopupAction::Execute(quenby::Context) {
  auto& navigation = quenby::DefaultService<quenby::NavigationService>().System();
  if (_removeFrom) {
    // Set before the removal starts, as the emptied screen could otherwise let the next pass put
    // up another popup during the swap.
    quenby::DefaultService<MetaPopupSchedulerService>().System().SkipNextRemoveLayerAction();
    navigation.RemoveScreenLayer(_removeFrom.get()).Forget();
  }
  navigation.AddScreenLayer(_layer, _parent.get()).Forget();
  return {};
}

void MetaPopupSchedulerConfigurator::Configure(ContainerBuilder& builder) {
  // Loaded now, so that it listens for the main screen from the start.
  builder.RegisterInstance(quenby::DefaultService<MetaPopupSchedulerService>());
  builder.Register<PopupSchedulerApplicationSetting>();
  builder.Register<MetaPopupSchedulerSystem>();
}

}  // namespace tessary
