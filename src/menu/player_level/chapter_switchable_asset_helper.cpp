/*
 * Loads scene objects by index when they are first asked for and switches which one is visible.
 * InstantiateItem fetches a missing object, stores it inactive and passes it to Activate, which
 * hides the one shown before and brings up the new one, at once or with a fade. The map of handles
 * says what is loaded and _activeIndex what is shown; an entry whose object has since been
 * destroyed counts as not loaded.
 */
#include "menu/player_level/chapter_switchable_asset_helper.h"

#include "platform/engine/assets/asset_catalog.h"

namespace tessary::menu {

Task<> SwitchableAssetHelper::InstantiateItem(int index, std::string id, Handle<SceneObject> parent,
                                              bool useFade, Activated callback) {
  // Asking for the index already shown does nothing, and the callback is not called either.
  if (_activeIndex == index) co_return;
  if (IsAlreadyInstantiated(index)) co_return Activate(index, useFade, callback);
  std::string key = _assetsFolderPathPath + id;
  if (!AssetCatalog::Current().Contains(key)) key = _assetsFolderPathPath + _fallbackId;
  const Handle<SceneObject> made =
      co_await AssetCatalog::Current().InstantiateAsync(key, parent ? &*parent : nullptr);
  // Another call for the same index may have finished during the wait. The object stored first
  // stays and this late copy is destroyed, so an index never has two.
  if (IsAlreadyInstantiated(index)) {
    if (made) made->Destroy();
    co_return Activate(index, useFade, callback);
  }
  if (!made) co_return;
  made->SetActive(false);
  _instantiatedSceneObjectsDictionary[index] = made;
  Activate(index, useFade, callback);
}

void SwitchableAssetHelper::Activate(int index, bool useFade, const Activated& callback) {
  const auto found = _instantiatedSceneObjectsDictionary.find(index);
  if (found == _instantiatedSceneObjectsDictionary.end() || !found->second) return;
  SceneObject& object = *found->second;
  // Must run while _activeIndex still names the old object, and before the new one is switched on.
  // Going from 0 to 1 and back to 0 within 0.4 s with fades, this completes the fade-out of 0,
  // which switches it off, and SetActive below turns it on again.
  if (_activeIndex && *_activeIndex != index) DeactivateCurrent(useFade);
  object.SetAsLastSibling();
  object.SetActive(true);
  if (useFade) {
    FadeIn(object);
  } else {
    // An earlier fade-out may have left the alpha at 0.
    GetOrAddCanvasGroup(object).SetAlpha(1);
  }
  _activeIndex = index;
  if (callback) callback(&object);
}

void SwitchableAssetHelper::FadeIn(SceneObject& object) {
  _fadeInTween.Kill();
  CanvasGroup& group = GetOrAddCanvasGroup(object);
  group.SetAlpha(0);
  _fadeInTween = Tween::Fade(group, 1, kFadeDuration);
}

void SwitchableAssetHelper::DeactivateCurrent(bool useFade) {
  SceneObject* active = TryGetActiveSceneObject();
  if (!active) return;
  if (useFade) {
    FadeOutAndDeactivate(*active);
  } else {
    active->SetActive(false);
  }
}

void SwitchableAssetHelper::FadeOutAndDeactivate(SceneObject& object) {
  // Completed rather than killed, because the object is switched off only in the completion
  // handler; a killed fade would leave it active and half transparent.
  _fadeOutTween.Complete();
  // The handle lets the handler notice that the object was destroyed during the fade.
  const Handle<SceneObject> faded(object);
  _fadeOutTween =
      Tween::Fade(GetOrAddCanvasGroup(object), 0, kFadeDuration).OnComplete(*this, [faded] {
        if (faded) faded->SetActive(false);
      });
}

SceneObject* SwitchableAssetHelper::TryGetActiveSceneObject() const {
  if (!_activeIndex) return nullptr;
  const auto found = _instantiatedSceneObjectsDictionary.find(*_activeIndex);
  return found != _instantiatedSceneObjectsDictionary.end() && found->second ? &*found->second
                                                                             : nullptr;
}

bool SwitchableAssetHelper::IsAlreadyInstantiated(int index) const {
  const auto found = _instantiatedSceneObjectsDictionary.find(index);
  return found != _instantiatedSceneObjectsDictionary.end() && found->second;
}

void SwitchableAssetHelper::KillTweens() {
  _fadeInTween.Kill();
  _fadeOutTween.Kill();
}

}  // namespace tessary::menu
