/*
 * Makes a view for each Show, fills it and subscribes to its answer events; an answer runs the
 * caller's action and then closes the view. Closing raises Closed, which lets the waiting release
 * task hand the view back to the factory. No field remembers an open box, so several can be up at
 * once.
 */
#include "foundation/screens/message_box.h"

#include "platform/core/async/waits.h"

namespace tessary {

void MessageBoxController::Show(const std::string& title, const std::string& description,
                                const std::string& okText, Action okAction) {
  IMessageBoxView& view = Open();
  view.Show(title, description, okText, IMessageBoxView::Layout::Ok);
  CloseOn(view.Oked, view, std::move(okAction));
}

void MessageBoxController::Show(const std::string& title, const std::string& description,
                                const std::string& acceptText, const std::string& cancelText,
                                Action acceptAction, Action cancelAction) {
  IMessageBoxView& view = Open();
  view.Show(title, description, acceptText, IMessageBoxView::Layout::AcceptCancel, cancelText);
  CloseOn(view.Accepted, view, std::move(acceptAction));
  CloseOn(view.Cancelled, view, std::move(cancelAction));
}

IMessageBoxView& MessageBoxController::Open() {
  const Handle<IMessageBoxView> view = _messageBoxFactory.Create();
  // The wait runs as a task of its own, so Show returns while the box is still open.
  ReleaseWhenClosed(view).Forget();
  return *view;
}

void MessageBoxController::CloseOn(const Event<>& answer, Handle<IMessageBoxView> view,
                                   Action action) {
  answer.Subscribe(*this, [view, action = std::move(action)] {
    if (action) action();
    // The action may have changed the scene.
    if (view) view->Close();
  });
}

// The wait is tied to the view, so an implementation of IMessageBoxView has to be an Owner as
// well.
Task<> MessageBoxController::ReleaseWhenClosed(Handle<IMessageBoxView> view) {
  // A box that goes with its scene is given back too.
  co_await SuppressCancellation(view->Closed.Next(*view.As<Owner>()));
  _messageBoxFactory.Release(view);
}

}  // namespace tessary
