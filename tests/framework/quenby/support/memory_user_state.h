// A user-state system that keeps its namespaces in memory, and a debug system that only collects
// pages: enough for the systems that register with them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/quenby/debug/debug_system.h"
#include "framework/quenby/user_state/user_state_system.h"

namespace tessary::quenby {

// Keeps the namespaces' values in memory, across restarts of the client.
class MemoryUserState final : public IUserStateSystem {
 public:
  void OnAllStateHandlersRegistered() override {}
  // As when the server's copy replaces the local one.
  void ReplaceFromServer(const std::string& name, Json value) {
    Values[name] = std::move(value);
    if (Namespaces.at(name).Life) Namespaces.at(name).Update();
  }

  std::map<std::string, Json> Values;
  std::map<std::string, NamespaceData> Namespaces;
  int Writes = 0;

 private:
  void Register(std::string name, NamespaceData data) override {
    Namespaces.insert_or_assign(std::move(name), std::move(data));
  }
  const NamespaceData& Find(const std::string& name) const override { return Namespaces.at(name); }
  Json Read(const std::string& name) const override {
    return Values.contains(name) ? Values.at(name) : Json();
  }
  void Write(const std::string& name, Json value, bool, bool) override {
    Values[name] = std::move(value);
    ++Writes;
  }
};

class PagesOnly final : public IDebugSystem {
 public:
  void Register(IDebugOptions& page) override { Pages.push_back(&page); }
  void Unregister(IDebugOptions&) override {}
  std::vector<IDebugOptions*> Pages;
};

}  // namespace tessary::quenby
