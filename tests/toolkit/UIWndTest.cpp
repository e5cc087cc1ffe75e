/*
 * Drives real windows through creation, messages, moving, hiding and destruction, and checks that
 * object and native handle stay bound to each other only as long as both exist. A probe window
 * overrides the hooks to refuse or steer creation, counts handler calls and logs the messages that
 * fall through to the default procedure. Tests often clear that log after setup, so that it holds
 * only what the step under test caused. Messages that are posted arrive once the test pumps the
 * queue, while sent ones are handled before the call returns.
 */
#include "MessagePump.h"
#include "ThemeResources.h"
#include "UIWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records what reaches the handlers that the tests look at.
class ProbeWindow : public UIWnd
{
public:
    // Either flag makes its hook return 0, which stops Create at that stage: before the class is
    // registered or before the window is made.
    int refuseRegistration = 0;
    int refuseCreation = 0;
    // Null leaves the class name that the caller put into the structure.
    const char* fixedClassName = nullptr;
    int createdCalls = 0;
    int timerCalls = 0;
    // Messages in order of arrival, including those from creation until a test clears the list.
    std::vector<UINT> defaultMessages;

    int PreRegisterClass(WNDCLASSA* windowClass) override
    {
        if (fixedClassName)
            windowClass->lpszClassName = fixedClassName;
        return !refuseRegistration;
    }
    // The last two numbers of the placement are read as width and height, not as right and bottom
    // edges: {10, 20, 120, 80} gives a window 120 wide and 80 high.
    int PreCreateWindow(const char*, int* style, RECT* placement) override
    {
        *style = WS_POPUP;
        *placement = RECT{10, 20, 120, 80};
        return !refuseCreation;
    }
    LRESULT OnCreated(WindowMessage*) override
    {
        ++createdCalls;
        return 0;
    }
    LRESULT OnTimer(WindowMessage*) override
    {
        ++timerCalls;
        return 0;
    }
    LRESULT DefaultProc(WindowMessage* msg) override
    {
        // Recorded first and then passed on, so the window still behaves as it would without the
        // probe.
        defaultMessages.push_back(msg->message);
        return UIWnd::DefaultProc(msg);
    }
};

// Destroys the window before the object goes, as owners do.
struct WindowDeleter
{
    // While Destroy runs the object is still complete, so messages sent during destruction reach
    // the overrides of the derived class. Objects that never got a window, or lost it already,
    // come through here too.
    void operator()(UIWnd* window) const
    {
        window->Destroy();
        delete window;
    }
};
using WindowPtr = std::unique_ptr<ProbeWindow, WindowDeleter>;

WindowPtr MakeProbe() { return WindowPtr(new ProbeWindow); }

