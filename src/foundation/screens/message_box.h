// Opens message boxes. Each call makes its own, in the active scene; any answer closes it.
#pragma once

#include <functional>
#include <string>

#include "foundation/factories/asset_factory.h"
#include "foundation/screens/message_box_view.h"

namespace tessary {

class IMessageBoxController {
 public:
  // May be empty. It can run for as long as the scene lasts, so it captures handles.
  using Action = std::function<void()>;

  virtual ~IMessageBoxController() = default;
  // The one-button form. okAction runs before the box closes.
  virtual void Show(const std::string& title, const std::string& description,
                    const std::string& okText, Action okAction) = 0;
  // The two-button form: the button pressed decides which action runs before the box closes.
  virtual void Show(const std::string& title, const std::string& description,
                    const std::string& acceptText, const std::string& cancelText,
                    Action acceptAction, Action cancelAction) = 0;
};

class MessageBoxConfig final : public Asset {
 public:
  void Describe(Fields& f) override { f("MessageBoxView", MessageBoxView); }

  // MessageBoxFactory takes this member as a template argument, so the alias below has to follow
  // if it is renamed.
  ComponentReference<IMessageBoxView> MessageBoxView;
};

using MessageBoxFactory = ConfiguredComponentFactory<IMessageBoxView, MessageBoxConfig,
                                                     &MessageBoxConfig::MessageBoxView>;

// Keeps no list of boxes: each lives on through its subscriptions and its release task. The answer
// subscriptions are made with the controller as their owner.
class MessageBoxController final : public IMessageBoxController, public Owner {
 public:
  explicit MessageBoxController(IFactory<IMessageBoxView>& factory) : _messageBoxFactory(factory) {}

  void Show(const std::string& title, const std::string& description, const std::string& okText,
            Action okAction) override;
  void Show(const std::string& title, const std::string& description, const std::string& acceptText,
            const std::string& cancelText, Action acceptAction, Action cancelAction) override;

 private:
  IMessageBoxView& Open();
  // Called once for each answer the layout offers.
  void CloseOn(const Event<>& answer, Handle<IMessageBoxView> view, Action action);
  // Takes the handle by value, because the coroutine outlives Open and a reference to Open's local
  // would dangle.
  Task<> ReleaseWhenClosed(Handle<IMessageBoxView> view);

  // Only referred to, so the factory has to outlive the controller and its pending releases.
  IFactory<IMessageBoxView>& _messageBoxFactory;
};

}  // namespace tessary
