/*
 * Matches the tasks of a location's configuration to the visuals in its scenery and decides which
 * of them are shown. Setup stores the configuration and the tasks model that the other steps read,
 * so it comes before them. The number of completed tasks is compared with each task's index, which
 * makes the order in the configuration the order of restoring. Single completions and the end
 * animation are then passed on to the visuals.
 */
#include "menu/renovation/location/location_view.h"

#include <fmt/format.h>

#include "foundation/logging/cdebug.h"
#include "framework/quenby/feedback/background_music.h"
#include "menu/renovation/progress/tasks_model.h"
#include "platform/core/async/waits.h"
#include "platform/core/text/unicode.h"

namespace tessary::menu {
namespace {

// Cuts to whole milliseconds, so 1.2345 s becomes 1234 ms; a negative length becomes no wait.
Seconds SecondsOf(float seconds) {
  return std::chrono::milliseconds(static_cast<long long>(std::max(seconds, 0.0f) * 1000));
}

}  // namespace

void LocationView::Setup(const LocationConfig& config, const IReadOnlyTasksModel& tasksModel,
                         device::AudioCenterController* audio, bool locationComplete) {
  _locationConfig = config;
  _tasksModel = &tasksModel;
  if (audio) _audioCenterController = *audio;
  _locationComplete = locationComplete;
  _animationCancellationToken.Restart();
  SetupTasks();
  if (_locationMusic) {
    quenby::DefaultService<quenby::BackgroundMusicService>().SetNewBackgroundMusic(_locationMusic);
  }
  // Without this, a second Setup would leave the earlier subscription in place as well.
  _tasksUpdated.Cancel();
  _tasksUpdated = tasksModel.CompletedTasksUpdated.Subscribe(*this, [this](bool forceUpdate) {
    // An update that is not forced leaves the visuals alone, since SetupTasks would put each
    // straight into its final state and cut off an animation.
    if (forceUpdate) SetupTasks();
  });
}

// With 2 of 5 tasks completed, indices 0 and 1 are shown. A complete location counts all its
// tasks.
int LocationView::ShownTasks() const {
  if (_locationComplete) return static_cast<int>(_locationConfig->Tasks.size());
  return _tasksModel->GetCompletedTasksInCurrentLocation();
}

// Upper and lower case are ignored, empty handles are skipped and the first match wins.
TaskVisual* LocationView::FindTask(const std::string& id) const {
  const std::string wanted = ToLower(id);
  for (const Handle<TaskVisual>& task : _tasks) {
    if (task && ToLower(task->GetId()) == wanted) return task.Get();
  }
  return nullptr;
}

void LocationView::SetupTasks() {
  const int shown = ShownTasks();
  for (int i = 0; i < std::ssize(_locationConfig->Tasks); ++i) {
    const TasksConfig& entry = _locationConfig->Tasks[static_cast<std::size_t>(i)];
    TaskVisual* task = FindTask(entry.Id);
    if (!task) {
      CDebug::LogError(fmt::format("The task {} has no visual in its location", entry.Id));
      continue;
    }
    task->Init(entry, i < shown, _audioCenterController.Get(), _locationComplete);
  }
}

void LocationView::OnEnable() {
  // The view can be enabled before Setup has given it anything to show.
  if (!_locationConfig || !_tasksModel) return;
  const int shown = ShownTasks();
  // The second bound keeps the index valid if the model counts more tasks than the configuration
  // lists.
  for (int i = 0; i < shown && i < std::ssize(_locationConfig->Tasks); ++i) {
    TaskVisual* task = FindTask(_locationConfig->Tasks[static_cast<std::size_t>(i)].Id);
    if (task && task->HasBeenInitialized()) task->StartIdleAnimation();
  }
}

bool LocationView::TaskCompleted(const std::string& taskId, std::function<void()> callback) {
  TaskVisual* task = FindTask(taskId);
  if (!task) {
    // Whoever waits for the animation hid the menu for it, so it must hear back all the same.
    CDebug::LogError(
        fmt::format("Could not find task {} in Location view when setting it to complete", taskId));
    if (callback) callback();
    return false;
  }
  task->CompleteTask(std::move(callback));
  return true;
}

Task<> LocationView::StartEndAnimation(bool onlyShowAnimationsAndParticles,
                                       std::function<void()> callback) {
  const CancellationToken token = _animationCancellationToken.Token();
  float longest = 0;
  float particles = 0;
  for (const Handle<TaskVisual>& task : _tasks) {
    if (!task) continue;
    task->Hide();
    task->AnimateWithStartDelay();
    // All tasks start together, so the wait is the longest of them: 1.5 s and 2.25 s give 2.25 s.
    longest = std::max(longest, task->GetAnimationTimeWithStartDelay());
    particles = std::max(particles, task->GetParticleDuration());
  }
  co_await Delay(SecondsOf(longest), token);
  for (int i = 0; i < std::ssize(_tasks); ++i) {
    // After a cancel during the wait no glitter starts, and the callback is not run.
    if (token.IsCancellationRequested()) co_return;
    // Only the first visual plays the sound, so that it is not heard once for each task.
    if (_tasks[static_cast<std::size_t>(i)])
      _tasks[static_cast<std::size_t>(i)]->PlayParticleEffect(i == 0);
  }
  if (!onlyShowAnimationsAndParticles) {
    co_await Delay(SecondsOf(particles), token);
    for (const Handle<TaskVisual>& task : _tasks) {
      if (task) task->StartIdleAnimation();
    }
  }
  if (callback) callback();
}

void LocationView::StopAllAnimations() {
  _animationCancellationToken.Cancel();
  for (const Handle<TaskVisual>& task : _tasks) {
    if (task) task->StopAllAnimations();
  }
}

void LocationView::ResetTasks() {
  for (const Handle<TaskVisual>& task : _tasks) {
    if (task) task->Hide();
  }
}

Vec2 LocationView::GetBackgroundSize() const {
  // A size of zero tells LocationDisplayer::Fit to leave the view unscaled and undraggable.
  return _background ? _background->GetTransform().Size() : Vec2{0};
}

void LocationView::Describe(Fields& f) {
  f("Background", _background)("Tasks", _tasks)("Palette", _palette);
  f("LocationMusic", _locationMusic);
}

}  // namespace tessary::menu