// x, y, width, height
std::vector<LONG> OuterPlacement(LONG x, LONG y, LONG width, LONG height) { return {x, y, width, height}; }
std::vector<LONG> OuterPlacement(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

std::string ClassNameOf(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

TEST(UIWnd, WindowsWithTheDefaultClassGetClassesOfTheirOwn)
{
    WindowPtr first = MakeProbe(), second = MakeProbe();
    ASSERT_EQ(1, first->Create(nullptr, "one", -1));
    ASSERT_EQ(1, second->Create(nullptr, "two", -1));
    // A result of 0 from rfind with start position 0 means that the name begins with the prefix.
    EXPECT_EQ(0u, ClassNameOf(first->hwnd).rfind("UIWnd_", 0));
    EXPECT_EQ(0u, ClassNameOf(second->hwnd).rfind("UIWnd_", 0));
    EXPECT_NE(ClassNameOf(first->hwnd), ClassNameOf(second->hwnd));
    EXPECT_EQ(first.get(), UIWnd::FromHandle(first->hwnd));
    EXPECT_STREQ("one", first->title);
}

TEST(UIWnd, AFixedClassNameIsRegisteredOnce)
{
    WindowPtr first = MakeProbe(), second = MakeProbe();
    first->fixedClassName = second->fixedClassName = "UIWindowProbe";
    ASSERT_EQ(1, first->Create(nullptr, nullptr, -1));
    ASSERT_EQ(1, second->Create(nullptr, nullptr, -1));
    EXPECT_EQ("UIWindowProbe", ClassNameOf(second->hwnd));
    // One atom stands for one registered class, so equal atoms show that the second window reused
    // the registration and did not fail on the duplicate name.
    EXPECT_EQ(GetClassLongPtrA(first->hwnd, GCW_ATOM), GetClassLongPtrA(second->hwnd, GCW_ATOM));
}

TEST(UIWnd, ARefusedHookCreatesNothingAndBindsNothingLater)
{
    struct Case { int refuseRegistration, refuseCreation; };
    // One case stops at the registration hook, the other at the creation hook; both have to clean
    // up alike.
    for (const Case c : {Case{1, 0}, Case{0, 1}}) {
        WindowPtr refused = MakeProbe();
        refused->refuseRegistration = c.refuseRegistration;
        refused->refuseCreation = c.refuseCreation;
        EXPECT_EQ(0, refused->Create(nullptr, nullptr, -1));
        // This global holds the object that waits for its handle. If a refusal left it set, the
        // next window's first message could be bound to the wrong object.
        EXPECT_EQ(nullptr, windowBeingCreated);
        EXPECT_EQ(nullptr, refused->hwnd);

        // The next window binds to its own object, never to the refused one.
        WindowPtr next = MakeProbe();
        ASSERT_EQ(1, next->Create(nullptr, nullptr, -1));
        EXPECT_EQ(next.get(), UIWnd::FromHandle(next->hwnd));
        EXPECT_EQ(nullptr, refused->hwnd);
    }
}

TEST(UIWnd, StyleMinusOneTakesThePlacementAndAnExplicitStyleHasZeroSize)
{
    WindowPtr placed = MakeProbe(), unplaced = MakeProbe();
    ASSERT_EQ(1, placed->Create(nullptr, nullptr, -1));
    // With an explicit style the hook's rectangle has no effect, so this window starts without a
    // size.
    ASSERT_EQ(1, unplaced->Create(nullptr, nullptr, WS_POPUP));
    RECT rect;
    placed->GetWindowRect(&rect);
    EXPECT_EQ(OuterPlacement(10, 20, 120, 80), OuterPlacement(rect));
    unplaced->GetWindowRect(&rect);
    EXPECT_EQ(0, rect.right - rect.left);
    EXPECT_EQ(0, rect.bottom - rect.top);
}

TEST(UIWnd, TheCreatedMessageArrivesThroughTheLoopAndSetsTheThemeCursor)
{
    WindowPtr window = MakeProbe();
    ASSERT_EQ(1, window->Create(nullptr, nullptr, -1));
    // Create has returned, but the handler runs only when the posted message is taken from the
    // queue; until then the cursor is unset too.
    EXPECT_EQ(0, window->createdCalls);
    EXPECT_EQ(nullptr, window->cursor);
    PumpPendingMessages();
    EXPECT_EQ(1, window->createdCalls);
    EXPECT_EQ(theme.arrowCursor, window->cursor);
    EXPECT_NE(nullptr, window->cursor);
}

TEST(UIWnd, TimersReachOnlyTheWindowsOwnHandler)
{
    WindowPtr window = MakeProbe(), other = MakeProbe();
    ASSERT_EQ(1, window->Create(nullptr, nullptr, -1));
    ASSERT_EQ(1, other->Create(nullptr, nullptr, -1));
    // Calling the procedure directly allows a mismatch that the system would not deliver: a
    // message carrying one window's handle given to another window's object.
    WindowMessage foreign{other->hwnd, WM_TIMER, 100, 0};
    EXPECT_EQ(0, window->WindowProc(&foreign));
    EXPECT_EQ(0, window->timerCalls);
    WindowMessage own{window->hwnd, WM_TIMER, 100, 0};
    window->WindowProc(&own);
    EXPECT_EQ(1, window->timerCalls);
}

TEST(UIWnd, OwnerDrawMessagesOfAPlainWindowGoToTheDefault)
{
    WindowPtr window = MakeProbe();
    ASSERT_EQ(1, window->Create(nullptr, nullptr, -1));
    MEASUREITEMSTRUCT measure{};
    DRAWITEMSTRUCT draw{};
    // Creation itself sends messages to the default procedure, and these would spoil the exact
    // comparison below.
    window->defaultMessages.clear();
    window->SendMsg(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    window->SendMsg(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    EXPECT_EQ((std::vector<UINT>{WM_MEASUREITEM, WM_DRAWITEM}), window->defaultMessages);
}

TEST(UIWnd, ADestroyedWindowLetsGoOfItsObject)
{
    WindowPtr window = MakeProbe();
    ASSERT_EQ(1, window->Create(nullptr, nullptr, -1));
    // Destroy sets the member to null, so the handle is copied to be checked afterwards.
    const HWND handle = window->hwnd;
    EXPECT_TRUE(window->Destroy());
    EXPECT_EQ(nullptr, window->hwnd);
    EXPECT_FALSE(IsWindow(handle));
    // Every wrapper on a dead handle answers 0.
    EXPECT_EQ(0, window->Destroy());
    EXPECT_EQ(0, window->Hide());
    EXPECT_EQ(0, window->Show());
    EXPECT_EQ(0, window->Update());
    EXPECT_EQ(0, window->Invalidate(nullptr, 0));
}

TEST(UIWnd, AWindowWhoseObjectWasDeletedFallsBackToTheDefault)
{
    auto* object = new ProbeWindow;
    ASSERT_EQ(1, object->Create(nullptr, "orphan", -1));
    const HWND handle = object->hwnd;
    // Deleted without Destroy on purpose: the native window outlives its object and must no longer
    // lead to it.
    delete object;
    EXPECT_EQ(nullptr, UIWnd::FromHandle(handle));
    char text[32] = {};
    // The system's default procedure answers this from the title it stored, so the text comes back
    // without the object.
    SendMessageA(handle, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ("orphan", text);
    PumpPendingMessages();  // the Created message must not reach the deleted object
    EXPECT_TRUE(DestroyWindow(handle));
}

TEST(UIWnd, MoveWithoutASizeKeepsTheOuterSizeOfAFramedWindow)
{
    WindowPtr window = MakeProbe();
    ASSERT_EQ(1, window->Create(nullptr, nullptr, WS_OVERLAPPEDWINDOW));
    // Created with an explicit style, the window has no size yet; this call gives it the 300 x 200
    // that the next one has to keep.
    window->Move(50, 60, 300, 200, 1);
    window->Move(70, 80, -1, -1, -1);
    RECT rect;
    window->GetWindowRect(&rect);
    EXPECT_EQ(OuterPlacement(70, 80, 300, 200), OuterPlacement(rect));
}

TEST(UIWnd, HidingAChildTellsItGivesItsFocusToTheParentAndLeavesTheEraseToThePaint)
{
    WindowPtr parent = MakeProbe();
    ASSERT_EQ(1, parent->Create(nullptr, nullptr, WS_POPUP | WS_VISIBLE));
    parent->Move(0, 0, 200, 150, 1);
    WindowPtr child = MakeProbe();
    ASSERT_EQ(1, child->Create(parent.get(), nullptr, WS_CHILD | WS_VISIBLE));
    child->Move(10, 10, 50, 40, 1);
    // The child must own the focus before it is hidden, or there would be nothing to hand to the
    // parent.
    SetActiveWindow(parent->hwnd);
    SetFocus(child->hwnd);
    ASSERT_EQ(child->hwnd, GetFocus());
    // Painting everything now empties the parent's update region, so what is found there later
    // comes from hiding the child alone.
    RedrawWindow(parent->hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    child->defaultMessages.clear();

    EXPECT_NE(0, child->Hide()) << "it was visible";
    EXPECT_FALSE(IsWindowVisible(child->hwnd));
    EXPECT_EQ(parent->hwnd, GetFocus());
    EXPECT_EQ(1, std::count(child->defaultMessages.begin(), child->defaultMessages.end(), WM_SHOWWINDOW));
    RECT uncovered{};
    // FALSE asks for the region without triggering an erase. The popup has no frame and the
    // rectangle is in client coordinates, so it equals the child's placement.
    EXPECT_TRUE(GetUpdateRect(parent->hwnd, &uncovered, FALSE));
    EXPECT_EQ(OuterPlacement(10, 10, 50, 40), OuterPlacement(uncovered));
    EXPECT_EQ(0, child->Hide()) << "already hidden";

    // A hidden top-level window goes through the system's own hiding.
    EXPECT_NE(0, parent->Hide());
    EXPECT_FALSE(IsWindowVisible(parent->hwnd));
}

TEST(UIWnd, MovingAWindowToWhereItIsAsksTheSystemNothing)
{
    WindowPtr parent = MakeProbe();
    ASSERT_EQ(1, parent->Create(nullptr, nullptr, WS_POPUP));
    parent->Move(0, 0, 200, 150, 1);
    WindowPtr child = MakeProbe();
    ASSERT_EQ(1, child->Create(parent.get(), nullptr, WS_CHILD | WS_VISIBLE));
    child->Move(10, 20, 50, 40, 1);
    // The move just made logged a position message of its own.
    child->defaultMessages.clear();
    EXPECT_TRUE(child->Move(10, 20, 50, 40, 1));
    EXPECT_EQ(0, std::count(child->defaultMessages.begin(), child->defaultMessages.end(), WM_WINDOWPOSCHANGING));
    // A shift of a single pixel is enough to go through the system again, which shows that the
    // zero above was not a deaf log.
    EXPECT_TRUE(child->Move(11, 20, 50, 40, 1));
    EXPECT_EQ(1, std::count(child->defaultMessages.begin(), child->defaultMessages.end(), WM_WINDOWPOSCHANGING));
}

} // namespace
