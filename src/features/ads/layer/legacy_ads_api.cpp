/*
 * Provides a single scene component that queues advert events for the backend, and a conversion
 * value cached over the device's preferences. Instance finds or makes the component, Init gives it
 * the queue executor, and TrackEvent sends through that executor, so Init has to succeed first.
 * Two static fields outlast the component: one points at the living instance, the other stops a
 * new one from being made after it is destroyed. The executor is borrowed and must stay alive as
 * long as events are sent.
 */
#include "features/ads/layer/legacy_ads_api.h"

#include "backend/connector/queue/i_queue_executor.h"
#include "backend/connector/records/settings_records.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/files/preferences.h"
#include "platform/core/text/format.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/world.h"

namespace tessary::ads {
namespace {

constexpr const char* kLogTag = "CoreLogger";
constexpr const char* kTypeName = "tessary::ads::AdsApi";

}  // namespace

// Reads the preferences once, with 0 for a missing key, and answers from memory afterwards. A
// change made to the stored key by other code is therefore not seen until the next run.
int AdConfig::CurrentConversionValue() {
  if (!_currentConversionValue)
    _currentConversionValue = Preferences::Shared().GetInt(SkCurrentConversionValueKey, 0);
  return *_currentConversionValue;
}

// Updates the memory and the preferences together; writing only the preferences would leave the
// getter returning the old value.
void AdConfig::SetCurrentConversionValue(int value) {
  _currentConversionValue = value;
  Preferences::Shared().SetInt(SkCurrentConversionValueKey, value);
}

// Looks in order at the quitting flag, the cached pointer and the scene, and makes a new object
// only when the scene has none. Inactive objects are searched too, since missing one would lead to
// a second instance. A sole instance, found or made, is kept across scene changes.
AdsApi* AdsApi::Instance() {
  if (_applicationIsQuitting) {
    CDebug::LogWarning(std::string("Instance '") + kTypeName +
                           "' already destroyed on application quit. Won't create again - "
                           "returning null.",
                       {}, kLogTag);
    return nullptr;
  }
  if (_instance) return _instance;
  const std::vector<AdsApi*> found = World::Current().FindComponents<AdsApi>(Include::Inactive);
  if (found.size() > 1) {
    CDebug::LogError(
        "Something went really wrong  - there should never be more than 1 singleton! Reopening "
        "the scene might fix it.",
        {}, kLogTag);
    return _instance = found.front();
  }
  if (found.empty()) {
    SceneObject& object = SceneObject::Create(std::string("(singleton) ") + kTypeName);
    _instance = &object.AddComponent<AdsApi>();
  } else {
    _instance = found.front();
    CDebug::Log("Using instance already created: " + _instance->Object().Name(), {}, kLogTag);
  }
  _instance->Object().KeepAcrossScenes();
  return _instance;
}

// Destroying a spare component while _instance points at another changes nothing. Otherwise the
// flag is set for the rest of the process and Instance returns null from then on, which keeps late
// callers from creating an object during shutdown.
void AdsApi::OnDestroy() {
  if (_instance == this || !_instance) {
    _instance = nullptr;
    _applicationIsQuitting = true;
  }
}

// The first successful call wins and later ones are ignored, even with another executor. A null
// leaves the state untouched, so a later call can still succeed.
void AdsApi::Init(orbell::IQueueExecutor* queueExecutor) {
  if (_isInitialized) return;
  if (!queueExecutor) {
    CDebug::LogError(
        "Parameter 'queueExecutor' can not be null for AdsApi.Init() call. Initialization "
        "unsuccessful",
        {}, kLogTag);
    return;
  }
  _queueExecutor = queueExecutor;
  _isInitialized = true;
}

void AdsApi::UpdateConversionValue(int conversionValue) {
  if (!_isInitialized) {
    CDebug::LogError(
        "AdsApi was not successfully initialized or Init() was never called. Not precessing "
        "this call",
        {}, kLogTag);
    return;
  }
  if (conversionValue < MinConversionValue || conversionValue > MaxConversionValue) {
    CDebug::LogError(Format("Sent in parameter 'conversionValue' must be within the inclusive "
                            "range of {0} to {1}, but was '{2}'. Not precessing this call",
                            MinConversionValue, MaxConversionValue, conversionValue),
                     {}, kLogTag);
  }
}

void AdsApi::TrackEvent(const std::string& eventName, const std::string& intKey,
                        std::optional<int> intValue) {
  std::vector<orbell::KeyValue> pairs;
  // The pair is added only when both key and value are given; otherwise the event goes out without
  // data. For example, "Watched", "Count" and 3 send "CoreAds_Watched" with Count set to "3".
  if (!intKey.empty() && intValue) pairs.push_back({intKey, std::to_string(*intValue)});
  orbell::RequestRegisterBatchedCustomEvent request;
  request.BatchedEvents.emplace_back(EventPrefix + eventName, std::move(pairs));
  _queueExecutor->QueueRequest(std::move(request));
}

}  // namespace tessary::ads
