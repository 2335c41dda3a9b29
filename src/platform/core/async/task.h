// Task<T>: the result of work that may finish later, usually a coroutine. It starts at once, runs
// until its first wait, and resumes where the thing it waits for settles. Copies share one result.
//
// A member coroutine belongs to its object, a free one to the Owner it takes first, any other to
// the main loop. When the owner ends the task is destroyed where it stands, never resumed, and
// whoever awaits it gets OperationCanceled. A failure that nobody looks at is logged.
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/async/task_state.h"
#include "platform/core/lifetime/owner.h"

namespace tessary {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct Unwrapped {
  using Type = T;
};
template <class T>
  requires requires { typename T::TaskValue; }
struct Unwrapped<T> {
  using Type = typename T::TaskValue;
};

template <class T>
concept IsTask = requires { typename T::TaskValue; };

// Calls `step` with `value`, or with nothing if it takes nothing.
template <class Step, class Value>
auto CallStep(Step& step, Value&& value) {
  if constexpr (std::is_invocable_v<Step&, Value>) {
    return step(std::forward<Value>(value));
  } else {
    return step();
  }
}

// The error type that a Catch step names as its parameter.
template <class R, class C, class E>
std::remove_cvref_t<E> CaughtBy(R (C::*)(E) const);
template <class R, class C, class E>
std::remove_cvref_t<E> CaughtBy(R (C::*)(E));

template <class T>
struct TaskAwaiter {
  bool await_ready() const noexcept { return false; }

  template <std::derived_from<TaskFrame> Frame>
  bool await_suspend(std::coroutine_handle<Frame> waiter) const {
    return waiter.promise().State()->SuspendUntilSettled(*Awaited);
  }

  T await_resume() const {
    Awaited->ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) {
      auto& value = *static_cast<ValueState<T>&>(*Awaited).Value;
      if constexpr (std::is_copy_constructible_v<T>) {
        return value;
      } else {
        return std::move(value);
      }
    }
  }

  std::shared_ptr<TaskState> Awaited;
};

template <class T, class Step>
auto RunThen(const Owner&, Task<T> source, Step step) -> Task<typename Unwrapped<decltype(CallStep(
    step, std::declval<std::conditional_t<std::is_void_v<T>, std::nullopt_t, T>>()))>::Type>;
template <class T, class Step>
Task<> RunCatch(const Owner&, Task<T> source, Step step);
template <class T, class Step>
Task<T> RunFinally(const Owner&, Task<T> source, Step step);

}  // namespace detail

template <class T>
class Task {
 public:
  using TaskValue = T;

  // Without a result, a task made from nothing has already succeeded.
  Task()
    requires std::is_void_v<T>
      : Task(Resolved()) {}

  // Any task can stand where only its end matters.
  template <class U>
    requires(std::is_void_v<T> && !std::is_void_v<U>)
  Task(const Task<U>& other) : _state(other._state) {}

  explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

  static Task Resolved()
    requires std::is_void_v<T>
  {
    Task task = Pending();
    task._state->Settle(nullptr);
    return task;
  }

  template <class U = T>
  static Task Resolved(U&& value) {
    Task task = Pending();
    task.Slot().emplace(std::forward<U>(value));
    task._state->Settle(nullptr);
    return task;
  }

  // `error` is an exception or an exception_ptr.
  template <class Error>
  static Task Rejected(Error error) {
    Task task = Pending();
    task._state->Settle(ToFailure(std::move(error)));
    return task;
  }

  static Task Canceled() { return Rejected(OperationCanceled()); }

  TaskStatus Status() const { return _state->Status(); }
  bool IsPending() const { return Status() == TaskStatus::Pending; }
  bool IsDone() const { return !IsPending(); }
  bool Succeeded() const { return Status() == TaskStatus::Succeeded; }
  bool Failed() const { return Status() == TaskStatus::Failed; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

  // Of a finished task: its value, or its failure thrown.
  T Result() const { return operator co_await().await_resume(); }
  // Null unless the task failed or was cancelled.
  std::exception_ptr Failure() const { return _state->Failure(); }

  // Lets the task run on unattended; a failure is logged.
  void Forget() const { _state->Forget(); }
  // Lets the task run on unattended, where failing is expected and not worth a line.
  void IgnoreFailure() const {
    _state->OnSettled([state = _state.get()] { state->Failure(); });
  }

  detail::TaskAwaiter<T> operator co_await() const { return {_state}; }

  // The task of `step(value)` after this one succeeded. A task that the step returns is awaited;
  // a failure passes the step by, and a step that throws fails the result.
  template <class Step>
  auto Then(const Owner& owner, Step step) const {
    return detail::RunThen(owner, *this, std::move(step));
  }

  // Calls `step` if this task fails with what the step takes: an exception_ptr for anything, or a
  // const reference to an exception type. The result has then succeeded.
  template <class Step>
  Task<> Catch(const Owner& owner, Step step) const {
    return detail::RunCatch(owner, *this, std::move(step));
  }

  // Calls `step()` however this task ends, and passes its outcome on.
  template <class Step>
  Task Finally(const Owner& owner, Step step) const {
    return detail::RunFinally(owner, *this, std::move(step));
  }

 protected:
  template <class U>
  friend class Task;

  static Task Pending() { return Task(std::make_shared<detail::StateOf<T>>()); }

  template <class Error>
  static std::exception_ptr ToFailure(Error error) {
    if constexpr (std::is_same_v<Error, std::exception_ptr>) {
      return error ? error : ToFailure(std::logic_error("Rejected without a reason"));
    } else {
      return std::make_exception_ptr(std::move(error));
    }
  }

  auto& Slot() const { return static_cast<detail::StateOf<T>&>(*_state).Value; }

  std::shared_ptr<detail::TaskState> _state;
};

namespace detail {

inline const Owner* OwnerAmong() { return nullptr; }

// Only a reference in first place binds; coroutine_traits below lets no other kind through.
template <class First, class... Rest>
const Owner* OwnerAmong(const First& first, const Rest&...) {
  if constexpr (std::is_base_of_v<Owner, First>) {
    return &first;
  } else {
    return nullptr;
  }
}

template <class T>
struct TaskCoroutine : TaskFrame {
  TaskCoroutine(const auto&... parameters)
      : TaskFrame(std::make_shared<ValueState<T>>(),
                  std::coroutine_handle<TaskCoroutine>::from_promise(*this),
                  OwnerAmong(parameters...)) {}

