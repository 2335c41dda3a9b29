// A test process's end of the game's test agent on its loopback port: finds the game's objects
// by name, id, path or text, waits for them, and taps and swipes them.
#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessary::automation {

enum class AgentBy { Name, Id, Path, Text };

// An object as the agent saw it.
struct AgentObject {
  int Id = 0;
  std::string Name;
  std::string Path;
  std::string Text;
  bool Enabled = true;
  float X = 0, Y = 0, Width = 0, Height = 0;

  float CentreX() const { return X + Width / 2; }
  float CentreY() const { return Y + Height / 2; }
};

// The agent refused a command, or nothing matched in time.
class AgentError : public std::runtime_error {
  using runtime_error::runtime_error;
};

class AgentDriver {
 public:
  static constexpr auto kPoll = std::chrono::milliseconds(500);

  // Connects within `timeout`; throws AgentError when the game does not answer.
  AgentDriver(std::string host, std::uint16_t port, std::chrono::seconds timeout);
  ~AgentDriver();
  AgentDriver(const AgentDriver&) = delete;
  AgentDriver& operator=(const AgentDriver&) = delete;

  // The enabled objects that match now.
  std::vector<AgentObject> FindAll(AgentBy by, const std::string& value);
  // The first of them; throws AgentError when there is none.
  AgentObject Find(AgentBy by, const std::string& value);
  // Asks again every kPoll until one matches or `timeout` has passed.
  AgentObject WaitFor(AgentBy by, const std::string& value, std::chrono::duration<double> timeout);
  // Asks again until none matches; throws AgentError when one still does after `timeout`.
  void WaitForAbsence(AgentBy by, const std::string& value, std::chrono::duration<double> timeout);

  void Tap(float x, float y);
  void Swipe(float fromX, float fromY, float toX, float toY,
             std::chrono::duration<double> duration);
  // Runs the game on for that long.
  void Advance(std::chrono::duration<double> duration);
  void Screenshot(const std::string& file);
  // Ends the connection; the game goes on.
  void Stop();

 private:
  std::string Ask(const std::string& command);

  int _socket = -1;
  std::string _pending;
};

}  // namespace tessary::automation
