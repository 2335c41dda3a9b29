/*
 * Starts a program with its standard input and output on pipes, and trades whole lines with it.
 * Both pipes are made before the spawn, and the child's ends are closed here after it, leaving one
 * descriptor to write and one that the line reader draws on. The recorded exit status is shared
 * state: once Wait has set it, Signal and the destructor leave the process number alone.
 * AgentProgram adds a dialogue of one JSON line out and one JSON line back.
 */
#include "platform/engine/support/child_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "platform/core/files/install_paths.h"

namespace tessary {
namespace {

constexpr std::chrono::milliseconds kAnswerPatience = std::chrono::minutes(1);

}  // namespace

ChildProgram::ChildProgram(const std::vector<std::string>& command,
                           const std::filesystem::path& log) {
  // A program that has ended must not end the test that writes to it.
  std::signal(SIGPIPE, SIG_IGN);
  int input[2];
  int output[2];
  // Close-on-exec keeps the test's own ends out of the child; holding the writing end of its own
  // input, it would not see end of file after CloseInput. The copies that dup2 makes on
  // descriptors 0 and 1 do not inherit the flag.
  if (pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
  if (pipe2(output, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    throw std::runtime_error("No pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0600);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  // The spawn returns its error number instead of setting errno, so the result can wait until the
  // child's ends are closed.
  const int failed = posix_spawnp(&_process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  // While this process held a writing end, the output would not end when the program does.
  close(output[1]);
  _input = input[1];
  _output = output[0];
  _lines.emplace(_output);
  if (failed != 0) {
    _process = 0;
    throw std::runtime_error(fmt::format("Cannot start {}", command.at(0)));
  }
}

ChildProgram::~ChildProgram() {
  // A recorded status means the process was already reaped and its number may belong to another by
  // now. Otherwise the wait after the kill keeps a zombie from staying behind.
  if (_process > 0 && !_status) {
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
  }
  CloseInput();
  close(_output);
}

bool ChildProgram::Send(std::string_view line) {
  std::string text = std::string(line) + "\n";
  std::string_view rest = text;
  while (!rest.empty()) {
    // A pipe may take only part of the text, so the loop goes on with the rest. With SIGPIPE
    // ignored, a reader that is gone shows as an error here.
    const ssize_t written = write(_input, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ChildProgram::HasReadInput(std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  int unread = 0;
  // Counts the bytes still in the pipe. Zero means the program has taken them, not that it has
  // acted on them.
  while (ioctl(_input, FIONREAD, &unread) == 0 && unread > 0) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return unread == 0;
}

std::optional<std::string> ChildProgram::ReadLine(std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!_lines->HasEnded()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    // The cast drops fractions of a millisecond, so a patience of zero still gets a try unless a
    // whole millisecond has passed.
    if (left.count() < 0) break;
    if (auto line = _lines->Read(left)) return line;
  }
  return std::nullopt;
}

void ChildProgram::CloseInput() {
  if (_input >= 0) close(_input);
  // The mark makes a second call harmless, such as the one in the destructor.
  _input = -1;
}

void ChildProgram::Signal(int number) {
  if (!_status) kill(_process, number);
}

std::optional<int> ChildProgram::Wait(std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!_status) {
    int status = 0;
    // Looks before checking the time, so a patience of zero polls once. The status is kept because
    // a process can be reaped only once.
    if (waitpid(_process, &status, WNOHANG) == _process) {
      // Exit code 3 gives 3; an end by SIGKILL, signal 9, gives 137.
      _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (std::chrono::steady_clock::now() >= end) {
      break;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return _status;
}

namespace {

std::vector<std::string> GameCommand(const std::vector<std::string>& arguments,
                                     std::vector<std::string> wrapper) {
  wrapper.push_back((InstallPaths::Root() / "tessary").string());
  wrapper.push_back("--headless");
  wrapper.push_back("--agent");
  wrapper.insert(wrapper.end(), arguments.begin(), arguments.end());
  return wrapper;
}

}  // namespace

AgentProgram::AgentProgram(const std::vector<std::string>& arguments,
                           const std::filesystem::path& log,
                           const std::vector<std::string>& wrapper)
    : ChildProgram(GameCommand(arguments, wrapper), log) {}

Json AgentProgram::Ask(const JsonObject& command) {
  const std::string line = ToJsonText(command);
  if (!Send(line)) throw std::runtime_error("The game no longer reads its input");
  // Answers are matched to commands by order alone, so each must be read before the next command
  // goes out.
  const std::optional<std::string> answer = ReadLine(kAnswerPatience);
  if (!answer) throw std::runtime_error(fmt::format("No answer to {}", line));
  return ParseJson(*answer);
}

void AgentProgram::TapWhenThere(std::string_view path, int limit) {
  // Looks at second 0 as well as at the limit, so a limit of 0 still looks once.
  for (int second = 0; second <= limit; ++second) {
    const Json found = Ask({{"do", "find"}, {"by", "path"}, {"value", path}});
    const JsonArray& objects = found.at("objects").as_array();
    if (!objects.empty() && objects[0].at("enabled").as_bool()) {
      const JsonArray& rect = objects[0].at("rect").as_array();
      // The rectangle is x, y, width, height: 10, 20, 40, 30 is tapped at 30, 35.
      const double x = rect[0].to_number<double>() + rect[2].to_number<double>() / 2;
      const double y = rect[1].to_number<double>() + rect[3].to_number<double>() / 2;
      Ask({{"do", "tap"}, {"at", JsonArray{x, y}}});
      return;
    }
    Ask({{"do", "advance"}, {"seconds", 1}});
  }
  throw std::runtime_error(fmt::format("{} never came to be tapped", path));
}

}  // namespace tessary
