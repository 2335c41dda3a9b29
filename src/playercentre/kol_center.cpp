/*
 * Runs the centre's root object: it keeps one live instance, connects the consent and support
 * services, and tracks which screens are open. UseServices comes before StartCmp, which
 * dereferences the consent API, and before Init, which hands the player data to the support API.
 * Screens report through OnWrapperOpened and OnWrapperClosed; the first to open saves and changes
 * the engine's tuning, and the last to close puts it back. Custom events need the request queue
 * that Init or InitLegacy supplies.
 */
#include "playercentre/kol_center.h"

#include "foundation/logging/core_logger.h"
#include "platform/core/text/url.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/scene/scene_object.h"
#include "playercentre/screens/help_center_wrapper.h"
#include "playercentre/settings/kol_center_settings.h"
#include "playercentre/text/localisation.h"

namespace tessary::playercentre {

namespace {

constexpr float kBaselineDotsPerInch = 160;

struct LiveCentre {
  Handle<KolCenter> Instance;
};

Handle<KolCenter>& Live() { return World::Current().System<LiveCentre>().Instance; }

std::string OriginOf(const std::string& address) {
  const auto url = Url::TryParse(address);
  if (!url) return {};
  return url->Scheme + "://" + url->Host + (url->Port ? fmt::format(":{}", *url->Port) : "");
}

}  // namespace

void OrientationManager::OnRectChanged() {
  const bool isPortrait = Screen::Aspect() < 1;
  // The stored value starts empty, and an empty optional differs from either bool, so the first
  // call raises the event too. A square screen has aspect 1 and counts as wide.
  if (std::exchange(_isPortrait, isPortrait) != isPortrait) OnOrientationChanged.Raise(isPortrait);
}

KolCenter& KolCenter::Instance() { return *Live(); }

void KolCenter::Describe(Fields& f) {
  f("Container", _container)("OrientationManager", _orientationManager);
  f("PrivacyManager", _privacyManager)("AutoInitializeCMP", _autoInitializeCMP);
  f("HelpCenter", HelpCenter)("Terms", TermsOfService)("DataManagement", DataManagement);
  f("Tracking", Tracking)("Licenses", Licenses);
}

void KolCenter::Awake() {
  if (Live()) return Object().Destroy();
  Live() = *this;
  const KolCenterSettings& settings = KolCenterSettings::Instance();
  if (settings.UseKeepAcrossScenes) Object().KeepAcrossScenes();
  _orientationManager->SetEnabled(settings.CheckForOrientation);
  _orientationManager->OnOrientationChanged.Subscribe(*this, &KolCenter::UpdateCanvasScaler);
}

void KolCenter::OnDestroy() {
  // An object that UseServices never reached has no consent API, and leaves the shared
  // localisation alone.
  if (_consentApi) Localisation::Current().Dispose();
}

void KolCenter::UseServices(IConsentService* consent, ISupportService* support) {
  // The stub goes in first and is replaced only when there is a service, so later calls need no
  // null check.
  _consentApi = std::make_unique<ConsentApiStub>();
  if (consent) _consentApi = std::make_unique<ConsentApi>(*consent);
  _supportApi = std::make_unique<SupportApiStub>();
  if (support) {
    _supportApi =
        std::make_unique<SupportApi>(*support, KolCenterSettings::Instance().SupportConfig);
    support->OnOwnFAQsNeeded.Subscribe(*this, [this] {
      if (auto* help = dynamic_cast<HelpCenterWrapper*>(HelpCenter.Get())) help->ShowOwnPages();
    });
  }
  // Subscribed before the start below, so that a flow that completes at once still sets the flag.
  _consentApi->OnConsentFlowCompleted.Subscribe(*this, [this] { _isConsentFlowCompleted = true; });
  if (_autoInitializeCMP) _consentApi->StartConsentSdk(false);
}

void KolCenter::StartCmp() {
  if (_autoInitializeCMP) return CoreLogger::LogError("CMP is auto initialized");
  // Only NotInitialized starts the service; the other states just log, so a repeated call does not
  // start it twice.
  switch (_consentApi->CmpInitState()) {
    using enum CmpInitializationState;
    case NotInitialized:
      return _consentApi->StartConsentSdk(false);
    case Initializing:
      return CoreLogger::LogWarning("CMP is initializing");
    case Initialized:
      return CoreLogger::LogError("CMP already initialized");
    case Failed:
      return CoreLogger::LogError(
          "Previous CMP initialization attempt failed. Retry isn't implemented.");
  }
}

void KolCenter::Init(orbell::IQueueExecutor& executor, PlayerDataAdapters player,
                     vantor::IUserMethods& userMethods) {
  ValidateDependencies(player);
  InitLegacy(executor);
  // InitLegacy has set _queueExecutor by now, so the callback can dereference it. A login listens
  // for settings again, on top of the listening that InitLegacy began.
  userMethods.OnLoginSuccess.Subscribe(
      *this, [this] { _privacyManager->ListenToSettings(*_queueExecutor); });
  _player = std::move(player);
  if (_supportApi) _supportApi->Init(_player, userMethods);
  _isInitialised = true;
}

void KolCenter::ValidateDependencies(const PlayerDataAdapters& player) const {
  if (!player.Segmentation) CoreLogger::LogError("segmentation persisted data is null");
  if (!player.CorePlayer) CoreLogger::LogError("player persisted data is null");
  if (!_supportApi) CoreLogger::LogError("tendrel API is null");
}

void KolCenter::InitLegacy(orbell::IQueueExecutor& executor) {
  _queueExecutor = &executor;
  KolCenterSettings::Instance().ServerOrigin = OriginOf(executor.ApiUrl());
  _privacyManager->Init(executor);
}

void KolCenter::OnWrapperOpened(AbstractViewWrapper& wrapper, Language language) {
  // A wrapper that opens again moves to the end instead of being listed twice.
  std::erase(_viewWrappers, &wrapper);
  _viewWrappers.push_back(&wrapper);

  UpdateCanvasScaler();
  Localisation::Current().SetLanguage(language);
  KolCenterSettings& settings = KolCenterSettings::Instance();
  settings.Language = language;
  if (_player.CorePlayer) {
    settings.UserId = _player.CorePlayer->GetUserId();
    settings.Username = _player.CorePlayer->GetUsername();
  }
  // Only the first screen saves the engine's values: saved again while the centre is open, they
  // would be the centre's own, and the game would keep them after the last screen closes.
  if (IsOpen()) return;

  TuneEngine();
  _container->SetActive(true);
  TriggerEvent("main", KolCenterEventType::KolCenterOpen);
}

void KolCenter::OnWrapperClosed(AbstractViewWrapper& wrapper) {
  // The erase runs first, so the wrapper is taken out even when others remain. A wrapper that is
  // not listed changes nothing, which keeps a second close from restoring the tuning or raising
  // the event again.
  if (std::erase(_viewWrappers, &wrapper) == 0 || !_viewWrappers.empty()) return;
  EngineTuning::Current() = _originalTuning;
  TriggerEvent("main", KolCenterEventType::KolCenterClose);
  _container->SetActive(false);
}

void KolCenter::TuneEngine() {
  EngineTuning& tuning = EngineTuning::Current();
  _originalTuning = tuning;
  tuning.TargetFrameRate = KolCenterSettings::Instance().FrameRate;
  const float threshold = tuning.DragThreshold();
  // Scales the threshold with pixel density but never below its present value: at 480 dots per
  // inch a threshold of 10 becomes 30, while at 80 the scaled 5 loses to 10.
  tuning.FixedDragThreshold =
      std::max(threshold, std::trunc(tuning.DotsPerInch * threshold / kBaselineDotsPerInch));
}

void KolCenter::UpdateCanvasScaler() {
  _container->RequireComponent<Canvas>().SetMatch(Screen::Aspect() < 1 ? 0.0f : 1.0f);
}

void KolCenter::TriggerEvent(std::string_view element, KolCenterEventType type) {
  Instance().OnInteraction.Raise({element, type});
}

void KolCenter::TrackCustomEvent(std::string name, std::vector<orbell::KeyValue> tracks) {
  orbell::IQueueExecutor* executor = Instance()._queueExecutor;
  if (!executor) throw std::logic_error("The player centre has not been initialised");
  executor->QueueRequest(orbell::RequestRegisterBatchedCustomEvent{
      .BatchedEvents = {{std::move(name), std::move(tracks)}}});
}

}  // namespace tessary::playercentre
