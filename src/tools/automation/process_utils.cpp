#include "tools/automation/process_utils.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tessary::automation {
namespace {

constexpr std::string_view kListening = "0A";
constexpr auto kGraceToEnd = std::chrono::seconds(5);
constexpr auto kPollEnd = std::chrono::milliseconds(20);

std::mutex startedLock;
// What these tools started, by id, with its name.
std::map<pid_t, std::string>& Started() {
  static std::map<pid_t, std::string> started;
  return started;
}

Sleeper& CurrentSleeper() {
  static Sleeper sleeper = [](std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
  };
  return sleeper;
}

// The local ports in the LISTEN state of one of the kernel's socket tables.
bool ListensIn(const char* table, std::int32_t port) {
  std::ifstream file(table);
  std::string line;
  std::getline(file, line);  // the heading
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    const std::size_t colon = local.rfind(':');
    if (state == kListening && colon != std::string::npos &&
        std::stoi(local.substr(colon + 1), nullptr, 16) == port) {
      return true;
    }
  }
  return false;
}

std::string NameOf(pid_t process) {
  std::ifstream command(fmt::format("/proc/{}/cmdline", process));
  std::string first;
  std::getline(command, first, '\0');
  if (!first.empty()) return std::filesystem::path(first).filename().string();
  std::ifstream comm(fmt::format("/proc/{}/comm", process));
  std::getline(comm, first);
  return first;
}

std::vector<pid_t> ProcessesNamed(const std::string& name) {
  std::vector<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string id = entry.path().filename().string();
    if (id.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t process = std::stoi(id);
    if (NameOf(process) == name) found.push_back(process);
  }
  return found;
}

}  // namespace

bool ProcessUtils::IsProcessRunningOnPort(std::int32_t port) {
  return ListensIn("/proc/net/tcp", port) || ListensIn("/proc/net/tcp6", port);
}

bool ProcessUtils::IsProcessRunning(const std::string& processName) {
  return !ProcessesNamed(processName).empty();
}

void ProcessUtils::KillProcess(const std::string& processName) {
  std::vector<pid_t> ours;
  {
    const std::lock_guard lock(startedLock);
    for (const auto& [process, name] : Started())
      if (name == processName) ours.push_back(process);
  }
  for (const pid_t process : ours) End(process);
  for (const pid_t process : ProcessesNamed(processName))
    std::cout << fmt::format("Left running: {} ({}), which these tools did not start", processName,
                             process)
              << std::endl;
}

pid_t ProcessUtils::Start(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& output,
                          const std::vector<std::string>& variables) {
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> settings = variables;
  std::vector<char*> envp;
  for (char** inherited = environ; *inherited; ++inherited) {
    const std::string_view entry = *inherited;
    const bool replaced = std::ranges::any_of(variables, [&](const std::string& variable) {
      const std::string_view name = std::string_view(variable).substr(0, variable.find('='));
      return entry.starts_with(name) && entry.substr(name.size()).starts_with('=');
    });
    if (!replaced) envp.push_back(*inherited);
  }
  for (std::string& setting : settings) envp.push_back(setting.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  pid_t process = 0;
  const int error =
      posix_spawn(&process, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error)
    throw std::runtime_error(
        fmt::format("Cannot start {}: {}", program.string(), std::strerror(error)));
  const std::lock_guard lock(startedLock);
  Started()[process] = program.filename().string();
  return process;
}

bool ProcessUtils::IsRunning(pid_t process) {
  int status = 0;
  return waitpid(process, &status, WNOHANG) == 0;
}

void ProcessUtils::End(pid_t process) {
  {
    const std::lock_guard lock(startedLock);
    if (!Started().erase(process)) return;
  }
  kill(process, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kGraceToEnd;
  int status = 0;
  while (waitpid(process, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(process, SIGKILL);
      waitpid(process, &status, 0);
      return;
    }
    std::this_thread::sleep_for(kPollEnd);
  }
}

void SleepFor(std::chrono::milliseconds duration) { CurrentSleeper()(duration); }

void SetSleeper(Sleeper sleeper) { CurrentSleeper() = std::move(sleeper); }

}  // namespace tessary::automation
