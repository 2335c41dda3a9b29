/*
 * Fills the friends tab from its input ports and handles its clicks. TessaryFriendList throws away
 * its cells and builds them again whenever an input changes, then decides one frame later whether
 * the content fitter may size the list. The statistics widget keeps its content hidden until the
 * figures it asked for arrive. The actions at the end work on a speech bubble or on the local
 * player's model.
 */
#include "features/social/friends/friend_list_widgets.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/ui/common/speech_bubble.h"
#include "features/social/profile/local_player_service.h"
#include "framework/quenby/models/data_provider.h"
#include "platform/core/async/waits.h"
#include "platform/engine/input/clipboard.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/rect_transform.h"
#include "platform/engine/ui/layout/fitters.h"
#include "platform/engine/ui/layout/layout_element.h"
#include "platform/engine/ui/scroll/scroll_view.h"

namespace tessary::social {

void TessaryFriendStatisticsWidget::Describe(Fields& f) {
  Widget::Describe(f);
  f("StatisticsService", _statisticsService)("Content", _content);
  _figures.Describe(f);
}

void TessaryFriendStatisticsWidget::SetupPorts(widgets::PortBuilder& ports) {
  _input = ports.CreateInput<std::shared_ptr<TessaryToplistFriendModel>>("Friend Top Item");
}

void TessaryFriendStatisticsWidget::DidOnEnable() {
  // The content may still be showing from an earlier time, so it is hidden until Fetch calls back.
  ToggleShowStatistics(false);
  // The spinner is first hidden with no delay and then requested with kSpinnerDelay, so it does
  // not appear at the moment of enabling.
  _figures.ToggleShowLoadingSpinner(false, Seconds(0));
  _figures.ToggleShowLoadingSpinner(true, StatisticsFigures::kSpinnerDelay);
}

void TessaryFriendStatisticsWidget::OnInputsChanged(bool /*isInitialChange*/) {
  const auto& friendModel = _input.Value();
  // Without a friend there is nothing to fetch, and the content stays as it is.
  if (!friendModel) return;
  _figures.Fetch(_statisticsService, friendModel->UserId(), [this] { ToggleShowStatistics(true); });
}

void TessaryFriendStatisticsWidget::ToggleShowStatistics(bool show) { _content->SetActive(show); }

void TessaryFriendList::Describe(Fields& f) {
  QuenbyComponent::Describe(f);
  f("Content", _content)("FriendTemplate", _friendTemplate)("PendingFriendTemplate",
                                                            _pendingFriendTemplate);
  f("ScrollView", _scrollView)("PendingFriendsHeaderTemplate", _pendingFriendsHeaderTemplate);
  f("SeparatorTemplate", _separatorTemplate)("FooterTemplate", _footerTemplate);
  f("EmptyListPlaceholderTemplate", _emptyListPlaceholderTemplate);
  f("ScrollerMovedEvent", _scrollerMovedEvent)("ContentFitter", _contentFitter);
}

void TessaryFriendList::SetupPorts(quenby::PortBuilder& ports) {
  _inputFriends = ports.CreateInput<TessaryFriendsModel::Friends>("Friends");
  _inputPendingFriends = ports.CreateInput<TessaryFriendsModel::Friends>("PendingFriends");
}

void TessaryFriendList::DidOnEnable() {
  _scrolled = _scrollView->Scrolled.Subscribe(*this, [this] { ScrollerMoved(); });
}

void TessaryFriendList::OnDisable() {
  // Assigning an empty subscription ends the one made in DidOnEnable. The fitting is cancelled as
  // well, since FitContent may still be waiting for its frame.
  _scrolled = {};
  _fitting.Cancel();
}

// Only while the player drags: the glide after the finger lifts raises nothing.
void TessaryFriendList::ScrollerMoved() {
  if (_scrollerMovedEvent && Input::Current().PointerIsDown()) _scrollerMovedEvent->Raise();
}

void TessaryFriendList::Reset() {
  // The fitter stays off during the rebuild; FitContent alone turns it on again.
  _contentFitter->SetEnabled(false);
  for (SceneObject* child : _content->Object().Children()) {
    // The old cells must be gone from the children before OnInputsChanged tests whether the
    // content is empty, so each is detached as well as destroyed.
    child->SetParent(nullptr);
    child->Destroy();
  }
  // Only the vertical offsets return to zero; the horizontal ones keep their values.
  _content->SetOffsetMin({_content->OffsetMin().x, 0});
  _content->SetOffsetMax({_content->OffsetMax().x, 0});
}

SceneObject& TessaryFriendList::AddCell(const Handle<SceneObject>& cellTemplate,
                                        quenby::ModelPtr model) {
  // Cells without data, such as the header, separator and footer, pass no model and are plain
  // clones.
  if (model)
    return quenby::DataTemplateFactory::InstantiateWithModel(_content->Object(), *cellTemplate,
                                                             std::move(model));
  return cellTemplate->Clone(&_content->Object());
}

void TessaryFriendList::OnInputsChanged(bool /*isInitialChange*/) {
  Reset();
  const auto& pending = _inputPendingFriends.Value();
  // The header and separator appear only around requests. Two requests and three friends give 1 +
  // 2 + 1 + 3 cells and a footer, eight in all.
  if (!pending.empty()) {
    AddCell(_pendingFriendsHeaderTemplate, nullptr);
    for (const auto& request : pending) AddCell(_pendingFriendTemplate, request);
    AddCell(_separatorTemplate, nullptr);
  }
  for (const auto& friendModel : _inputFriends.Value()) AddCell(_friendTemplate, friendModel);
  // This test has to come before the footer is added, because the footer would count as a child.
  // Pending requests alone are enough to keep the placeholder away.
  if (_content->Object().Children().empty()) AddCell(_emptyListPlaceholderTemplate, nullptr);
  SceneObject& footer = AddCell(_footerTemplate, nullptr);
  _footerLayout = footer.GetComponent<LayoutElement>();
  _footerRect = footer.GetComponent<RectTransform>();
  // Nobody waits for the fitting, and a cancelled one is no error here.
  FitContent().IgnoreFailure();
}

// The fitter takes over only once the footer has shrunk to its least height.
Task<> TessaryFriendList::FitContent() {
  const CancellationToken token = _fitting.Restart();
  // The footer was only just created, so its height is read a frame later.
  co_await NextFrame(token);
  if (!_footerLayout || !_footerRect) co_return;
  const float least = _footerLayout->Along(Orientation::Vertical).Min.value_or(0);
  // With a least height of 120, a footer 120.4 high turns the fitter on, while one 300 high leaves
  // it off. A footer that states no minimum is measured against 0.
  if (std::abs(_footerRect->Size().y - least) < 1) _contentFitter->SetEnabled(true);
}

void CanvasClick::OnPointerClick(const PointerEvent& /*event*/) {
  if (_onCanvasClicked) _onCanvasClicked->Raise();
}

void CloseTessarySpeechBubbleAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("Bubble", _bubble);
}

Task<> CloseTessarySpeechBubbleAction::Execute(quenby::Context /*context*/) {
  _bubble->Hide();
  return {};
}

Task<> CopyUsernameToClipboardAction::Execute(quenby::Context /*context*/) {
  const auto& model = quenby::DefaultService<LocalPlayerService>().GetLocalPlayerModel();
  Clipboard::SetText(model->CorePlayerData().Username);
  return {};
}

void ShowSpeechBubbleInFriendListAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("Bubble", _bubble)("ShowForLocalPlayer", _showForLocalPlayer)("UserId", _userId);
}

Task<> ShowSpeechBubbleInFriendListAction::Execute(quenby::Context /*context*/) {
  const auto& model = quenby::DefaultService<LocalPlayerService>().GetLocalPlayerModel();
  // For a player with id 7, a cell with id 8 opens its bubble in either case, and a cell with id 7
  // only with the flag set.
  if (_userId->GetValueAs<std::int64_t>() != model->CorePlayerData().UserId || _showForLocalPlayer)
    _bubble->Show();
  return {};
}

}  // namespace tessary::social
