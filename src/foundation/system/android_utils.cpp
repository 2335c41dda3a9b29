/*
 * Reads the device's SDK level and display rates and sends it refresh rate requests, gating steps
 * on the SDK level. A rate request first looks for a display mode of that rate. When none matches,
 * or the request throws, control passes to the frame rate call, which has a higher gate of its
 * own.
 */
#include "foundation/system/android_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "foundation/logging/core_logger.h"
#include "platform/services/device/device_facts.h"

namespace tessary::AndroidUtils {
namespace {

constexpr std::string_view kLogTag = "AndroidUtils";
constexpr int kDisplayModesLevel = 23;
constexpr int kFrameRateLevel = 30;

// The tolerance scales with the rates: near 60 it is about 0.00006, so 59.94 does not match 60.
bool IsSameRate(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

// A failed level query yields the default of 22, which is below both gates, so the operation is
// then refused.
bool Supports(std::string_view operation, int neededLevel) {
  const int level = GetSdkLevel();
  if (level >= neededLevel) return true;
  CoreLogger::LogWarning(fmt::format("Can't {} because sdk level is lower than {} ({})", operation,
                                     neededLevel, level),
                         kLogTag);
  return false;
}

void LogRateSet(float rate) {
  CoreLogger::Log(fmt::format("Refresh rate was set to {}", rate), kLogTag);
}

void LogRateNotSet(const std::exception& error) {
  CoreLogger::LogError(fmt::format("Failed to set refresh rate: {}", error.what()), kLogTag);
}

Task<> SwitchDisplayMode(float rate) {
  try {
    // Held in a local so that the iterator found below stays valid until its Id has been read.
    const std::vector<DisplayMode> modes = IDeviceFacts::Current().DisplayModes();
    const auto mode = std::ranges::find_if(
        modes, [rate](const DisplayMode& each) { return IsSameRate(each.RefreshRate, rate); });
    // Lands in the catch below, so a missing mode takes the same fallback as a failed request.
    if (mode == modes.end()) throw std::runtime_error("Compatible display mode not found!");
    co_await IDeviceFacts::Current().RequestDisplayMode(mode->Id);
    LogRateSet(rate);
  } catch (const std::exception& error) {
    LogRateNotSet(error);
    // On levels 23 to 29 this only logs a warning, since the frame rate call needs 30.
    SetRefreshRateSdkLevel30(rate);
  }
}

}  // namespace

int GetSdkLevel() {
  try {
    return IDeviceFacts::Current().SdkLevel();
  } catch (const std::exception& error) {
    CoreLogger::LogError(fmt::format("Can't obtain sdk level {}", error.what()), kLogTag);
    return kDefaultMinSdkLevel;
  }
}

std::vector<float> GetSupportedRefreshRates() {
  std::vector<float> rates;
  if (const int level = GetSdkLevel(); level < kDisplayModesLevel) {
    CoreLogger::LogError(
        fmt::format("Failed to get supported refresh rates because sdk level is lower than 23 ({})",
                    level),
        kLogTag);
    return rates;
  }
  try {
    // Rates keep the order of the modes and are not deduplicated: two modes at 60 give 60 twice.
    for (const DisplayMode& mode : IDeviceFacts::Current().DisplayModes())
      rates.push_back(mode.RefreshRate);
  } catch (const std::exception& error) {
    CoreLogger::LogError(fmt::format("Failed to get supported refresh rates: {}", error.what()),
                         kLogTag);
  }
  return rates;
}

void SetRefreshRate(float targetRefreshRate) {
  // The coroutine takes the rate by value, so the detached task has its own copy after this call
  // returns.
  if (Supports("SetRefreshRate", kDisplayModesLevel)) SwitchDisplayMode(targetRefreshRate).Forget();
}

void SetRefreshRateSdkLevel30(float targetRefreshRate) {
  if (!Supports("setFrameRate", kFrameRateLevel)) return;
  try {
    IDeviceFacts::Current().RequestFrameRate(targetRefreshRate);
    LogRateSet(targetRefreshRate);
  } catch (const std::exception& error) {
    LogRateNotSet(error);
  }
}

}  // namespace tessary::AndroidUtils
