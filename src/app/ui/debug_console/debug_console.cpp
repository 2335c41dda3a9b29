/*
 * Keeps a list of options and, while open, shows them as rows under group headings. Options come
 * singly or from a page, whose described fields and buttons are each turned into one. Rows hold no
 * state: a click or an entry goes back through Press or Enter, which looks the option up by group
 * and label, runs its callback and rebuilds the rows. Initialize has to run before Open has any
 * effect, and it starts the per-frame watch for the key and the long press.
 */
#include "app/ui/debug_console/debug_console.h"

#include "app/ui/debug_console/drop_down_view_controller.h"

#include <algorithm>

#include "foundation/logging/core_logger.h"
#include "foundation/motor/motor_events_provider.h"
#include "framework/quenby/debug/drop_down_data.h"
#include "platform/core/async/waits.h"
#include "platform/core/text/numbers.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/text_input.h"

namespace tessary {
namespace {

constexpr std::string_view kTag = "DebugConsole";

// The template has to contain a part of that name, as the result is used unchecked.
template <class T>
T& PartOf(const SceneObject& object, std::string_view name) {
  return object.FindDescendant(name)->RequireComponent<T>();
}

}  // namespace

// The callbacks that are set tell how an option can be used: Pressed for buttons and switches,
// Entered for typed values, Choice for drop-downs, and at most Value for plain information.
struct DebugConsole::Option {
  OptionId Id = 0;
  Kind Kind = Kind::Info;
  std::string Label;
  std::string Group;
  int SortPriority = 0;
  std::function<std::string()> Value;               // what it shows
  std::function<void(const std::string&)> Entered;  // a number or a text typed in
  std::function<void()> Pressed;                    // a button, or a switch flipped
  // Not owned; it belongs to the page that described it.
  quenby::DropDownData* Choice = nullptr;
};

DebugConsole::DebugConsole(IMotorEventsProvider& motorEvents) : _motorEvents(motorEvents) {}

DebugConsole::~DebugConsole() {
  // The view is kept across scenes and its handlers hold this console, so it must not outlive it.
  if (_view) _view->Destroy();
}

void DebugConsole::Initialize() {
  if (std::exchange(_started, true)) return;
  CoreLogger::Log("The debug console has started: F1, or a long press top left, opens it", kTag);
  WatchForTheWayIn();
}

Task<bool> DebugConsole::WaitUntilStarted(Seconds patience) {
  // Ends with whichever comes first; the flag then tells a start from a timeout.
  co_await WhenAny(WaitUntil(*this, [this] { return _started; }), Delay(patience));
  co_return _started;
}

void DebugConsole::WatchForTheWayIn() {
  _motorEvents.OnUpdate.Subscribe(*this, [this](Seconds frame) {
    const Input& input = Input::Current();
    if (input.KeyWentDown(Key::F1)) IsOpen() ? Close() : Open();
    const Vec2 pointer = input.PointerPosition();
    // Pointer heights count up from the bottom edge, so a large y is near the top.
    const bool inCorner = input.PointerIsDown() && pointer.x < kCornerSize &&
                          pointer.y > static_cast<float>(Screen::Size().y) - kCornerSize;
    _pressedInCorner = inCorner ? _pressedInCorner + static_cast<float>(frame.count()) : 0;
    if (_pressedInCorner >= kLongPressSeconds) {
      // A float this large does not even change when a frame's time is added, so the limit is not
      // reached again until lifting or leaving the corner resets it to 0.
      _pressedInCorner = -1e9f;  // once a press
      Open();
    }
  });
}

DebugConsole::OptionId DebugConsole::Add(Option option) {
  option.Id = _next++;
  // Groups stand in the order of their first option. Removing options leaves the group listed, so
  // it returns to its old place.
  if (std::ranges::find(_groupOrder, option.Group) == _groupOrder.end())
    _groupOrder.push_back(option.Group);
  // Held by pointer, so an option keeps its address when the vector grows.
  _options.push_back(std::make_unique<Option>(std::move(option)));
  if (IsOpen()) Rebuild();
  return _options.back()->Id;
}

DebugConsole::OptionId DebugConsole::AddNumber(std::string label, std::string group,
                                               int sortPriority, std::function<int()> read,
                                               std::function<void(int)> write) {
  return Add({.Kind = Kind::Number,
              .Label = std::move(label),
              .Group = std::move(group),
              .SortPriority = sortPriority,
              .Value = [read] { return std::to_string(read()); },
              .Entered =
                  [write](const std::string& text) {
                    // Text that is not a whole number writes nothing.
                    if (const std::optional<int> number = TryParseInt(text)) write(*number);
                  }});
}

DebugConsole::OptionId DebugConsole::AddText(std::string label, std::string group, int sortPriority,
                                             ReadText read, WriteText write) {
  return Add({.Kind = Kind::Text,
              .Label = std::move(label),
              .Group = std::move(group),
              .SortPriority = sortPriority,
              .Value = [read] { return read().value_or(""); },
              .Entered =
                  [write](const std::string& text) {
                    // An unset text is shown as empty, and entering an empty one unsets it again.
                    write(text.empty() ? std::nullopt : std::optional<std::string>(text));
                  }});
}

DebugConsole::OptionId DebugConsole::AddButton(std::string label, std::string group,
                                               int sortPriority, std::function<void()> press) {
  return Add({.Kind = Kind::Button,
              .Label = std::move(label),
              .Group = std::move(group),
              .SortPriority = sortPriority,
              .Pressed = std::move(press)});
}

void DebugConsole::RemoveOption(OptionId option) {
  std::erase_if(_options, [option](const auto& each) { return each->Id == option; });
  if (IsOpen()) Rebuild();
}

void DebugConsole::AddOptionContainer(quenby::IDebugOptions& page) {
  // Pages are told apart by address; adding one twice has no effect.
  if (_pages.contains(&page)) return;
  // Shared with the callbacks below, so that the list lives as long as an option that reads
  // through it.
  auto fields = std::make_shared<Fields>();
  page.DescribeOptions(*fields);
  std::vector<OptionId>& ids = _pages[&page];
  const std::string group = page.Category();
  for (const Field& field : *fields) {
    const ValueRef value = field.Value;
    Option option{.Label = std::string(field.Name), .Group = group};
    const bool readOnly = (field.Options & kNotRead) != 0;
    // A value that a control of its own shows is bound to it; the rest get the plain ones.
    if (DropDownViewController::CanBind<quenby::DropDownData>(readOnly) &&
        value.Is<quenby::DropDownData>()) {
      auto* choice = value.As<quenby::DropDownData>();
      option.Kind = Kind::Choice;
      option.Choice = choice;
    } else if (value.Is<bool>() && !readOnly) {
      option.Kind = Kind::Switch;
      option.Value = [fields, value] { return value.Get<bool>() ? "On" : "Off"; };
      option.Pressed = [fields, value] { value.Set(!value.Get<bool>()); };
    } else {
      // Whatever is neither read-only, a string nor handled above gets a number row, a fraction
      // included, since its text goes to Parse and not through TryParseInt.
      option.Kind = readOnly ? Kind::Info : value.Is<std::string>() ? Kind::Text : Kind::Number;
      option.Value = [fields, value] { return value.ToText(); };
      if (!readOnly) {
        option.Entered = [fields, value](const std::string& text) {
          // A text that does not parse is logged, and the exception does not reach the input
          // field's handler.
          try {
            value.Parse(text);  // which sets it, through a property's setter too
          } catch (const std::exception& failure) {
            CoreLogger::LogWarning(failure.what(), kTag);
          }
        };
      }
    }
    ids.push_back(Add(std::move(option)));
  }
  // All of a page's options have priority 0, so the buttons stay below its fields.
  for (auto& [label, press] : page.Buttons())
    ids.push_back(Add({.Kind = Kind::Button, .Label = label, .Group = group, .Pressed = press}));
}

// Has to run before the page is destroyed, because its options refer to the page's values.
void DebugConsole::RemoveOptionContainer(quenby::IDebugOptions& page) {
  const auto found = _pages.find(&page);
  if (found == _pages.end()) return;
  for (const OptionId option : found->second) RemoveOption(option);
  _pages.erase(found);
}

void DebugConsole::AddSystemInfo(const std::string& category, const quenby::InfoEntry& entry) {
  // The id is not handed out, so the caller cannot remove the entry.
  Add({.Kind = Kind::Info, .Label = entry.Name, .Group = category, .Value = entry.GetInfo});
}

std::vector<const DebugConsole::Option*> DebugConsole::Ordered() const {
  std::vector<const Option*> ordered;
  for (const auto& option : _options) ordered.push_back(option.get());
  const auto groupIndex = [this](const Option* option) {
    return std::ranges::find(_groupOrder, option->Group) - _groupOrder.begin();
  };
  // Sorts by group, then priority, and stably, so equals keep the order they were added in. If
  // Cheats was seen before Info, then Info 0, Cheats 5, Cheats 1 becomes Cheats 1, Cheats 5, Info
  // 0.
  std::ranges::stable_sort(ordered, [&](const Option* a, const Option* b) {
    return std::pair(groupIndex(a), a->SortPriority) < std::pair(groupIndex(b), b->SortPriority);
  });
  return ordered;
}

std::vector<std::string> DebugConsole::Listing() const {
  std::vector<std::string> listing;
  for (const Option* option : Ordered()) listing.push_back(option->Group + "/" + option->Label);
  return listing;
}

// `pressed` keeps a button or switch apart from a value of the same group and label. Among equals
// the one added first is found.
DebugConsole::Option* DebugConsole::FindOption(const std::string& group, const std::string& label,
                                               bool pressed) {
  for (const auto& option : _options) {
    if (option->Group == group && option->Label == label &&
        static_cast<bool>(option->Pressed) == pressed)
      return option.get();
  }
  return nullptr;
}

void DebugConsole::Press(const std::string& group, const std::string& label) {
  Option* option = FindOption(group, label, true);
  if (!option) throw std::invalid_argument("No button " + group + "/" + label);
  option->Pressed();
  // Asked after the callback, which may itself have closed the console.
  if (IsOpen()) Rebuild();
}

void DebugConsole::Enter(const std::string& group, const std::string& label,
                         const std::string& text) {
  Option* option = FindOption(group, label, false);
  if (!option) throw std::invalid_argument("No option " + group + "/" + label);
  // A choice is entered by its text and set by its index: "High" among "Low" and "High" sets 1. An
  // unknown text throws and changes nothing.
  if (option->Choice) {
    const auto& choices = option->Choice->DropDownOptions;
    const auto chosen = std::ranges::find(choices, text);
    if (chosen == choices.end()) throw std::invalid_argument("No choice " + text);
    option->Choice->SetSelectedOption(static_cast<int>(chosen - choices.begin()));
  } else if (option->Entered) {
    option->Entered(text);
  }
  // Reads the values afresh, so an entry that was turned down gives way to the value in force.
  if (IsOpen()) Rebuild();
}

bool DebugConsole::IsOpen() const { return static_cast<bool>(_view); }

void DebugConsole::Open() {
  if (!_started || IsOpen()) return;
  SceneObject& view = AssetCatalog::Current().Instantiate("DebugConsole");
  view.KeepAcrossScenes();
  _view = view;
  PartOf<Button>(view, "CloseButton").Clicked.Subscribe(view, [this] { Close(); });
  Rebuild();
}

void DebugConsole::Close() {
  if (_view) _view->Destroy();
  // Makes IsOpen false at once, as the handle is the only record of being open.
  _view = {};
}

// Needs an open view. The options arrive sorted by group, so a change of group is enough to place
// one heading for each.
void DebugConsole::Rebuild() {
  SceneObject& rows = *_view->FindDescendant("Rows");
  rows.DestroyChildren();
  std::string group;
  for (const Option* option : Ordered()) {
    if (option->Group != group) {
      group = option->Group;
      SceneObject& heading = AssetCatalog::Current().Instantiate("DebugGroupRow", &rows);
      PartOf<Text>(heading, "Title").SetText(group);
    }
    Show(*option, rows);
  }
}

void DebugConsole::Show(const Option& option, SceneObject& rows) {
  AssetCatalog& assets = AssetCatalog::Current();
  // The handlers below copy these names instead of holding the option, which may be removed while
  // its row still stands.
  const std::string group = option.Group;
  const std::string label = option.Label;
  switch (option.Kind) {
    case Kind::Button: {
      SceneObject& row = assets.Instantiate("DebugButtonRow", &rows);
      PartOf<Text>(row, "Label").SetText(label);
      Button& button = PartOf<Button>(row, "Button");
      button.Object().SetName(label);  // so that a test finds it by its label
      button.Clicked.Subscribe(row, [this, group, label] { Press(group, label); });
      return;
    }
    case Kind::Switch: {
      SceneObject& row = assets.Instantiate("DebugButtonRow", &rows);
      // Reads "Sound: On"; the rebuild after a press brings the new state.
      PartOf<Text>(row, "Label").SetText(label + ": " + option.Value());
      Button& button = PartOf<Button>(row, "Button");
      button.Object().SetName(label);
      button.Clicked.Subscribe(row, [this, group, label] { Press(group, label); });
      return;
    }
    case Kind::Choice: {
      SceneObject& row = assets.Instantiate("DebugChoiceRow", &rows);
      auto& control = row.RequireComponent<DropDownViewController>();
      control.OnBind(label);
      // The control works on the page's data directly, so no handler is attached here.
      control.OnValueUpdated(option.Choice);
      return;
    }
    case Kind::Info: {
      SceneObject& row = assets.Instantiate("DebugInfoRow", &rows);
      PartOf<Text>(row, "Title").SetText(label);
      // Calling an empty std::function would throw, and an information row may come without one.
      PartOf<Text>(row, "Value").SetText(option.Value ? option.Value() : "");
      return;
    }
    case Kind::Number:
    case Kind::Text: {
      SceneObject& row = assets.Instantiate("DebugValueRow", &rows);
      PartOf<Text>(row, "Title").SetText(label);
      auto& input = PartOf<TextInput>(row, "Field");
      input.Object().SetName(label);
      input.SetTextWithoutNotify(option.Value());
      input.Submitted.Subscribe(
          row, [this, group, label](const std::string& text) { Enter(group, label, text); });
      return;
    }
  }
}

}  // namespace tessary