  Task<T> get_return_object() const { return Task<T>(State()); }
  void return_value(T value) {
    static_cast<ValueState<T>&>(*State()).Value.emplace(std::move(value));
  }
};

template <>
struct TaskCoroutine<void> : TaskFrame {
  TaskCoroutine(const auto&... parameters)
      : TaskFrame(std::make_shared<TaskState>(),
                  std::coroutine_handle<TaskCoroutine>::from_promise(*this),
                  OwnerAmong(parameters...)) {}

  Task<> get_return_object() const { return Task<>(State()); }
  void return_void() const {}
};

template <class P>
concept KeptByValue = !std::is_reference_v<P> && !std::is_same_v<P, std::string_view>;

// A lambda's type is still incomplete while its body is read.
template <class P>
concept IsClosure = !requires { sizeof(P); };

template <class P>
concept SafeInFirstPlace =
    KeptByValue<P> || IsClosure<P> || std::is_empty_v<std::remove_cvref_t<P>> ||
    std::is_base_of_v<Owner, std::remove_cvref_t<P>>;

// Instantiated at the end of the file, when the lambda's captures are known.
template <class Closure>
void CheckNoCaptures() {
  static_assert(std::is_empty_v<std::remove_cvref_t<Closure>>,
                "A coroutine lambda must not capture: pass what it needs as parameters");
}

}  // namespace detail
}  // namespace tessary

template <class T>
struct std::coroutine_traits<tessary::Task<T>> {
  using promise_type = tessary::detail::TaskCoroutine<T>;
};

template <class T, class First, class... Rest>
struct std::coroutine_traits<tessary::Task<T>, First, Rest...> {
  static_assert(tessary::detail::SafeInFirstPlace<First>,
                "A member coroutine's class must derive from Owner, and a free coroutine may take "
                "only an Owner by reference");
  static_assert((tessary::detail::KeptByValue<Rest> && ...),
                "A coroutine outlives its call: take parameters by value (no reference, no "
                "string_view)");
  static constexpr auto kCaptureCheck = &tessary::detail::CheckNoCaptures<
      std::conditional_t<tessary::detail::IsClosure<First>, First, std::monostate>>;
  static_assert(kCaptureCheck != nullptr);
  using promise_type = tessary::detail::TaskCoroutine<T>;
};

namespace tessary::detail {

template <class T, class Step>
auto RunThen(const Owner&, Task<T> source, Step step) -> Task<typename Unwrapped<decltype(CallStep(
    step, std::declval<std::conditional_t<std::is_void_v<T>, std::nullopt_t, T>>()))>::Type> {
  co_await Task<>(source);
  const auto call = [&] {
    if constexpr (std::is_void_v<T>) {
      return step();
    } else {
      return CallStep(step, source.Result());
    }
  };
  if constexpr (IsTask<decltype(call())>) {
    co_return co_await call();
  } else {
    co_return call();
  }
}

template <class T, class Step>
Task<> RunCatch(const Owner&, Task<T> source, Step step) {
  using Caught = decltype(CaughtBy(&Step::operator()));
  if constexpr (std::is_same_v<Caught, std::exception_ptr>) {
    try {
      co_await Task<>(source);
    } catch (...) {
      step(std::current_exception());
    }
  } else {
    try {
      co_await Task<>(source);
    } catch (const Caught& error) {
      step(error);
    }
  }
}

template <class T, class Step>
Task<T> RunFinally(const Owner&, Task<T> source, Step step) {
  try {
    co_await Task<>(source);
  } catch (...) {
    // Thrown again by Result().
  }
  step();
  co_return source.Result();
}

}  // namespace tessary::detail
