/*
 * Drives views through opening, covering, closing, reuse and destruction, and compares the hooks
 * they ran with an expected order. Each test writes small screen assets with the settings it
 * needs, registers the probe views, then opens and closes them while stepping time. The probes
 * write to one global script, which a test drains between phases and can also use to make a chosen
 * hook throw. The later tests cover layers, subviews, masks and toasts through what is drawn and
 * what a tap reaches.
 */
#include "ui/core/view_registry.h"
#include "ui/ui_test.h"

namespace Tavix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ping {};

// Shared by all probes through Global, so the calls of several views end up in one sequence. A
// hook whose name equals failingHook throws.
struct Script {
  std::vector<std::string> calls;
  std::string failingHook;
};

// Notes its hooks, as in "A.show".
template <class Controller>
class Probe : public View<Controller, int> {
 public:
  // Outlasts the call that starts it, so a test can close the view while the delay is still
  // running.
  Task<> NoteLater(double seconds) {
    co_await Delay(seconds);
    Note("later");
  }

 private:
  void Note(std::string hook) {
    // Recorded before the throw, so a failing hook still appears in the calls.
    Global<Script>().calls.push_back(this->Name() + "." + hook);
    if (Global<Script>().failingHook == hook) throw std::runtime_error("broken " + hook);
  }

  void OnCreate() override { Note("create"); }
  void OnShow() override {
    // Runs again at each show, so a view shown twice without closing asks to listen twice.
    this->template ListenWhileShown<Ping>([this] { Note("ping"); });
    Note("show");
  }
  void OnFocus() override { Note("focus"); }
  void OnBlur() override { Note("blur"); }
  void OnClose() override { Note("close"); }
  void OnDestroy() override { Note("destroy"); }
};

struct AController : UIController {};
struct BController : UIController {};
struct CController : UIController {};
class A : public Probe<AController> {};
class B : public Probe<BController> {};
class C : public Probe<CController> {};
class Unregistered;

class UIManagerTest : public UiTest {
 protected:
  // The settings are spliced into the controller mapping: Define<A>("destroyDelay: 5") writes
  // controller: {destroyDelay: 5}. The asset has to carry the type's name, and its child Node
  // serves as the place for subviews.
  template <class T>
  void Define(std::string_view settings = "") {
    AddAsset(fmt::format("screens/{}.yaml", TypeId::Of<T>().Name()),
             fmt::format("controller: {{{}}}\nchildren: [{{name: Node, size: 200}}]", settings));
    RegisterView<T>();
  }

  // Hands over the calls and leaves the list empty, so the next check sees just what happened
  // since.
  static std::vector<std::string> Calls() { return std::exchange(Global<Script>().calls, {}); }
  static bool IsDrawn(Handle<UIView> view) { return view->Controller()->canvas->IsEnabled(); }
  static ParentViewInfo Inside(Handle<UIView> host) { return {host, host->ViewObject()->Find("Node")}; }
};

// The new view gains focus before the old one is told of its blur. On closing, the lower view
// regains focus after the upper one is destroyed.
TEST_F(UIManagerTest, HooksRunInOrderAndFocusFollowsTheTop) {
  Define<A>();
  Define<B>();
  Open<A>();
  const Handle<B> b = Open<B>(7);
  EXPECT_EQ(b->Param(), 7);
  EXPECT_THAT(Calls(), ElementsAre("A.create", "A.show", "A.focus", "B.create", "B.show", "B.focus", "A.blur"));

  // Still waiting when the view closes. No "B.later" follows within 0.2 seconds, so the pending
  // coroutine ends with its view.
  b->NoteLater(0.1);
  EXPECT_TRUE(CloseView<B>());
  EXPECT_FALSE(CloseView<B>());
  StepSeconds(0.2);
  EXPECT_THAT(Calls(), ElementsAre("B.close", "B.blur", "B.destroy", "A.focus"));
  EXPECT_FALSE(b);
}

TEST_F(UIManagerTest, ASingletonIsOpenedOnceAndListensOnceWhileShown) {
  Define<A>("destroyDelay: 5");
  const auto first = OpenView<A>(1);
  // Arrives while the first request is loading. It yields the same view, and its parameter 2 is
  // dropped in favour of 1.
  const auto second = OpenView<A>(2);
  ASSERT_TRUE(second.IsDone());
  EXPECT_TRUE(IsViewOpening<A>());
  const Handle<A> view = Finish(first).As<A>();
  EXPECT_EQ(second.Result(), view);
  EXPECT_EQ(view->Param(), 1);
  Calls();

  // Opening an open view runs show again, without create or focus. The ping is still heard once,
  // and the one sent after Close is not heard, although the view lives on for its delay.
  EXPECT_EQ(Open<A>(3), view);
  SendEvent(Ping{});
  view->Close();
  SendEvent(Ping{});
  EXPECT_THAT(Calls(), ElementsAre("A.show", "A.ping", "A.close", "A.blur"));
}

