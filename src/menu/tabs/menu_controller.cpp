/*
 * Connects the bar's buttons with the menu's state and the tabs above. A press goes from the
 * button through the view to SelectTab, which sets the model and then moves the content. The
 * model's event comes back to the view, which marks the buttons, so a press by itself never
 * changes their look. The bar also slides out of sight and back.
 */
#include "menu/tabs/menu_controller.h"

#include "app/ui/top_bar/top_bar_controller.h"

namespace tessary::menu {
namespace {

constexpr Seconds kSlideTime = 0.4s;
constexpr float kHiddenHeight = -500;

}  // namespace

void MenuView::Setup(const MenuModel& model, const MainMenuConfig& config,
                     device::AudioCenterController& audio) {
  _audioCenterController = audio;
  const int count = static_cast<int>(config.MenuButtons.size());
  for (int index = 0; const MenuButtonConfig& tab : config.MenuButtons) {
    // Throws when the config has more tabs than the view has buttons.
    MenuButton& button = *_menuButtons.at(static_cast<std::size_t>(index));
    button.Initialize(index++, tab, count, config.AnimationEase);
    button.MenuButtonPressed.Subscribe(*this, [this](int pressed) {
      // Checked at the time of the press, so switching navigation off needs no change to the
      // subscriptions.
      if (!_navigationDisabled) OnMenuButtonPressed.Raise(pressed);
    });
  }
  model.OnActiveButtonChanged.Subscribe(
      *this, [this](int index) { MarkActive(index, &MenuButton::SetAsActiveTab); });
  model.OnActiveButtonChangedWithNoAnimation.Subscribe(
      *this, [this](int index) { MarkActive(index, &MenuButton::SetActiveTabWithoutAnimation); });
}

void MenuView::MarkActive(int index, void (MenuButton::*show)(bool)) {
  // Every button is told, not just the two that change: for index 2 of four they get false, false,
  // true, false.
  for (int position = 0; const Handle<MenuButton>& button : _menuButtons) {
    (*button.*show)(position++ == index);
  }
}

void MenuView::HideMenu() {
  // The audio controller comes from Setup, so that has to run first. The forms without animation
  // play no sound.
  _audioCenterController->PlayAudio(_hideMenuAudio);
  Slide(kHiddenHeight);
}

void MenuView::ShowMenu() {
  _audioCenterController->PlayAudio(_showMenuAudio);
  Slide(0);
}

void MenuView::HideMenuWithoutAnimation() { Slide(kHiddenHeight).Complete(); }
void MenuView::ShowMenuWithoutAnimation() { Slide(0).Complete(); }

Tween MenuView::Slide(float height) {
  // A bar told to show while it hides turns back from where it is, with no second tween pulling at
  // it.
  _slide.Kill();
  return _slide = Tween::AnchoredMove(*this, Axis::Y, height, kSlideTime);
}

void MenuView::SetNavigation(bool enabled) {
  _navigationDisabled = !enabled;
  for (const Handle<MenuButton>& button : _menuButtons) button->SetInteractable(enabled);
}

void MenuView::Describe(Fields& f) {
  f("HideMenuAudio", _hideMenuAudio)("ShowMenuAudio", _showMenuAudio)("MenuButtons", _menuButtons);
}

MenuController::MenuController(MenuView& view, MenuModel& model, const MainMenuConfig& config,
                               device::AudioCenterController& audio,
                               ContentController& contentController,
                               TopBarController& topBarController)
    : _view(view), _model(model), _contentController(contentController) {
  view.OnMenuButtonPressed.Subscribe(*this, [this](int index) { SelectTab(index); });
  // Comes before the default button is set, because the view marks it through the subscription
  // made here.
  view.Setup(model, config, audio);
  model.SetActiveButton(config.DefaultTabIndex);
  topBarController.SetupTopBar("Gem", "Coin", true);
}

void MenuController::SelectTab(int index) {
  // A press of the tab already on view does nothing, so neither its button nor its page animates
  // again.
  if (index == _model.ActiveButton) return;
  _model.SetActiveButton(index);
  _contentController.ChangeActiveView(index);
}

}  // namespace tessary::menu
