// The platform's SDK level and the display's refresh rates. No operation lets a failure out: each
// logs it and falls back.
#pragma once

#include <vector>

namespace tessary::AndroidUtils {

// Assumed when the platform cannot be asked.
inline constexpr int kDefaultMinSdkLevel = 22;

int GetSdkLevel();
// In hertz; empty when they cannot be read.
std::vector<float> GetSupportedRefreshRates();
// Asks for the display mode of that rate, and failing that for a frame rate. Returns at once.
void SetRefreshRate(float targetRefreshRate);
void SetRefreshRateSdkLevel30(float targetRefreshRate);

}  // namespace tessary::AndroidUtils
