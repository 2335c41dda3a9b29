// Collects the debug pages that systems offer, and hands them to the console once the player has
// extended permissions. The console then stays on for the rest of the run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/quenby/debug/extended_permissions_config.h"

namespace tessary::quenby {

struct InfoEntry {
  std::string Name;
  std::function<std::string()> GetInfo;
  bool IncludeInBugReport = false;
};

struct ExtraSystemInfo {
  std::string Category;
  std::vector<InfoEntry> InfoEntries;
};

// A page, implemented by an Owner.
class IDebugOptions {
 public:
  virtual ~IDebugOptions() = default;
  // What a tester can read and set: numbers, texts, switches and choices (a DropDownData), each
  // a field or a property; a property without a setter is only shown.
  virtual void DescribeOptions(Fields& f) = 0;
  // The console group that shows the page.
  virtual std::string Category() const { return "Options"; }
  // The page's actions, as buttons, in the order given.
  virtual std::vector<std::pair<std::string, std::function<void()>>> Buttons() { return {}; }
  virtual std::optional<ExtraSystemInfo> GetSystemInfo() { return std::nullopt; }
};

// What the framework needs of a console.
class IDebugConsole {
 public:
  virtual ~IDebugConsole() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void AddOptionContainer(IDebugOptions& page) = 0;
  virtual void RemoveOptionContainer(IDebugOptions& page) = 0;
  virtual void AddSystemInfo(const std::string& category, const InfoEntry& entry) = 0;
};

class IDebugSystem {
 public:
  virtual ~IDebugSystem() = default;
  virtual void Register(IDebugOptions& debugOptions) = 0;
  virtual void Unregister(IDebugOptions& debugOptions) = 0;
};

class DebugSystem final : public IDebugSystem, public Owner {
 public:
  // A build need not have a console.
  DebugSystem(IExtendedPermissionsConfig& permissionsConfig, IDebugConsole* console);

  void Register(IDebugOptions& debugOptions) override;
  void Unregister(IDebugOptions& debugOptions) override;

 private:
  bool IsConsoleOn() const { return _console && _console->IsInitialized(); }
  void EnableDebug(bool isEnabled);
  void AddDebugOptions(IDebugOptions& debugOptions);

  IDebugConsole* _console;
  std::vector<Handle<IDebugOptions>> _debugOptions;
};

}  // namespace tessary::quenby
