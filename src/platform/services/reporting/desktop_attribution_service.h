// Writes what is tracked to the journal "attribution". A link in the file "install-link.txt" beside
// that journal stands for the one that led to the installation: it is reported once, as soon as
// somebody listens, and removed.
#pragma once

#include "platform/services/reporting/attribution_service.h"
#include "platform/services/reporting/journal.h"

namespace tessary {

class DesktopAttributionService final : public IAttributionService, public Owner {
 public:
  void Start(const AttributionConfig& config) override;
  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AttributionAdRevenue& revenue) override;

  const Journal& Events() const { return _events; }
  std::filesystem::path InstallLinkFile() const { return _events.Folder() / "install-link.txt"; }

  bool FailsToStart = false;

 private:
  Task<> ReportInstallLink();
  void Record(JsonObject entry, const std::optional<AttributionRevenue>& revenue) const;

  Journal _events{"attribution"};
  std::optional<AttributionEnvironment> _environment;
};

}  // namespace tessary