TEST_F(UIManagerTest, AClosedViewIsReusedUntilItsDelayEndsHoweverOftenItWasClosed) {
  Define<A>("destroyDelay: 5");
  Define<B>("cacheWhenClosed: true");
  const Handle<A> view = Open<A>();
  const Handle<B> cached = Open<B>();
  cached->Close();
  view->Close();
  view->Close();
  StepSeconds(3);
  // Three seconds into the delay of five, reopening calls off the destruction; six more seconds
  // would otherwise have ended the view. The double close above ran the close hook once.
  EXPECT_EQ(Open<A>(), view);
  StepSeconds(6);
  ASSERT_TRUE(view && view->IsOpen());
  EXPECT_EQ(std::ranges::count(Calls(), "A.close"), 1);

  view->Close();
  StepSeconds(5.1);
  EXPECT_FALSE(view);
  EXPECT_EQ(Open<B>(), cached);
  cached->Close();
  // A cached view has no delay to run out, so it stays until this call, whose second argument
  // makes it destroy closed views as well.
  UIManager::Instance()->CloseAllView({}, true);
  Step();
  EXPECT_FALSE(cached);
}

TEST_F(UIManagerTest, ReopeningDuringTheCloseAnimationKeepsTheView) {
  Define<A>("useOpenAnimation: true, useCloseAnimation: true");
  const Handle<A> view = Open<A>();
  Time::SetScale(0);
  view->Close(true);
  StepSeconds(0.2);
  // Reopened while the close animation is still under way. The scale and the interactable state
  // must come back in full, or the view would stay shrunken or deaf to taps.
  EXPECT_EQ(Open<A>(), view);
  StepSeconds(1);
  EXPECT_EQ(view->ViewObject()->Find("Node")->Transform().Scale(), (Vec2{1, 1}));
  EXPECT_TRUE(view->Controller()->canvasGroup->IsInteractable());
  view->Close();
  StepSeconds(0.4);
  EXPECT_FALSE(view);
}

TEST_F(UIManagerTest, AFailedOpenLeavesNothingBehind) {
  Define<A>("mask: Custom");
  // One round fails while the view is created, the next while it is shown. After either, no top
  // view, opening mark or scene object may remain, as the successful open below depends on it.
  for (const char* hook : {"create", "show"}) {
    Global<Script>().failingHook = hook;
    EXPECT_THROW(Open<A>(), std::runtime_error) << hook;
    Step();
    EXPECT_FALSE(GetTopView());
    EXPECT_FALSE(IsViewOpening<A>());
    EXPECT_FALSE(UIManager::Instance()->SafeAreaRT()->Find("A"));
  }
  Global<Script>().failingHook.clear();
  EXPECT_TRUE(Open<A>()->IsOpen());

  EXPECT_FALSE(Finish(OpenView<Unregistered>()));
  EXPECT_EQ(log.TakeErrors("not marked with UIViewInfoAttribute"), 1);
}

TEST_F(UIManagerTest, ACloseBeforeTheShowWaitsForIt) {
  Define<A>();
  OpenView<A>();
  // Stops at the moment the view counts as open but has not yet run its show hook. The close then
  // waits for the show, and focus is never given.
  ASSERT_TRUE(player.WaitUntil(IsViewOpen<A>));
  CloseView<A>();
  Step(2);
  EXPECT_THAT(Calls(), ElementsAre("A.create", "A.show", "A.close", "A.blur", "A.destroy"));
}

TEST_F(UIManagerTest, LayersSortBeforeOrderAndAFullScreenHidesWhatIsBelow) {
  Define<A>();
  Define<B>("hideOtherViewWhenThisOnTop: true");
  // Opened before B, yet on a higher layer, so it stays on top and B cannot hide it.
  Define<C>("sortingLayer: UITips");
  const Handle<UIView> a = Open<A>(), c = Open<C>();
  const auto opening = OpenView<B>();
  ASSERT_TRUE(player.WaitUntil(IsViewOpen<B>));
  // A full-screen view hides the others once its opening has finished; hiding them earlier would
  // leave a gap on screen.
  EXPECT_TRUE(IsDrawn(a)) << "B is still invisible";
  const Handle<UIView> b = Finish(opening);
  EXPECT_EQ(GetTopView(), c);
  EXPECT_TRUE(IsDrawn(c) && IsDrawn(b) && !IsDrawn(a));
  b->Close();
  EXPECT_TRUE(IsDrawn(a));

  a->Controller()->alwaysShow = true;
  // An ignored view is passed over when the top is looked up, so B counts as top although C lies
  // above it. alwaysShow exempts A from being hidden.
  c->Controller()->ignoreThisView = true;
  EXPECT_EQ(Open<B>(), GetTopView());
  EXPECT_TRUE(IsDrawn(a));
}

