/*
 * Runs graphs of actions and prepares their inputs. A run goes depth first: each action is
 * awaited, and the branch it returns is finished before the next sibling starts. Port setup
 * flattens the same graph and declares each node's inputs under its id.
 */
#include "framework/quenby/actions/action.h"

#include <set>

#include "framework/quenby/actions/action_id_generator.h"
#include "platform/engine/scene/world.h"

namespace tessary::quenby {
namespace {

// The list is taken by value so that the suspended coroutine keeps its nodes alive, and with them
// the branches that ExecuteAction points into.
Task<> Run(const Owner& owner, ActionList functors, Context context) {
  for (const Functor& functor : functors) {
    if (!functor) throw std::invalid_argument("A node of the graph has no action");
    const ActionList* branch = co_await functor->ExecuteAction(context);
    if (branch) co_await Run(owner, *branch, context);
  }
}

}  // namespace

void ViewActionBase::Describe(Fields& f) {
  ActionBase::Describe(f);
  f("DelaySeconds", DelaySeconds)("DurationSeconds", DurationSeconds);
}

Task<> FunctorUtils::ExecuteActions(const ActionList& functors, Context context) {
  if (context.Object) return Run(*context.Object, functors, context);
  return Run(World::Current(), functors, context);
}

ActionList FunctorUtils::GetNestedFunctors(const ActionList& functors) {
  ActionList all;
  for (const Functor& functor : functors) {
    // Null nodes are skipped here, whereas a run that reaches one throws.
    if (!functor) continue;
    all.push_back(functor);
    for (const ActionList& branch : functor->Branches()) {
      for (Functor& nested : GetNestedFunctors(branch)) all.push_back(std::move(nested));
    }
  }
  return all;
}

bool FunctorUtils::HasValidId(const Functor& functor) {
  return !functor->Id().empty() && functor->Id() != NoID;
}

void FunctorUtils::SetupPorts(PortBuilder& ports, const ActionList& functors) {
  const ActionList nodes = GetNestedFunctors(functors);
  // Existing ids are all collected before one is generated, so a generated id cannot clash with
  // that of a later node.
  std::set<std::string> ids;
  for (const Functor& node : nodes) {
    if (HasValidId(node)) ids.insert(node->Id());
  }

  for (const Functor& node : nodes) {
    std::string id = node->Id();
    // The new id joins the set, so the next unnamed node of that type gets another number. The
    // node's own id stays unchanged.
    if (!HasValidId(node))
      id = *ids.insert(ActionIdGenerator::GenerateUniqueId(node->TypeName(), ids)).first;
    ActionPortBuilder builder(ports, std::move(id));
    node->SetupPorts(builder);
  }
}

}  // namespace tessary::quenby
