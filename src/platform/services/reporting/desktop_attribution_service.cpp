/*
 * Journals milestones and revenue, and hands over the install link. Both tracking methods go
 * through Record, which drops entries until Start has stored an environment, and also when the
 * stored consent choice is false.
 */
#include "platform/services/reporting/desktop_attribution_service.h"

#include <fstream>
#include <stdexcept>

#include "platform/core/async/waits.h"
#include "platform/services/consent/desktop_consent_service.h"

namespace tessary {

void DesktopAttributionService::Start(const AttributionConfig& config) {
  // Throws before the environment is stored, so tracking stays off after a failed start.
  if (FailsToStart) throw std::runtime_error("The attribution service cannot start");
  // The exchange returns the previous environment, so only the first successful start looks for a
  // link; later ones just replace the environment.
  if (!std::exchange(_environment, config.Environment)) ReportInstallLink().Forget();
}

void DesktopAttributionService::TrackEvent(const AttributionEvent& event) {
  Record({{"token", event.Token}, {"transactionId", event.TransactionId}}, event.Revenue);
}

void DesktopAttributionService::TrackAdRevenue(const AttributionAdRevenue& revenue) {
  Record({{"source", revenue.Source},
          {"network", revenue.Network},
          {"unit", revenue.Unit},
          {"placement", revenue.Placement}},
         revenue.Revenue);
}

Task<> DesktopAttributionService::ReportInstallLink() {
  std::string link;
  if (!(std::ifstream(InstallLinkFile()) >> link)) co_return;
  co_await WaitUntil([this] { return OnDeferredDeepLink.HasSubscribers(); });
  // Removed before the event is raised, so a listener that fails cannot cause a second report.
  std::filesystem::remove(InstallLinkFile());
  OnDeferredDeepLink.Raise(link);
}

void DesktopAttributionService::Record(JsonObject entry,
                                       const std::optional<AttributionRevenue>& revenue) const {
  if (!_environment || DesktopConsentService::StoredChoice() == false) return;
  entry["environment"] = EnumName(*_environment);
  if (revenue) {
    entry["revenue"] = revenue->Amount;
    entry["currency"] = revenue->Currency;
  }
  _events.Append(std::move(entry));
}

}  // namespace tessary
