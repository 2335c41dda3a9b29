// Behaviour as data: lists of actions that run one after another, each awaited. An action's
// settings are its described fields, and one with a result has a branch, a further list, for each
// outcome.
//
//   <BuyAction Product="gems">
//     <Succeeded><RemoveScreenLayerAction/></Succeeded>
//   </BuyAction>
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/quenby/ports/ports.h"
#include "platform/core/async/task.h"
#include "platform/core/time/seconds.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::quenby {

// The object on whose behalf a graph runs, if any. The run ends when that is destroyed.
struct Context {
  Handle<SceneObject> Object;
};

class ActionBase;

// A node of a graph.
using Functor = std::shared_ptr<ActionBase>;
using ActionList = std::vector<Functor>;

// Makes an action's inputs on the component that holds its graph, as "Id | Name".
class ActionPortBuilder {
 public:
  ActionPortBuilder(PortBuilder& ports, std::string actionId)
      : _portBuilder(ports), _actionId(std::move(actionId)) {}

  template <class T = DynamicValue>
  Input<T> CreateInput(const std::string& name) {
    return _portBuilder.CreateInput<T>(GetName(name));
  }
  template <class T>
  Input<T> CreateInput(const std::string& name, T defaultValue) {
    return _portBuilder.CreateInput<T>(GetName(name), std::move(defaultValue));
  }

 private:
  std::string GetName(const std::string& name) const { return _actionId + " | " + name; }

  PortBuilder& _portBuilder;
  std::string _actionId;
};

// The same action may be running more than once at a time, so it keeps no state of a run.
class ActionBase : public Authored {
 public:
  // Empty unless the file gave one.
  const std::string& Id() const { return _id; }

  virtual void SetupPorts(ActionPortBuilder& /*ports*/) {}
  // Does the work, and gives the branch to run next or null.
  virtual Task<const ActionList*> ExecuteAction(Context context) = 0;
  virtual std::span<const ActionList> Branches() const { return {}; }

  void Describe(Fields& f) override { f("Id", _id); }

 private:
  std::string _id;
};

// Changes the application's state.
class ControllerActionBase : public ActionBase {};

// Drives what is seen or felt, for a while and after a delay.
class ViewActionBase : public ActionBase {
 public:
  void Describe(Fields& f) override;

 protected:
  Seconds DelaySeconds{0};
  Seconds DurationSeconds{0};
};

// Its branches are fields named after the enumerators of TResult.
template <class Family, class TResult>
class ActionOf : public Family {
 public:
  Task<const ActionList*> ExecuteAction(Context context) final {
    const TResult result = co_await Execute(context);
    for (std::size_t i = 0; i < _branches.size(); ++i) {
      if (kEnumValues<TResult>[i] == result) co_return &_branches[i];
    }
    co_return nullptr;
  }
  std::span<const ActionList> Branches() const final { return _branches; }

  void Describe(Fields& f) override {
    Family::Describe(f);
    for (std::size_t i = 0; i < _branches.size(); ++i) {
      f(kEnumerators<TResult>[i].Name, _branches[i]);
    }
  }

 protected:
  virtual Task<TResult> Execute(Context context) = 0;

 private:
  std::array<ActionList, kEnumValues<TResult>.size()> _branches;
};

template <class Family>
class ActionOf<Family, void> : public Family {
 public:
  Task<const ActionList*> ExecuteAction(Context context) final {
    co_await Execute(context);
    co_return nullptr;
  }

 protected:
  virtual Task<> Execute(Context context) = 0;
};

template <class TResult = void>
using ControllerAction = ActionOf<ControllerActionBase, TResult>;
template <class TResult = void>
using ViewAction = ActionOf<ViewActionBase, TResult>;

namespace FunctorUtils {

// The id that a node is given before it has one of its own; it counts as none.
inline constexpr std::string_view NoID = "<newid>";

// Actions that finish at once run inside this call. A failure ends the run and fails its task.
Task<> ExecuteActions(const ActionList& functors, Context context);
// Every node of the graphs, parents before their branches.
ActionList GetNestedFunctors(const ActionList& functors);
// Its id is its own: neither empty nor NoID.
bool HasValidId(const Functor& functor);
// Declares the inputs of every node. One without an id, or with NoID, gets one from
// ActionIdGenerator.
void SetupPorts(PortBuilder& ports, const ActionList& functors);

}  // namespace FunctorUtils
}  // namespace tessary::quenby
