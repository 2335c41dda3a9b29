/*
 * Opens popups and a scrolling list as layers of one flow and checks how they stack, close and
 * hand back a result. Adding a layer yields a task that ends when the layer has closed; GiftPopup
 * counts clicks on its Claim button, closes itself and offers the count as its result. Most tests
 * open one or more of the popups a, b and c, close them by a tap, a call or destruction, and then
 * check that the layer below answers again or that the log holds no errors.
 */
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/scroll_list_navigation_layer_controller.h"
#include "app/ui/support/layer_test.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GiftView final : public UIPopupView {
 public:
  // The base class describes its own fields first, so that the popup's attributes keep working
  // beside Claim.
  void Describe(Fields& f) override {
    UIPopupView::Describe(f);
    f("Claim", Claim);
  }

  Handle<UIButton> Claim;
};

class GiftPopup final : public NavigationLayerController {
 public:
  GiftPopup(std::string resource, UIFlowController& flow, device::AudioCenterController& audio)
      : NavigationLayerController(flow, audio), _resource(std::move(resource)) {}

  std::string ViewResource() const override { return _resource; }
  // The any holds an int, so a caller has to ask for exactly that type, as AddToFlow<int> and
  // any_cast<int> do.
  std::any ViewResult() const override { return _claims; }
  UIButton& CloseButton() const {
    return _view->Object().FindDescendant("CloseButton")->RequireComponent<UIButton>();
  }

 private:
  void ViewWillShow() override {
    View<GiftView>().Claim->OnButtonClick.Subscribe(*this, [this] {
      ++_claims;
      CloseView();
    });
  }

  std::string _resource;
  // Runs on when the popup is opened again: one claim in each of two openings gives 1 and then 2.
  int _claims = 0;
};

class NavigationTest : public LayerTest {
 protected:
  NavigationTest() {
    assets.Types().Add<GiftView>();
    // A is much taller than B, 1300 against 600, so its Claim button at the bottom still shows
    // while B lies above it.
    for (const auto& [name, height] : {std::pair{"A", 1300}, {"B", 600}, {"C", 500}}) {
      assets.AddText(name, fmt::format(R"(<Popup Text="Gift {}" FrameSize="920 {}">
          <GiftView Claim="Claim"/><PrimaryButton Name="Claim" Anchor="Bottom" Text="Claim"/>
        </Popup>)",
                                       name, height));
    }
  }

  Task<> Open(GiftPopup& popup) {
    Task<> closed = popup.AddToFlow();
    // Gives the popup time to load and finish showing, so that callers can tap it straight away.
    Advance(1s);
    return closed;
  }

  Owned<GiftPopup> a = root->Create<GiftPopup>("A");
  Owned<GiftPopup> b = root->Create<GiftPopup>("B");
  Owned<GiftPopup> c = root->Create<GiftPopup>("C");
};

TEST_F(NavigationTest, ALayerBelowStaysVisibleAndDeadUntilTheOneAboveHasClosed) {
  const Task<> aClosed = Open(*a);
  const Task<> bClosed = Open(*b);
  Snapshot("popup_over_popup");

  // A tap, a click sent to the button itself and a direct call to close must all fail while B lies
  // above.
  Tap(Find("A//Claim").Area.Center());
  a->CloseButton().FakeClick();
  a->CloseView();
  Advance(1s);
  EXPECT_TRUE(Sees("A//Claim"));
  EXPECT_EQ(std::any_cast<int>(a->ViewResult()), 0);

  Tap("B//CloseButton");
  Await(bClosed);
  EXPECT_FALSE(Sees("B"));
  Tap("A//CloseButton");
  Await(aClosed);
  EXPECT_TRUE(flowModel.StackIsEmpty());
  // ElementsAre without arguments matches an empty list: no error was logged.
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(NavigationTest, ADoubleTapClaimsOnceAndTheLayerOpensAgain) {
  const Task<int> claims = a->AddToFlow<int>();
  Advance(1s);
  // Kept before the first tap, because the second must hit the same place even though the popup is
  // already closing.
  const Vec2 claim = Find("Claim").Area.Center();
  Tap(claim);
  Tap(claim);
  a->ForceCloseView();
  // The layer is added again before anyone has awaited the first task, which must still yield its
  // own result of 1.
  const Task<int> again = a->AddToFlow<int>();
  EXPECT_EQ(Await(claims), 1);

  Tap("Claim");
  EXPECT_EQ(Await(again), 2);
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(NavigationTest, ACloseDuringTheShowFollowsIt) {
  std::vector<std::string> steps;
  a->OnShown.Subscribe(owner, [&] { steps.emplace_back("shown"); });
  a->OnHidden.Subscribe(owner, [&] { steps.emplace_back("hidden"); });
  const Task<> closed = a->AddToFlow();
  // Much shorter than the second that Open allows, so the click arrives while the popup is still
  // being shown. The close has to wait, or "hidden" would come first.
  Advance(0.1s);
  a->CloseButton().FakeClick();
  Await(closed);
  EXPECT_THAT(steps, ElementsAre("shown", "hidden"));
}

TEST_F(NavigationTest, AMissingTemplateLogsItsErrorsAndEndsEvenBelowAnotherLayer) {
  const auto missing = root->Create<GiftPopup>("Nowhere");
  int callbacks = 0;
  missing->AddToFlow().Then(owner, [&] { ++callbacks; }).Forget();
  // The failed layer lies below this one, yet it must leave the stack and run its callback once.
  Open(*a);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(flowModel.InStack(*missing));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("GiftPopup with ViewResource Nowhere."),
                                        HasSubstr("GiftPopup since it was null")));
}

