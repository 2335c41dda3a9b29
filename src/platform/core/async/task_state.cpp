/*
 * Carries a task from pending to its one outcome and tells those who wait. A promise is settled by
 * hand, a coroutine through `FinishFrame` when its body ends, and either is abandoned as cancelled
 * if its owner ends first. A waiting coroutine leaves a continuation with the task it awaits,
 * which resumes it from inside that task's settling.
 */
#include "platform/core/async/task_state.h"

#include <utility>

#include "platform/core/async/main_loop.h"
#include "platform/core/log/log.h"

namespace tessary::detail {
namespace {

TaskStatus StatusOf(const std::exception_ptr& failure) {
  if (!failure) return TaskStatus::Succeeded;
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCanceled&) {
    return TaskStatus::Canceled;
  } catch (...) {
    return TaskStatus::Failed;
  }
}

}  // namespace

TaskState::~TaskState() { ReportUnseenFailure(); }

const std::exception_ptr& TaskState::Failure() {
  if (_failure) _failureSeen = true;
  return _failure;
}

void TaskState::ThrowUnlessSucceeded() {
  if (IsPending()) throw std::logic_error("The task has not finished yet");
  if (Failure()) std::rethrow_exception(_failure);
}

bool TaskState::Settle(std::exception_ptr failure) {
  if (!IsPending()) return false;
  // Untied before the continuations run, so that an owner ending in one of them cannot cancel a
  // settled task.
  Untie();
  _status = StatusOf(failure);
  _failure = std::move(failure);
  RunContinuations();
  return true;
}

void TaskState::OnSettled(std::function<void()> continuation) {
  if (!IsPending()) return continuation();
  _continuations.push_back(std::move(continuation));
}

void TaskState::BindTo(const Owner& owner) {
  _ownerLife = owner.Life();
  owner.IsAlive() ? TieTo(owner) : OnOwnerEnded();
}

void TaskState::Forget() {
  OnSettled([this] { ReportUnseenFailure(); });
}

bool TaskState::SuspendUntilSettled(TaskState& awaited) {
  // The owner ended while this coroutine was running, so it is destroyed here, at its next wait.
  // True keeps it from being resumed.
  if (IsOrphaned()) {
    Abandon();
    return true;
  }
  if (!awaited.IsPending()) return false;
  _suspended = true;
  // Held weakly, since the waiter may be abandoned before the awaited task settles.
  awaited.OnSettled([waiter = weak_from_this()] {
    if (const auto self = waiter.lock()) self->Resume();
  });
  return true;
}

void TaskState::FinishFrame(std::exception_ptr failure) {
  // The frame holds a reference to this state, perhaps the last. `failure` is a copy for the same
  // reason: the original dies with the frame.
  const auto keep = shared_from_this();
  Untie();
  std::exchange(_frame, nullptr).destroy();
  Settle(std::move(failure));
}

void TaskState::OnOwnerEnded() {
  // A running coroutine cannot be destroyed under its own feet; it goes on to its next wait or its
  // end.
  const bool running = _frame && !_suspended;
  if (!running) Abandon();
}

void TaskState::Resume() {
  // The owner may be half way through ending its tasks, and not have reached this one yet.
  if (!_frame || IsOrphaned()) return;
  _suspended = false;
  _frame.resume();
}

void TaskState::Abandon() {
  const auto keep = shared_from_this();
  // Settled before the frame is destroyed, so that destructors run by that find the outcome in
  // place.
  _status = TaskStatus::Canceled;
  _failure = std::make_exception_ptr(OperationCanceled());
  if (_frame) std::exchange(_frame, nullptr).destroy();

  // Those who wait hear of it from the loop: in the middle of a teardown they could be half gone
  // themselves, and by then they have either ended too or are sound.
  MainLoop* loop = MainLoop::TryCurrent();
  if (!loop) return RunContinuations();
  if (!_continuations.empty()) loop->Post([keep] { keep->RunContinuations(); });
}

void TaskState::RunContinuations() {
  const auto keep = shared_from_this();
  // The list is emptied first, so each continuation runs once; one added meanwhile is called at
  // once by `OnSettled`.
  for (const auto& continuation : std::exchange(_continuations, {})) continuation();
}

void TaskState::ReportUnseenFailure() {
  // Marks the failure as seen, so the destructor does not log again what `Forget` has reported.
  if (_status != TaskStatus::Failed || std::exchange(_failureSeen, true)) return;
  Log::Exception("Unhandled failure of a task", _failure);
  if (MainLoop* loop = MainLoop::TryCurrent()) loop->OnUnobservedFailure.RaiseGuarded(_failure);
}

TaskFrame::TaskFrame(std::shared_ptr<TaskState> state, std::coroutine_handle<> frame,
                     const Owner* owner)
    : _state(std::move(state)) {
  // Adopted before binding: if the owner has ended already, `OnOwnerEnded` then sees a running
  // coroutine and lets it reach its first wait.
  _state->AdoptFrame(frame);
  if (!owner) owner = MainLoop::TryCurrent();
  if (owner) _state->BindTo(*owner);
}

void TaskFrame::FinalAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
  // This destroys the frame, and the awaiter with it, so nothing here may be touched afterwards.
  Frame->_state->FinishFrame(Frame->_failure);
}

}  // namespace tessary::detail
