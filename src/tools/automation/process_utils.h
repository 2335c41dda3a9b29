// The host's processes, as the UI-test tools see them. The tools start their helper programs
// (the local device-automation server, the cloud tunnel, the agent's desktop program) without a
// shell and end only those that they started, by their ids: a search by name only reports.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tessary::automation {

class ProcessUtils {
 public:
  // Whether anything listens on that TCP port, on any address.
  static bool IsProcessRunningOnPort(std::int32_t port);
  // Whether the host lists a process of that name.
  static bool IsProcessRunning(const std::string& processName);
  // Ends every process of that name that these tools started; others of that name are only
  // reported on standard output.
  static void KillProcess(const std::string& processName);

  // Starts `program` with exactly these arguments; its name is the program's file name. Its
  // output goes to `output` when one is given. `variables` ("NAME=value") are added to its
  // environment alone, which other users cannot read, unlike its arguments.
  static pid_t Start(const std::filesystem::path& program,
                     const std::vector<std::string>& arguments,
                     const std::filesystem::path& output = {},
                     const std::vector<std::string>& variables = {});
  static bool IsRunning(pid_t process);
  // Asks it to end, then makes it; waits until it has.
  static void End(pid_t process);
};

// How the tools wait on the wall clock; tests replace it so that they never sleep.
using Sleeper = std::function<void(std::chrono::milliseconds)>;
void SleepFor(std::chrono::milliseconds duration);
void SetSleeper(Sleeper sleeper);

}  // namespace tessary::automation
