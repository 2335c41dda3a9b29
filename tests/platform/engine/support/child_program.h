// Programs in processes of their own, as a player or an operator starts them: the game obeying the
// test agent on its standard input, or a server beside it. Each is killed if it still runs when
// its object ends.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/data/json.h"
#include "platform/engine/agent/line_reader.h"

namespace tessary {

class ChildProgram {
 public:
  // Standard input and output are pipes to the test; standard error goes to `log`. Throws if the
  // program cannot be started.
  ChildProgram(const std::vector<std::string>& command, const std::filesystem::path& log);
  ~ChildProgram();
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  // False once the program no longer reads its input.
  bool Send(std::string_view line);
  // Whether it has read all that was sent, waiting up to `patience`.
  bool HasReadInput(std::chrono::milliseconds patience);
  // The next line of its output, if one comes within `patience` of real time.
  std::optional<std::string> ReadLine(std::chrono::milliseconds patience);
  void CloseInput();
  void Signal(int number);
  // Its exit status (128 and the signal's number, if one ended it) once it has ended, waiting up to
  // `patience`; nothing while it runs.
  std::optional<int> Wait(std::chrono::milliseconds patience);

 private:
  pid_t _process = 0;
  std::optional<int> _status;
  int _input = -1;
  int _output = -1;
  std::optional<LineReader> _lines;
};

// The game, headless, obeying the agent: `tessary --headless --agent` and `arguments`, run by way
// of `wrapper` if one is given (a command that runs the rest of its line).
class AgentProgram : public ChildProgram {
 public:
  AgentProgram(const std::vector<std::string>& arguments, const std::filesystem::path& log,
               const std::vector<std::string>& wrapper = {});

  // Its answer; throws if none comes within a minute.
  Json Ask(const JsonObject& command);
  // A second of virtual time at a time, up to `limit` seconds, until the object at `path` is there
  // and enabled; then taps its centre. Throws if it never is.
  void TapWhenThere(std::string_view path, int limit = 60);
};

}  // namespace tessary
