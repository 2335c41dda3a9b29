// The centre's root object. It owns the screens, and is open while any of them is.
#pragma once

#include <memory>
#include <vector>
#include "platform/engine/draw/canvas.h"
#include "platform/engine/tuning.h"
#include "playercentre/consent/consent_api.h"
#include "playercentre/i_kol_center.h"
#include "playercentre/privacy/privacy_manager.h"
#include "playercentre/support/support_api.h"

namespace tessary::playercentre {

class AbstractViewWrapper;

// Tells when the screen turns from upright to wide or back.
class OrientationManager final : public Component {
 public:
  Event<bool> OnOrientationChanged;  // True for upright.

 private:
  void OnRectChanged() override;

  std::optional<bool> _isPortrait;
};

class KolCenter final : public Component {
 public:
  // The live one; a second destroys itself. Throws without one.
  static KolCenter& Instance();

  // Once, first. A platform that lacks either service gives null.
  void UseServices(IConsentService* consent, ISupportService* support);
  // For a centre that does not start the consent service by itself.
  void StartCmp();
  void Init(orbell::IQueueExecutor& executor, PlayerDataAdapters player,
            vantor::IUserMethods& userMethods);
  // Without support.
  void InitLegacy(orbell::IQueueExecutor& executor);
  bool IsInitialised() const { return _isInitialised; }

  bool IsOpen() const { return _container->IsActiveInHierarchy(); }
  bool IsConsentFlowCompleted() const { return _isConsentFlowCompleted; }
  IConsentApi& Consent() const { return *_consentApi; }
  ISupportApi& Support() const { return *_supportApi; }
  PrivacyManager& Privacy() const { return *_privacyManager; }

  void OnWrapperOpened(AbstractViewWrapper& wrapper, Language language);
  void OnWrapperClosed(AbstractViewWrapper& wrapper);

  static void TriggerEvent(std::string_view element,
                           KolCenterEventType type = KolCenterEventType::Interaction);
  // Goes to the game server.
  static void TrackCustomEvent(std::string name, std::vector<orbell::KeyValue> tracks = {});

  void Describe(Fields& f) override;

  Handle<IHelpCenter> HelpCenter;
  Handle<ITerms> TermsOfService;
  Handle<IDataManagement> DataManagement;
  Handle<ITracking> Tracking;
  Handle<ILicensesWrapper> Licenses;
  Event<KolCenterEventArgs> OnInteraction;

 private:
  void Awake() override;
  void OnDestroy() override;
  void UpdateCanvasScaler();
  void TuneEngine();
  // Says what is missing, and lets the start go on with what there is.
  void ValidateDependencies(const PlayerDataAdapters& player) const;

  Handle<SceneObject> _container;
  Handle<OrientationManager> _orientationManager;
  Handle<PrivacyManager> _privacyManager;
  bool _autoInitializeCMP = true;

  std::unique_ptr<IConsentApi> _consentApi;
  std::unique_ptr<ISupportApi> _supportApi;
  orbell::IQueueExecutor* _queueExecutor = nullptr;
  PlayerDataAdapters _player;
  std::vector<const AbstractViewWrapper*> _viewWrappers;
  EngineTuning _originalTuning;
  bool _isConsentFlowCompleted = false;
  bool _isInitialised = false;
};

}  // namespace tessary::playercentre
