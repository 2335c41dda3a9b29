/*
 * Plays the part of an advert network on the desktop, with a test screen for full adverts and a
 * strip for banners. Load, Show, Initialize and CreateBanner start tasks that raise their
 * callbacks later, while showing or hiding a banner raises events within the call. Load makes a
 * unit ready and a show uses that up, so each advert needs a load of its own. Units are kept by id
 * in _units, banners apart from them in _banners. FailInitialization, FailNextLoads and
 * FailNextShow bring about failures on demand.
 */
#include "platform/services/adverts/desktop_ad_network.h"

#include <fmt/format.h>

#include "platform/core/async/waits.h"
#include "platform/core/log/log.h"

namespace tessary {
namespace {

constexpr const char* kNetworkName = "TestNetwork";

const char* FormatLabel(SdkAdKind kind) {
  switch (kind) {
    case SdkAdKind::Interstitial:
      return "INTER";
    case SdkAdKind::Rewarded:
      return "REWARDED";
    case SdkAdKind::Banner:
      return "BANNER";
  }
  return "";
}

SdkErrorInfo NoFill() {
  return {204, "NoFill", "No test advert is available", "TestNetwork: no fill"};
}

}  // namespace

std::string SdkAdInfo::ToString() const {
  return fmt::format("{} {} from {} at {} (revenue {} USD, {})", Format, AdUnitIdentifier,
                     NetworkName, Placement.empty() ? "-" : Placement, Revenue, RevenuePrecision);
}

DesktopAdNetwork::DesktopAdNetwork(ITestAdvertScreen& screen, ITestBannerStrip& banner)
    : _screen(screen), _banner(banner) {}

void DesktopAdNetwork::Initialize() { Start().Forget(); }

Task<> DesktopAdNetwork::Start() {
  // The wait lets a caller subscribe to Initialized even after it has called Initialize.
  co_await NextFrame();
  _initialized = true;
  Initialized.RaiseGuarded(!FailInitialization);
}

void DesktopAdNetwork::Load(SdkAdKind kind, const std::string& adUnitId) {
  Unit& unit = _units[adUnitId];
  unit.Kind = kind;
  // A call during a load joins it, so one Loaded or LoadFailed answers both.
  if (unit.Loading) return;
  unit.Loading = true;
  LoadUnit(kind, adUnitId).Forget();
}

// The id is taken by value because the task outlives the call, and a reference could dangle after
// the delay.
Task<> DesktopAdNetwork::LoadUnit(SdkAdKind kind, std::string adUnitId) {
  co_await Delay(kLoadTime);
  Unit& unit = _units[adUnitId];
  // Cleared before the callbacks, so that a handler may call Load again at once.
  unit.Loading = false;
  if (!_initialized || FailNextLoads > 0) {
    // Loads that end before initialization fail without using up the count. With FailNextLoads at
    // 2, the next two loads to end after it fail and the third succeeds.
    if (_initialized) --FailNextLoads;
    // A failed reload also takes away the readiness of an earlier load.
    unit.Ready = false;
    const SdkErrorInfo error = NoFill();
    unit.LastError = error.CodeName + ": " + error.Message;
    co_return Callbacks(kind).LoadFailed.RaiseGuarded(adUnitId, error);
  }
  unit.Ready = true;
  Callbacks(kind).Loaded.RaiseGuarded(adUnitId, InfoOf(kind, adUnitId, ""));
}

bool DesktopAdNetwork::IsReady(SdkAdKind kind, const std::string& adUnitId) const {
  const auto unit = _units.find(adUnitId);
  // The kind must match too: a unit loaded as rewarded is not ready as an interstitial.
  return unit != _units.end() && unit->second.Kind == kind && unit->second.Ready;
}

void DesktopAdNetwork::Show(SdkAdKind kind, const std::string& adUnitId,
                            const std::string& placement) {
  Play(kind, adUnitId, placement).Forget();
}

Task<> DesktopAdNetwork::Play(SdkAdKind kind, std::string adUnitId, std::string placement) {
  co_await NextFrame();
  SdkAdCallbacks& callbacks = Callbacks(kind);
  const SdkAdInfo info = InfoOf(kind, adUnitId, placement);
  // Checked a frame after Show, when another advert may have begun. One advert plays at a time,
  // and a failure for whatever reason resets FailNextShow.
  if (!IsReady(kind, adUnitId) || FailNextShow || _playing) {
    FailNextShow = false;
    const SdkErrorInfo error{-23, "AdDisplayFailed", "The test advert could not be shown", ""};
    _units[adUnitId].LastError = error.CodeName + ": " + error.Message;
    co_return callbacks.DisplayFailed.RaiseGuarded(adUnitId, error, info);
  }
  // Used up before Displayed is raised, so a handler can already load the next advert.
  _units[adUnitId].Ready = false;
  _playing = true;
  callbacks.Displayed.RaiseGuarded(adUnitId, info);
  callbacks.RevenuePaid.RaiseGuarded(adUnitId, info);
  bool watched = false;
  try {
    watched = co_await _screen.Play(kind, kAdvertLength);
  } catch (...) {
    Log::Warning("The test advert ended before it was closed");
  }
  _playing = false;
  // The reward comes before Hidden, so a handler of Hidden can already know whether it was earned.
  if (kind == SdkAdKind::Rewarded && watched) callbacks.ReceivedReward.RaiseGuarded(adUnitId, info);
  callbacks.Hidden.RaiseGuarded(adUnitId, info);
}

void DesktopAdNetwork::SetExtraParameter(SdkAdKind kind, const std::string& adUnitId,
                                         const std::string& key, const std::string& value) {
  // Creates the unit if need be, so parameters can be set before the first load.
  Unit& unit = _units[adUnitId];
  unit.Kind = kind;
  unit.ExtraParameters[key] = value;
}

std::string DesktopAdNetwork::ExtraParameter(const std::string& adUnitId,
                                             const std::string& key) const {
  const auto unit = _units.find(adUnitId);
  if (unit == _units.end()) return "";
  const auto value = unit->second.ExtraParameters.find(key);
  return value == unit->second.ExtraParameters.end() ? "" : value->second;
}

void DesktopAdNetwork::CreateBanner(const std::string& adUnitId) {
  // A second call for the same id raises no second Loaded.
  if (!_banners.insert(adUnitId).second) return;
  AnnounceBanner(adUnitId).Forget();
}

Task<> DesktopAdNetwork::AnnounceBanner(std::string adUnitId) {
  co_await NextFrame();
  Banners.Loaded.RaiseGuarded(adUnitId, InfoOf(SdkAdKind::Banner, adUnitId, ""));
}

void DesktopAdNetwork::SetBannerBackgroundColor(const std::string&, std::uint32_t) {}

void DesktopAdNetwork::SetBannerPlacement(const std::string& adUnitId,
                                          const std::string& placement) {
  // Read by the next ShowBanner; a change while the banner shows raises nothing.
  _bannerPlacements[adUnitId] = placement;
}

void DesktopAdNetwork::ShowBanner(const std::string& adUnitId) {
  // The banner must have been created. Repeated calls are ignored, so revenue is reported once for
  // each appearance.
  if (!_banners.contains(adUnitId) || _bannerVisible) return;
  _bannerVisible = true;
  // The strip changes before BannerChanged is raised, so handlers find the new state.
  _banner.SetVisible(true);
  BannerChanged.RaiseGuarded();
  Banners.RevenuePaid.RaiseGuarded(
      adUnitId, InfoOf(SdkAdKind::Banner, adUnitId, _bannerPlacements[adUnitId]));
}

void DesktopAdNetwork::HideBanner(const std::string& adUnitId) {
  if (!_banners.contains(adUnitId) || !_bannerVisible) return;
  _bannerVisible = false;
  _banner.SetVisible(false);
  BannerChanged.RaiseGuarded();
}

void DesktopAdNetwork::DestroyBanner(const std::string& adUnitId) {
  // Must come before the erase, because HideBanner ignores an id that is not in _banners and the
  // strip would stay visible.
  HideBanner(adUnitId);
  _banners.erase(adUnitId);
}

SdkAdInfo DesktopAdNetwork::InfoOf(SdkAdKind kind, const std::string& adUnitId,
                                   std::string placement) const {
  // An ad unit without an entry in Revenues earns kRevenue.
  const auto revenue = Revenues.find(adUnitId);
  return {.AdUnitIdentifier = adUnitId,
          .Format = FormatLabel(kind),
          .NetworkName = kNetworkName,
          .Placement = std::move(placement),
          .Revenue = revenue == Revenues.end() ? kRevenue : revenue->second,
          .RevenuePrecision = "exact",
          .LatencyMs = std::chrono::duration_cast<std::chrono::milliseconds>(kLoadTime).count()};
}

std::vector<SdkAdUnitState> DesktopAdNetwork::Units() const {
  std::vector<SdkAdUnitState> units;
  // Loading outranks Ready here, so a ready unit that is being loaded again shows as Loading.
  for (const auto& [id, unit] : _units) {
    using Load = SdkAdUnitState::Load;
    units.push_back({.AdUnitIdentifier = id,
                     .Kind = unit.Kind,
                     .State = unit.Loading ? Load::Loading
                              : unit.Ready ? Load::Ready
                                           : Load::NotLoaded,
                     .LastError = unit.LastError});
  }
  // Banners keep no load state and count as ready from CreateBanner on.
  for (const std::string& id : _banners)
    units.push_back(
        {.AdUnitIdentifier = id, .Kind = SdkAdKind::Banner, .State = SdkAdUnitState::Load::Ready});
  return units;
}

void DesktopAdNetwork::ShowMediationDebugger() {
  // Tests and sets the flag in one step, so a call while the debugger is open does nothing.
  if (std::exchange(_debuggerOpen, true)) return;
  // The screen gets a list built at this moment, not a live view of the units.
  _screen.ShowDebugger(Units(), _initialized)
      .Finally(*this, [this] { _debuggerOpen = false; })
      .Forget();
}

}  // namespace tessary
