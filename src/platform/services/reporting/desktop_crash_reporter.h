// Writes crash reports to the journal "crash-reports". Nothing leaves the machine.
#pragma once

#include <deque>
#include <exception>
#include <string>

#include "platform/services/reporting/crash_reporter.h"
#include "platform/services/reporting/journal.h"

namespace tessary {

// Several can exist, but only the one in _fatalReporter owns the process's terminate handler, and
// it must give that back before it dies.
class DesktopCrashReporter final : public ICrashReporter, public Owner {
 public:
  // Installs itself.
  DesktopCrashReporter() { CrashReporter::Install(*this); }
  ~DesktopCrashReporter() override;

  Task<std::string> CheckAndFixDependencies() override;
  void ReportUncaughtExceptionsAsFatal() override;
  void SetUserId(std::string_view userId) override { _userId = userId; }
  void SetCustomKey(std::string_view key, std::string_view value) override { _keys[key] = value; }
  void Log(std::string_view breadcrumb) override;
  void LogException(std::string_view message) override { Report(message, false); }

  const Journal& Reports() const { return _reports; }

  // What the dependency check answers.
  std::string DependencyStatus{kAvailable};

 private:
  // Leaves the keys and breadcrumbs in place, so the next report carries them too.
  void Report(std::string_view message, bool fatal) const;
  [[noreturn]] static void OnTerminate();

  // Static because a terminate handler takes no arguments. Null while no reporter has claimed the
  // handler.
  static inline const DesktopCrashReporter* _fatalReporter = nullptr;

  Journal _reports{"crash-reports"};
  std::string _userId;
  JsonObject _keys;
  // Oldest first; Log drops from the front once the limit is passed.
  std::deque<std::string> _breadcrumbs;
  // Meaningful only in the reporter that _fatalReporter points to.
  std::terminate_handler _previousHandler = nullptr;
};

}  // namespace tessary
