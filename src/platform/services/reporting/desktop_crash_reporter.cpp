/*
 * Gathers the user id, keys and breadcrumbs, and writes them all into every report. Uncaught
 * exceptions arrive through the process's terminate handler, which finds its reporter in
 * _fatalReporter; the destructor of that reporter restores the earlier handler.
 */
#include "platform/services/reporting/desktop_crash_reporter.h"

#include <cstdlib>

#include "platform/core/async/waits.h"
#include "platform/core/log/log.h"

namespace tessary {
namespace {

constexpr std::size_t kBreadcrumbsKept = 64;

}  // namespace

DesktopCrashReporter::~DesktopCrashReporter() {
  if (_fatalReporter != this) return;
  _fatalReporter = nullptr;
  std::set_terminate(_previousHandler);
}

Task<std::string> DesktopCrashReporter::CheckAndFixDependencies() {
  co_await NextFrame();
  co_return DependencyStatus;
}

void DesktopCrashReporter::ReportUncaughtExceptionsAsFatal() {
  // Without this, a second call would save OnTerminate as the previous handler, and OnTerminate
  // would then call itself.
  if (_fatalReporter) return;
  _fatalReporter = this;
  _previousHandler = std::set_terminate(&OnTerminate);
}

void DesktopCrashReporter::OnTerminate() {
  const auto failure = std::current_exception();
  // There is no current exception when std::terminate was called directly.
  _fatalReporter->Report(failure ? MessageOf(failure) : "The program was terminated", true);
  _fatalReporter->_previousHandler();
  // A terminate handler must not return, even if the previous one does.
  std::abort();
}

void DesktopCrashReporter::Log(std::string_view breadcrumb) {
  _breadcrumbs.emplace_back(breadcrumb);
  if (_breadcrumbs.size() > kBreadcrumbsKept) _breadcrumbs.pop_front();
}

void DesktopCrashReporter::Report(std::string_view message, bool fatal) const {
  _reports.Append({{"message", message},
                   {"fatal", fatal},
                   {"userId", _userId},
                   {"keys", _keys},
                   {"breadcrumbs", JsonArray(_breadcrumbs.begin(), _breadcrumbs.end())}});
}

}  // namespace tessary