TEST_F(UIManagerTest, AHostShowsOnePageAndTakesItsPagesAlong) {
  Define<A>("onlyOneSubviewDisplayed: true");
  // The delay keeps B alive after C has displaced it, so the test can still ask whether it is open
  // or drawn. Closing the host destroys it without waiting for those five seconds.
  Define<B>("destroyDelay: 5");
  Define<C>();
  const Handle<UIView> host = Open<A>();
  const Handle<UIView> b = Finish(OpenSubview<B>(Inside(host)));
  EXPECT_EQ(b->ViewObject()->Transform().Size(), (Vec2{200, 200}));
  const Handle<UIView> c = Finish(OpenSubview<C>(Inside(host)));
  EXPECT_FALSE(b->IsOpen() || IsDrawn(b));

  host->Close();
  Step(2);
  EXPECT_FALSE(b || c || GetTopView());
}

TEST_F(UIManagerTest, APageWhoseHostClosesWhileItLoadsDoesNotBlockTheNext) {
  Define<A>();
  Define<B>();
  const Handle<UIView> host = Open<A>();
  const auto orphan = OpenSubview<B>(Inside(host));
  host->Close();
  // The page has lost its host, so the open ends with an empty handle and leaves no entry that
  // could hold up the next B.
  EXPECT_FALSE(Finish(orphan));
  EXPECT_THAT(GetViews(TypeId::Of<B>()), IsEmpty());

  const Handle<UIView> page = Finish(OpenSubview<B>(Inside(Open<A>())));
  EXPECT_EQ(GetTopView(), page);
  // Destroyed directly instead of being closed; the manager must notice and return the top to the
  // host.
  Destroy(page->ViewObject());
  Step(2);
  EXPECT_TRUE(IsTopView<A>());
}

TEST_F(UIManagerTest, EveryMaskSwallowsTapsAndTheInteractableOnesClose) {
  Define<A>("mask: Transparency");
  Define<B>("mask: CustomInteractable");
  const Handle<UIView> b = Open<B>(), a = Open<A>();
  // The corner lies outside the 200 wide nodes, so the tap lands on a mask. A's mask swallows it
  // without closing; once A is gone, the same tap closes B.
  player.TapAt({5, 5});
  EXPECT_TRUE(a->IsOpen() && b->IsOpen());
  a->Close();
  player.TapAt({5, 5});
  EXPECT_FALSE(IsViewOpen<B>());
}

TEST_F(UIManagerTest, AToastRisesInRealTimeLetsTapsThroughAndIsReused) {
  // Placed where the toast comes to rest, at a height of 90, so the tap further down has to pass
  // through the toast.
  const Handle<SceneObject> button = Build("{use: button, pos: [0, 90]}");
  Time::SetScale(0);
  ShowToast("一");
  StepSeconds(1);
  const Handle<SceneObject> toasts = UIManager::Instance()->SafeAreaRT()->Find("UIToast");
  const Handle<SceneObject> toast = toasts->Child(0);
  EXPECT_NEAR(toast->Transform().LocalPosition().y, 90, 0.1);
  EXPECT_TRUE(player.Shows("一"));
  EXPECT_TRUE(player.Tap(button));

  ShowToast("二");
  EXPECT_GT(toasts->Child(1)->GetComponent<Canvas>()->SortingOrder(), toast->GetComponent<Canvas>()->SortingOrder());
  // By now 3.2 seconds have passed since the first toast and 2.2 since the second. Both are gone
  // from view but kept as children, and the third toast takes over the first object.
  StepSeconds(2.2);
  EXPECT_FALSE(player.Shows("一") || player.Shows("二"));
  ShowToast("三");
  EXPECT_EQ(toasts->ChildCount(), 2);
  EXPECT_EQ(toast->GetComponentInChildren<Text>()->GetText(), "三");
}

}  // namespace
}  // namespace Tavix
