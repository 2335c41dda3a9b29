// A modal box with a title, a description and one or two buttons. It only reports: closing it is
// its controller's business.
#pragma once

#include <string>

#include "platform/core/events/event.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary {

// The controller calls Show, listens for an answer and then calls Close; the view never closes
// itself on a click.
class IMessageBoxView {
 public:
  enum class Layout { AcceptCancel, Ok };

  virtual ~IMessageBoxView() = default;
  // The layout decides which button okOrAcceptText labels. Default arguments follow the static
  // type of the call, so the default here and the one in MessageBoxView have to stay equal.
  virtual void Show(const std::string& title, const std::string& description,
                    const std::string& okOrAcceptText, Layout layout,
                    const std::string& cancelText = {}) = 0;
  // Only announces the closing; the controller's release task, waiting for Closed, gives the view
  // back.
  virtual void Close() = 0;

  Event<> Accepted, Cancelled, Oked, Closed;
};

class MessageBoxView final : public Component, public IMessageBoxView {
 public:
  void Show(const std::string& title, const std::string& description,
            const std::string& okOrAcceptText, Layout layout,
            const std::string& cancelText = {}) override;
  void Close() override { Closed.Raise(); }

  void Describe(Fields& f) override;

 private:
  void Awake() override;

  Handle<Text> _title, _description;
  // Show activates exactly one of these two.
  Handle<SceneObject> _acceptCancelLayoutRoot, _okLayoutRoot;
  Handle<Button> _acceptButton, _cancelButton, _okButton;
  Handle<Text> _acceptText, _cancelText, _okText;
};

}  // namespace tessary
