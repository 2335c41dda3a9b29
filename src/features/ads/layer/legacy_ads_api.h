// The older advert service: custom advert events sent straight through the connector, and the
// advert-attribution conversion value kept in the device's preferences. One lives for the run.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/component.h"

namespace tessary::orbell {
class IQueueExecutor;
}

namespace tessary::ads {

class AdConfig {
 public:
  static constexpr const char* SkCurrentConversionValueKey = "SKCurrentConversionValue";

  int CurrentConversionValue();
  void SetCurrentConversionValue(int value);

 private:
  std::optional<int> _currentConversionValue;
};

class AdsApi final : public Component {
 public:
  static constexpr const char* EventPrefix = "CoreAds_";
  static constexpr int MinConversionValue = 0;
  static constexpr int MaxConversionValue = 63;

  // Made on first use; none once it has been destroyed.
  static AdsApi* Instance();

  void Init(orbell::IQueueExecutor* queueExecutor);
  bool IsInitialized() const { return _isInitialized; }
  void UpdateConversionValue(int conversionValue);
  int GetCurrentConversionValue() { return _adConfig.CurrentConversionValue(); }
  void TrackEvent(const std::string& eventName, const std::string& intKey,
                  std::optional<int> intValue);

 private:
  void OnDestroy() override;

  static inline AdsApi* _instance = nullptr;
  static inline bool _applicationIsQuitting = false;

  AdConfig _adConfig;
  orbell::IQueueExecutor* _queueExecutor = nullptr;
  bool _isInitialized = false;
};

}  // namespace tessary::ads
