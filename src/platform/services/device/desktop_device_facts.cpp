/*
 * Answers questions about the device from what a desktop offers: the environment for the locale,
 * uname for model and system, SDL for the display, and the preferences for a lasting id. Where a
 * source has nothing to say, the locale falls back to US English and the display to a single 60 Hz
 * mode. A requested rate is only recorded.
 */
#include "platform/services/device/desktop_device_facts.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/async/waits.h"
#include "platform/core/files/preferences.h"
#include "platform/core/random/guid.h"
#include "platform/core/text/strings.h"
#include "platform/core/time/clock.h"

namespace tessary {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceId";
constexpr float kUsualRefreshRate = 60;

// "sv_SE.UTF-8@euro" without its encoding and variant.
std::string LocaleName() {
  // The first variable that is set and not empty wins, so LC_ALL overrides the others, as POSIX
  // has it.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value)
      return SplitAtAny(value, ".@").front();
  }
  return {};
}

utsname Kernel() {
  // Zeroed first, so the fields would still be empty strings if uname filled in nothing.
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

}  // namespace

// The id is made on the first call and read back from the preferences from then on, so clearing
// them gives the device a new one.
std::string DesktopDeviceFacts::DeviceId() const {
  Preferences& preferences = Preferences::Shared();
  if (preferences.GetString(kDeviceIdKey).empty())
    preferences.SetString(kDeviceIdKey, Guid::NewGuid().ToString());
  return preferences.GetString(kDeviceIdKey);
}

std::string DesktopDeviceFacts::AdvertisingId() const { return Guid().ToString(); }

DeviceLocale DesktopDeviceFacts::Locale() const {
  const std::string name = LocaleName();
  // "C.UTF-8" has already been cut to "C" by now, so it lands here as well.
  if (name.empty() || name == "C" || name == "POSIX") return {"en", "US"};
  const std::vector<std::string> parts = Split(name, "_");
  // "sv_SE" gives sv and SE; a bare "sv" leaves the country empty.
  return {parts[0], parts.size() > 1 ? parts[1] : ""};
}

std::string DesktopDeviceFacts::TimeZoneId() const { return Clock::LocalZone().Id(); }

std::string DesktopDeviceFacts::Model() const {
  return fmt::format("Desktop {}", Kernel().machine);
}

std::string DesktopDeviceFacts::OperatingSystem() const {
  const utsname kernel = Kernel();
  return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::vector<DisplayMode> DesktopDeviceFacts::DisplayModes() const {
  std::vector<DisplayMode> modes;
  // Without SDL's video the count is 0, which leads to the fallback mode below.
  const int count = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetNumDisplayModes(0) : 0;
  for (int index = 0; index < count; ++index) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, index, &mode) != 0 || mode.refresh_rate == 0) continue;
    const auto rate = static_cast<float>(mode.refresh_rate);
    // Keeps the first mode of each rate. Modes at 60, 60 and 144 Hz give ids 0 and 2, so an id is
    // SDL's index and not a position in this list.
    if (std::ranges::count(modes, rate, &DisplayMode::RefreshRate) == 0)
      modes.push_back({index, rate});
  }
  if (modes.empty()) modes.push_back({0, kUsualRefreshRate});
  return modes;
}

float DesktopDeviceFacts::CurrentRefreshRate() const {
  SDL_DisplayMode mode;
  const bool known = SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0 &&
                     mode.refresh_rate > 0;
  return known ? static_cast<float>(mode.refresh_rate) : kUsualRefreshRate;
}

Task<> DesktopDeviceFacts::RequestDisplayMode(int id) {
  co_await NextFrame();
  const std::vector<DisplayMode> modes = DisplayModes();
  // Searched by id, since ids can have gaps. An unknown one fails the task and leaves the earlier
  // request in place.
  const auto mode = std::ranges::find(modes, id, &DisplayMode::Id);
  if (mode == modes.end()) throw std::out_of_range(fmt::format("The display has no mode {}", id));
  _requestedRate = mode->RefreshRate;
}

}  // namespace tessary
