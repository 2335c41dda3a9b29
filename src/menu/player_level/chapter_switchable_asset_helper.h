// Loads the look of a chapter (its banner or its background) once from the asset catalogue, keeps
// every loaded one by chapter index, and shows one at a time, cross-fading when asked.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::menu {

class SwitchableAssetHelper : public Owner {
 public:
  static constexpr Seconds kFadeDuration = 0.4s;

  explicit SwitchableAssetHelper(std::string assetsFolderPath, std::string fallbackId)
      : _assetsFolderPathPath(std::move(assetsFolderPath)), _fallbackId(std::move(fallbackId)) {}
  virtual ~SwitchableAssetHelper() { KillTweens(); }

  using Activated = std::function<void(SceneObject*)>;
  // An id that the catalogue lacks shows the fallback.
  Task<> InstantiateItem(int index, std::string id, Handle<SceneObject> parent, bool useFade,
                         Activated callback);
  void Activate(int index, bool useFade, const Activated& callback);
  void DeactivateCurrent(bool useFade);
  SceneObject* TryGetActiveSceneObject() const;
  bool IsAlreadyInstantiated(int index) const;
  std::optional<int> ActiveIndex() const { return _activeIndex; }
  static CanvasGroup& GetOrAddCanvasGroup(SceneObject& object) {
    return object.GetOrAddComponent<CanvasGroup>();
  }
  void KillTweens();

 private:
  void FadeIn(SceneObject& object);
  void FadeOutAndDeactivate(SceneObject& object);

  std::string _assetsFolderPathPath;
  std::string _fallbackId;
  std::map<int, Handle<SceneObject>> _instantiatedSceneObjectsDictionary;
  std::optional<int> _activeIndex;
  Tween _fadeInTween;
  Tween _fadeOutTween;
};

class ChapterSwitchableAssetHelper final : public SwitchableAssetHelper {
 public:
  static constexpr std::string_view kFolder = "player_level/chapters/";

  explicit ChapterSwitchableAssetHelper(std::string fallbackId)
      : SwitchableAssetHelper(std::string(kFolder), std::move(fallbackId)) {}
};

}  // namespace tessary::menu
