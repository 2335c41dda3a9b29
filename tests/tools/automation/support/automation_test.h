// A UI-test tools test: a working folder of its own, the environment put back afterwards, waits
// that take no time but are counted, and the outside services as stand-ins on loopback.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/support/temp_directory.h"

namespace tessary::automation {

// The whole of a file, as text; empty when it cannot be read.
std::string Read(const std::filesystem::path& file);

class AutomationTest : public ::testing::Test {
 protected:
  AutomationTest();
  ~AutomationTest() override;

  // Sets or unsets a variable for this test only.
  void SetVariable(const std::string& name, const std::optional<std::string>& value);
  void WriteConfig(const std::string& json);

  TempDirectory folder;
  std::vector<std::chrono::milliseconds> sleeps;

 private:
  std::filesystem::path _workingFolder;
  std::map<std::string, std::optional<std::string>> _saved;
};

}  // namespace tessary::automation
