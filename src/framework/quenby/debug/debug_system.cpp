/*
 * Holds registered debug pages in a list until EnableDebug turns the console on and adds them all;
 * pages registered after that go to it directly.
 */
#include "framework/quenby/debug/debug_system.h"

#include <algorithm>

namespace tessary::quenby {

DebugSystem::DebugSystem(IExtendedPermissionsConfig& permissionsConfig, IDebugConsole* console)
    : _console(console) {
  EnableDebug(permissionsConfig.HasExtendedPermissions());
  permissionsConfig.OnPermissionsChanged.Subscribe(*this, &DebugSystem::EnableDebug);
}

void DebugSystem::Register(IDebugOptions& debugOptions) {
  // A page registered twice is kept once, so the console does not get it double.
  if (std::ranges::count(_debugOptions, &debugOptions, &Handle<IDebugOptions>::Get) > 0) return;
  _debugOptions.emplace_back(debugOptions);
  if (IsConsoleOn()) AddDebugOptions(debugOptions);
}

void DebugSystem::Unregister(IDebugOptions& debugOptions) {
  const bool wasRegistered = std::erase(_debugOptions, &debugOptions) > 0;
  if (wasRegistered && IsConsoleOn()) _console->RemoveOptionContainer(debugOptions);
}

void DebugSystem::EnableDebug(bool isEnabled) {
  // Losing the permissions does nothing, and a second grant stops at IsConsoleOn, so no page is
  // added twice.
  if (!isEnabled || !_console || IsConsoleOn()) return;
  _console->Initialize();
  for (const auto& page : _debugOptions) {
    // A handle whose page is gone is skipped.
    if (page) AddDebugOptions(*page);
  }
}

void DebugSystem::AddDebugOptions(IDebugOptions& debugOptions) {
  _console->AddOptionContainer(debugOptions);
  if (const auto info = debugOptions.GetSystemInfo()) {
    for (const InfoEntry& entry : info->InfoEntries) _console->AddSystemInfo(info->Category, entry);
  }
}

}  // namespace tessary::quenby
