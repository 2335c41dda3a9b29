// The friends tab's visible parts: the list of requests and friends built from cell templates, the
// statistics card of one friend of the top list, and the small actions of their buttons.
#pragma once

#include <memory>
#include <optional>

#include "app/ui/statistics/statistics_widget.h"
#include "app/ui/widgets/widget.h"
#include "features/social/friends/tessary_friends_service.h"
#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/ports/value_component.h"
#include "platform/core/async/cancellation.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace tessary {
// This header names these types only inside Handle, so declarations are enough; the source file
// includes the full definitions.
class ContentFitter;
class LayoutElement;
class RectTransform;
class ScrollView;
class SpeechBubble;
}  // namespace tessary

namespace tessary::social {

// Shows the statistics of the friend on its input port. Each enabling hides the content, and the
// callback handed to Fetch shows it again.
class TessaryFriendStatisticsWidget final : public widgets::Widget {
 public:
  void Describe(Fields& f) override;

  void ToggleShowStatistics(bool show);

 private:
  void SetupPorts(widgets::PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  void DidOnEnable() override;
  // The callback given to Fetch captures this widget, so the figures are stopped when it is
  // disabled.
  void OnDisable() override { _figures.Stop(); }

  std::shared_ptr<StatisticsService> _statisticsService;
  widgets::Input<std::shared_ptr<TessaryToplistFriendModel>> _input;
  Handle<SceneObject> _content;
  StatisticsFigures _figures;
};

// Keeps no cells from one input change to the next: both lists are read afresh and the content is
// rebuilt, so state kept inside a cell is lost.
class TessaryFriendList final : public quenby::QuenbyComponent {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(quenby::PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  void DidOnEnable() override;
  void OnDisable() override;

  void ScrollerMoved();
  void Reset();
  // Appends a cell under _content, so the order of calls is the order on screen. A null model
  // gives a plain clone of the template.
  SceneObject& AddCell(const Handle<SceneObject>& cellTemplate, quenby::ModelPtr model);
  // Needs the footer of the current build, so it runs after the last cell has been added.
  Task<> FitContent();

  Handle<RectTransform> _content;
  Handle<SceneObject> _friendTemplate, _pendingFriendTemplate;
  Handle<ScrollView> _scrollView;
  Handle<SceneObject> _pendingFriendsHeaderTemplate, _separatorTemplate, _footerTemplate;
  Handle<SceneObject> _emptyListPlaceholderTemplate;
  // Optional: without it, dragging the list raises nothing.
  std::shared_ptr<quenby::UIEvent> _scrollerMovedEvent;
  Handle<ContentFitter> _contentFitter;
  // Both belong to the footer of the latest build and are set again on each rebuild, since Reset
  // destroys the footer they pointed to.
  Handle<LayoutElement> _footerLayout;
  Handle<RectTransform> _footerRect;
  quenby::Input<TessaryFriendsModel::Friends> _inputFriends;
  quenby::Input<TessaryFriendsModel::Friends> _inputPendingFriends;
  // Held from DidOnEnable until OnDisable, so a disabled list does not react to scrolling.
  Subscription _scrolled;
  // Supplies the token for the one-frame wait in FitContent.
  CancellationSource _fitting;
};

// Raises its event when its object is clicked.
class CanvasClick final : public Component, public IPointerHandler {
 public:
  void Describe(Fields& f) override { f("OnCanvasClicked", _onCanvasClicked); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // May be empty, in which case a click does nothing.
  std::shared_ptr<quenby::UIEvent> _onCanvasClicked;
};

// Hides the bubble it is given; the handle must be set before the action runs.
class CloseTessarySpeechBubbleAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<SpeechBubble> _bubble;
};

class CopyUsernameToClipboardAction final : public quenby::ControllerAction<> {
  Task<> Execute(quenby::Context context) override;
};

// Opens a friend's bubble; the player's own one only when ShowForLocalPlayer is set.
class ShowSpeechBubbleInFriendListAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<SpeechBubble> _bubble;
  // Off by default, so the player's own entry opens no bubble unless the scene asks for it.
  bool _showForLocalPlayer = false;
  Handle<quenby::ValueComponent> _userId;
};

}  // namespace tessary::social
