// The bar of tab buttons along the bottom of the menu.
#pragma once

#include "device/audio/audio_center_controller.h"
#include "menu/tabs/content_controller.h"
#include "menu/tabs/menu_button.h"

namespace tessary {
class TopBarController;
}

namespace tessary::menu {

// Knows which button is active. It has an event for each way of showing a change, and the setter
// called picks between them.
class MenuModel {
 public:
  // The index is stored before the event goes out, so a listener that reads ActiveButton finds the
  // new one.
  void SetActiveButton(int index) { OnActiveButtonChanged.Raise(ActiveButton = index); }
  void SetActiveButtonWithoutAnimation(int index) {
    OnActiveButtonChangedWithNoAnimation.Raise(ActiveButton = index);
  }

  int ActiveButton = 0;
  Event<int> OnActiveButtonChanged;
  Event<int> OnActiveButtonChangedWithNoAnimation;
};

// Owns no choice of tab: it reports presses and draws what the model says. Setup has to run before
// the bar is shown or hidden with sound.
class MenuView final : public Component {
 public:
  void Setup(const MenuModel& model, const MainMenuConfig& config,
             device::AudioCenterController& audio);

  void HideMenu();
  void ShowMenu();
  void HideMenuWithoutAnimation();
  void ShowMenuWithoutAnimation();
  // Stops presses only; SelectTab doesn't look at this and still changes the tab from code.
  void DisableNavigation() { SetNavigation(false); }
  void EnableNavigation() { SetNavigation(true); }

  void Describe(Fields& f) override;

  Event<int> OnMenuButtonPressed;

 private:
  Tween Slide(float height);
  void SetNavigation(bool enabled);
  // The caller passes the method that shows the change, animated or instant, so both events share
  // one loop.
  void MarkActive(int index, void (MenuButton::*show)(bool));

  device::Sound _hideMenuAudio;
  device::Sound _showMenuAudio;
  std::vector<Handle<MenuButton>> _menuButtons;
  Handle<device::AudioCenterController> _audioCenterController;
  bool _navigationDisabled = false;
  Tween _slide;
};

// Keeps the bar and the content on the same tab. The model and the content controller are held by
// reference and have to outlive it.
class MenuController final : public Owner {
 public:
  MenuController(MenuView& view, MenuModel& model, const MainMenuConfig& config,
                 device::AudioCenterController& audio, ContentController& contentController,
                 TopBarController& topBarController);

  // As a press of that tab's button does.
  void SelectTab(int index);

  void HideMenu() { _view->HideMenu(); }
  void ShowMenu() { _view->ShowMenu(); }
  void HideMenuWithoutAnimation() { _view->HideMenuWithoutAnimation(); }
  void ShowMenuWithoutAnimation() { _view->ShowMenuWithoutAnimation(); }

 private:
  Handle<MenuView> _view;
  MenuModel& _model;
  ContentController& _contentController;
};

}  // namespace tessary::menu