TEST_F(NavigationTest, ASecondFlowViewIsRefusedAndTheFirstKeepsItsLayers) {
  Open(*a);
  SceneObject& parent = flow.ViewParent();
  flow.CreateFlowView();
  // The same parent with its one child shows that the refused call neither replaced nor emptied
  // the first view.
  EXPECT_EQ(&flow.ViewParent(), &parent);
  EXPECT_EQ(parent.ChildCount(), 1);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(", but flow view already created.")));
}

TEST_F(NavigationTest, AViewThatArrivesAfterItsLayerWasClosedIsDropped) {
  const Task<> closed = a->AddToFlow();
  // No time has passed since the layer was added, so its view has yet to arrive. The task still
  // succeeds, and the late view must not be left under the parent.
  a->ForceCloseView();
  Advance(1s);
  EXPECT_TRUE(closed.Succeeded());
  EXPECT_EQ(flow.ViewParent().ChildCount(), 0);
}

TEST_F(NavigationTest, LayersThatEndWithTheirScopeFreeTheOneBelow) {
  const Task<> closed = Open(*a);
  Open(*b);
  Open(*c);
  // C is destroyed while it closes and B while it is open; neither may leave A blocked.
  c->CloseView();
  c.reset();
  b.reset();
  Tap("A//CloseButton");
  Await(closed);
  EXPECT_TRUE(flowModel.StackIsEmpty());
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(NavigationTest, TwoLayersClosingTogetherResumeTheThird) {
  const Task<> closed = Open(*a);
  Open(*b);
  Open(*c);
  c->CloseView();
  // B is forced shut while C is still closing, so A has to come back to life whichever of them
  // finishes last.
  b->ForceCloseView();
  Tap("A//CloseButton");
  Await(closed);
}

struct Numbers final : IScrollListData<int> {
  std::string GetViewResourceName() const override { return "NumberList"; }
  int GetNumCells() const override { return 100; }
  int GetDataForIndex(int index) const override { return index; }
};

class NumberCell final : public CellView<int> {
  // Names the object after its present row, so a reused cell can be found by the number it now
  // shows.
  void OnDataSet() override { Object().SetName(fmt::format("Row{}", Data)); }
};

class NumberListView final : public ScrollListNavigationView<int> {
 public:
  const CellView<int>& GetCellTemplate(std::string_view) const override {
    return AssetCatalog::Current().LoadTemplate("NumberRow").RequireComponent<NumberCell>();
  }
};

class NumberList final : public ScrollListNavigationLayerController<NumberListView, Numbers, int> {
 public:
  using ScrollListNavigationLayerController::GetView;
  using ScrollListNavigationLayerController::ReloadScroller;
  using ScrollListNavigationLayerController::ScrollListNavigationLayerController;

 private:
  void OnSetup(Numbers&) override {}
  void OnCellClicked(const int& number) override {
    // Stored before the close, so that the result is in place when the task ends.
    _viewResult = number;
    CloseView();
  }
};

TEST_F(NavigationTest, AListKeepsItsPlaceOnReloadAndARecycledCellGivesItsPresentRow) {
  assets.Types().Add<NumberCell, NumberListView>();
  assets.AddText("NumberRow", "<Box><NumberCell/></Box>");
  assets.AddText("NumberList", R"(<NumberListView ScrollList="List">
      <ScrollList Name="List"><Object Name="Rows"/></ScrollList></NumberListView>)");
  const auto list = root->Create<NumberList>();
  const Task<int> picked = list->Setup({}).AddToFlow<int>();
  WaitFor("Row0");
  // Half of 100 rows brings Row50 into view. The tap below finds it only if the reload keeps that
  // position instead of returning to the top.
  list->GetView().ScrollListComponent().SetFraction(0.5f);
  list->ReloadScroller();
  Tap("Row50");
  EXPECT_EQ(Await(picked), 50);
}

}  // namespace
}  // namespace tessary
