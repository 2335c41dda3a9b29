// Opens the pages of the player centre from screens and graphs.
#pragma once

#include "framework/quenby/actions/action.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

class IKolCenterSystem {
 public:
  virtual ~IKolCenterSystem() = default;

  virtual void ShowHelpCenter() = 0;
  virtual void ShowDataManagement() = 0;
  virtual void ShowLicenses() = 0;
  virtual void ShowTermsOfService() = 0;
};

// Adds nothing of its own; it is the type by which the action finds the IKolCenterSystem.
class KolCenterService final : public SystemService<IKolCenterSystem> {};

class OpenKolCenterAction final : public ControllerAction<> {
 public:
  enum class OpenMode { HelpCenter, DataManagement, Licences, TermsOfService };
  // Repeats the enum's names, so a new mode has to be added here and in the switch of Execute as
  // well.
  TESSARY_NESTED_ENUM(OpenMode, HelpCenter, DataManagement, Licences, TermsOfService)

  void Describe(Fields& f) override;

 private:
  Task<> Execute(Context context) override;

  // Unless the described field sets another mode, the action opens the help centre.
  OpenMode _mode = OpenMode::HelpCenter;
};

}  // namespace tessary::quenby
