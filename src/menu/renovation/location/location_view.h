// The scenery of one renovation location: a backdrop and one visual for each of its tasks, which
// shows what the player has restored so far.
#pragma once

#include "app/shell/game/core_meta_config.h"
#include "menu/renovation/location/task_visual.h"
#include "platform/engine/draw/image.h"

namespace tessary::menu {

class IReadOnlyTasksModel;

class LocationView final : public Component {
 public:
  // A complete location hides every task, for the end animation to bring them in.
  void Setup(const LocationConfig& config, const IReadOnlyTasksModel& tasksModel,
             device::AudioCenterController* audio, bool locationComplete);
  // False when the location has no visual for that task; the callback runs either way.
  bool TaskCompleted(const std::string& taskId, std::function<void()> callback);
  // Every task shows up again in turn. With `onlyShowAnimationsAndParticles` the callback comes
  // as the glitter starts, otherwise once the idle clips run.
  Task<> StartEndAnimation(bool onlyShowAnimationsAndParticles, std::function<void()> callback);
  void StopAllAnimations();
  void ResetTasks();

  Vec2 GetBackgroundSize() const;
  Sprite GetBackgroundSprite() const { return _background ? _background->GetSprite() : Sprite(); }
  const std::shared_ptr<Palette>& GetPalette() const { return _palette; }
  const std::vector<Handle<TaskVisual>>& Tasks() const { return _tasks; }

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void SetupTasks();
  int ShownTasks() const;
  TaskVisual* FindTask(const std::string& id) const;

  Handle<Image> _background;
  std::vector<Handle<TaskVisual>> _tasks;
  std::shared_ptr<Palette> _palette;
  // The place's own music, which takes over the menu's when the place is shown; may be absent.
  device::Sound _locationMusic;
  Handle<device::AudioCenterController> _audioCenterController;
  CancellationSource _animationCancellationToken;
  bool _locationComplete = false;
  const IReadOnlyTasksModel* _tasksModel = nullptr;
  std::optional<LocationConfig> _locationConfig;
  Subscription _tasksUpdated;
};

}  // namespace tessary::menu
