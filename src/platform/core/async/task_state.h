// What all copies of one task share, and the coroutine machinery behind Task<T>. Internal.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/core/lifetime/owner.h"

namespace tessary {

enum class TaskStatus { Pending, Succeeded, Failed, Canceled };

// What awaiting a cancelled task throws. Escaping from a task, it cancels that one in turn.
class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : runtime_error("The operation was canceled") {}
};

namespace detail {

class TaskState : public Tie, public std::enable_shared_from_this<TaskState> {
 public:
  ~TaskState() override;

  TaskStatus Status() const { return _status; }
  bool IsPending() const { return _status == TaskStatus::Pending; }

  // Both count as having seen the failure, which is then not reported.
  const std::exception_ptr& Failure();
  void ThrowUnlessSucceeded();

  // Succeeds when `failure` is null. False if it was settled already.
  bool Settle(std::exception_ptr failure);
  void OnSettled(std::function<void()> continuation);
  void BindTo(const Owner& owner);
  void Forget();

  // For the coroutine that produces the result.
  void AdoptFrame(std::coroutine_handle<> frame) { _frame = frame; }
  bool SuspendUntilSettled(TaskState& awaited);
  void FinishFrame(std::exception_ptr failure);

 private:
  void OnOwnerEnded() override;
  bool IsOrphaned() const { return _ownerLife && !*_ownerLife; }
  void Resume();
  void Abandon();
  void RunContinuations();
  void ReportUnseenFailure();

  TaskStatus _status = TaskStatus::Pending;
  bool _failureSeen = false;
  bool _suspended = false;
  std::optional<LifeSign> _ownerLife;
  std::exception_ptr _failure;
  std::coroutine_handle<> _frame;
  std::vector<std::function<void()>> _continuations;
};

template <class T>
struct ValueState final : TaskState {
  std::optional<T> Value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, ValueState<T>>;

// The part of a coroutine's promise type that does not depend on its result.
class TaskFrame {
 public:
  struct FinalAwaiter : std::suspend_always {
    void await_suspend(std::coroutine_handle<>) const noexcept;
    TaskFrame* Frame;
  };

  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {{}, this}; }
  void unhandled_exception() { _failure = std::current_exception(); }

  const std::shared_ptr<TaskState>& State() const { return _state; }

 protected:
  // With no owner the task belongs to the main loop.
  TaskFrame(std::shared_ptr<TaskState> state, std::coroutine_handle<> frame, const Owner* owner);

 private:
  std::shared_ptr<TaskState> _state;
  std::exception_ptr _failure;
};

}  // namespace detail
}  // namespace tessary
