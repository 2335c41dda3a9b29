/*
 * Runs the desktop's test advert, its debugger list and its banner strip. TestAdvertScreen creates
 * a view from the asset catalog, keeps it across scene changes, hands it to the event system as
 * the system sheet, waits for its task and then destroys it. The views do the waiting: the advert
 * counts down until its time is up or its close button is clicked, the debugger waits for its
 * close button alone. The banner has no task and is simply created or destroyed on request.
 */
#include "platform/services/adverts/test_advert_screen.h"

#include <cmath>

#include "platform/core/async/waits.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/events/event_system.h"

namespace tessary {
namespace {

// How often the countdown wakes. A 5 s advert takes 20 of these steps.
constexpr Seconds kTick = 0.25s;
// The strip's height on the designed canvas, for as long as it has not been drawn.
constexpr float kDesignedBannerHeight = 150.0f / 2160;

}  // namespace

void TestAdvertView::Describe(Fields& f) {
  f("Kind", _kind)("Countdown", _countdown)("Progress", _progress)("Close", _close);
}

// Returns false if closed during the countdown. Once the time is up the view stays open with its
// final text, and the result is true when the player then closes it.
Task<bool> TestAdvertView::Play(SdkAdKind kind, Seconds length) {
  const bool rewarded = kind == SdkAdKind::Rewarded;
  _kind->SetTerm(rewarded ? "test_advert_rewarded" : "test_advert_interstitial");
  // One wait for the click, begun before the countdown and shared by each step of it and by the
  // last wait, so a click between two steps still counts.
  const Task<> closed = _close->Clicked.Next(*this);
  for (Seconds watched{}; watched < length; watched += kTick) {
    // Rounded up, so the count never shows 0 while time remains: for 5 s, 0.25 s watched leaves
    // 4.75 and shows 5, and 4.75 s watched shows 1.
    const int left = static_cast<int>(std::ceil((length - watched) / 1s));
    _countdown->SetTerm(rewarded ? "test_advert_reward_in" : "test_advert_ends_in",
                        {std::to_string(left)});
    _progress->SetFillAmount(static_cast<float>(watched / length));
    // WhenAny gives the position of the task that ended, so 1 means closed.
    if (co_await WhenAny(Delay(kTick), closed) == 1) co_return false;
  }
  _progress->SetFillAmount(1);
  _countdown->SetTerm(rewarded ? "test_advert_rewarded_done" : "test_advert_done");
  co_await closed;
  co_return true;
}

void MediationDebuggerView::Describe(Fields& f) {
  f("Network", _network)("Rows", _rows)("RowTemplate", _rowTemplate)("Empty", _empty);
  f("Close", _close);
}

Task<> MediationDebuggerView::Show(std::vector<SdkAdUnitState> units, bool initialized) {
  _network->SetTerm(initialized ? "mediation_debugger_started" : "mediation_debugger_not_started");
  _empty->SetActive(units.empty());
  for (const SdkAdUnitState& unit : units) {
    SceneObject& row = _rowTemplate->Clone(_rows.Get());
    row.SetActive(true);
    row.Find("Kind")->RequireComponent<Text>().SetTerm(
        unit.Kind == SdkAdKind::Rewarded       ? "test_advert_rewarded"
        : unit.Kind == SdkAdKind::Interstitial ? "test_advert_interstitial"
                                               : "mediation_debugger_banner");
    row.Find("Id")->RequireComponent<Text>().SetText(unit.AdUnitIdentifier);
    using Load = SdkAdUnitState::Load;
    row.Find("State")->RequireComponent<Text>().SetTerm(
        unit.State == Load::Ready     ? "mediation_debugger_ready"
        : unit.State == Load::Loading ? "mediation_debugger_loading"
                                      : "mediation_debugger_not_loaded");
    // Empty while nothing has failed.
    row.Find("Error")->RequireComponent<Text>().SetText(unit.LastError);
  }
  co_await _close->Clicked.Next(*this);
}

Task<> TestAdvertScreen::ShowDebugger(std::vector<SdkAdUnitState> units, bool initialized) {
  const Handle view =
      AssetCatalog::Current().Instantiate<MediationDebuggerView>("MediationDebugger");
  view->Object().KeepAcrossScenes();
  EventSystem::Current().SetSystemSheet(view->Object());
  co_await view->Show(units, initialized);
  view->Object().Destroy();
}

Task<bool> TestAdvertScreen::Play(SdkAdKind kind, Seconds length) {
  const Handle view = AssetCatalog::Current().Instantiate<TestAdvertView>("TestAdvert");
  view->Object().KeepAcrossScenes();
  EventSystem::Current().SetSystemSheet(view->Object());
  const bool watched = co_await view->Play(kind, length);
  view->Object().Destroy();
  co_return watched;
}

// Repeated calls are harmless: a second show keeps the strip there is. The handle is not reset on
// hiding, as it tests false once its object is gone.
void TestBannerStrip::SetVisible(bool visible) {
  if (!visible) {
    if (_strip) _strip->Destroy();
    return;
  }
  if (_strip) return;
  SceneObject& strip = AssetCatalog::Current().Instantiate("TestBanner");
  strip.KeepAcrossScenes();
  _strip = strip;
}

float TestBannerStrip::Height() const {
  if (_strip) {
    if (const SceneObject* bar = _strip->Find("Strip")) return ScreenRectOf(*bar).Height();
  }
  // On a screen 1080 pixels high this gives 75.
  return Screen::Size().y * kDesignedBannerHeight;
}

}  // namespace tessary
