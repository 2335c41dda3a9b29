// The in-app debug console: what the game's systems offer testers (numbers, texts, buttons,
// switches, choices and read-outs), in groups, on one of the game's own screens. It does nothing
// until the framework's debug system starts it, which it does only for players whom the server
// lists; from then on F1, or a long press in the top-left corner, opens it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/quenby/debug/debug_system.h"
#include "platform/core/async/task.h"
#include "platform/core/lifetime/owner.h"
#include "platform/core/time/seconds.h"

namespace tessary {

class IMotorEventsProvider;
class SceneObject;

class DebugConsole final : public quenby::IDebugConsole, public Owner {
 public:
  using OptionId = int;
  using ReadText = std::function<std::optional<std::string>()>;
  using WriteText = std::function<void(std::optional<std::string>)>;

  // How long a press in the corner opens the console.
  static constexpr float kLongPressSeconds = 1.5f;
  static constexpr float kCornerSize = 140;

  explicit DebugConsole(IMotorEventsProvider& motorEvents);
  ~DebugConsole() override;

  // How long a feature waits at start-up for the console before it gives up its options.
  static constexpr Seconds kPatience = 10s;

  // Whether the console has started within `patience` of game time, checked every frame.
  Task<bool> WaitUntilStarted(Seconds patience = kPatience);

  // The started flag: the console takes options and opens only once it is set.
  bool IsInitialized() const override { return _started; }
  void Initialize() override;

  OptionId AddNumber(std::string label, std::string group, int sortPriority,
                     std::function<int()> read, std::function<void(int)> write);
  OptionId AddText(std::string label, std::string group, int sortPriority, ReadText read,
                   WriteText write);
  OptionId AddButton(std::string label, std::string group, int sortPriority,
                     std::function<void()> press);
  void RemoveOption(OptionId option);

  // A page's fields become options of its category; read-only ones are shown only.
  void AddOptionContainer(quenby::IDebugOptions& page) override;
  void RemoveOptionContainer(quenby::IDebugOptions& page) override;
  void AddSystemInfo(const std::string& category, const quenby::InfoEntry& entry) override;

  bool IsOpen() const;
  // Does nothing before the console has started.
  void Open();
  void Close();

  // What the console lists now, "group/label" each, in the order in which it shows them.
  std::vector<std::string> Listing() const;
  // Acts on an option as the tester would: a press, or a value typed and entered.
  void Press(const std::string& group, const std::string& label);
  void Enter(const std::string& group, const std::string& label, const std::string& text);

 private:
  enum class Kind { Number, Text, Button, Switch, Choice, Info };
  struct Option;

  OptionId Add(Option option);
  // The one that takes a press, or the one that takes a value: a button and a field may share
  // their label.
  Option* FindOption(const std::string& group, const std::string& label, bool pressed);
  std::vector<const Option*> Ordered() const;
  void WatchForTheWayIn();
  void Rebuild();
  void Show(const Option& option, SceneObject& rows);

  IMotorEventsProvider& _motorEvents;
  bool _started = false;
  OptionId _next = 1;
  std::vector<std::unique_ptr<Option>> _options;
  std::vector<std::string> _groupOrder;
  std::map<const quenby::IDebugOptions*, std::vector<OptionId>> _pages;
  Handle<SceneObject> _view;
  float _pressedInCorner = 0;
};

}  // namespace tessary
