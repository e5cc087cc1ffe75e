#include "MessagePump.h"
#include "PlatformHooks.h"
#include "Popups.h"
#include "ScopedPlatformHooks.h"
#include "UIWindowApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The window the popups are owned by; it keeps the input that reaches it.
class OwnerWindow : public UIWnd
{
public:
    std::vector<UINT> received;

    LRESULT WindowProc(WindowMessage* msg) override
    {
        if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN || msg->message == WM_LBUTTONDOWN)
            received.push_back(msg->message);
        return UIWnd::WindowProc(msg);
    }
};

// What a popup saw of the toolkit's state while its loop ran.
struct PopupLife
{
    bool created = false;
    bool deleted = false;
    int popupOpen = 0;
    bool tokenHeld = false;
    int captionKeptActive = 0;
};

class ProbePopup : public UIWnd
{
public:
    explicit ProbePopup(PopupLife& life, std::function<void()> onCreated = nullptr)
        : life_(life), onCreated_(std::move(onCreated))
    {
    }
    ~ProbePopup() override { life_.deleted = true; }

    LRESULT OnCreated(WindowMessage*) override
    {
        life_.created = true;
        life_.popupOpen = popupOpen;
        life_.tokenHeld = IsPopupActive();
        life_.captionKeptActive = GetAppWindow() ? GetAppWindow()->keepCaptionActive : -1;
        if (onCreated_)
            onCreated_();
        return 0;
    }

private:
    PopupLife& life_;
    std::function<void()> onCreated_;
};

// Popup windows are top-level windows, which Wine makes slowly: the tests of
// the loop run it without one, as a drop-down does.
class PopupsTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        owner = new OwnerWindow;
        ASSERT_EQ(1, owner->Create(nullptr, nullptr, WS_POPUP | WS_VISIBLE));
        owner->Move(50, 50, 300, 200, 1);
    }
    static void TearDownTestSuite()
    {
        owner->Destroy();
        PumpPendingMessages();
        delete owner;
    }
    void SetUp() override
    {
        PumpPendingMessages();
        owner->received.clear();
    }
    void TearDown() override
    {
        PumpPendingMessages();
        EXPECT_FALSE(IsPopupActive());
        EXPECT_EQ(0, popupOpen);
    }

    static bool Run(ProbePopup* popup) { return RunPopupWindow(owner, popup, &popupRect); }
    static void RunLoop()
    {
        ASSERT_TRUE(TryBeginPopup());
        RunPopupLoop(popupRect);
        EndPopup();
    }
    // A message to the owner at a point of its client area.
    static void PostToOwner(UINT message, WPARAM wParam, POINT at = POINT{0, 0})
    {
        PostMessageA(owner->hwnd, message, wParam, MAKELPARAM(at.x, at.y));
    }

    static OwnerWindow* owner;
    static const RECT popupRect;  // on the screen; the owner's client (100, 70) lies inside
    UIWindowApp app{"PopupsTest"};
    ScopedPlatformHooks hooks;
};

OwnerWindow* PopupsTest::owner = nullptr;
const RECT PopupsTest::popupRect{100, 100, 200, 150};

TEST_F(PopupsTest, ThePopupRunsInItsOwnLoopAndIsDeletedAtItsEnd)
{
    PopupLife life, second;
    bool secondRan = true;
    auto* refused = new ProbePopup(second);
    EXPECT_TRUE(Run(new ProbePopup(life, [&] {
        secondRan = Run(refused);
        PostToOwner(WM_KEYDOWN, VK_ESCAPE);
    })));
    EXPECT_TRUE(life.created);
    EXPECT_EQ(1, life.popupOpen);
    EXPECT_TRUE(life.tokenHeld);
    EXPECT_EQ(1, life.captionKeptActive);
    EXPECT_TRUE(life.deleted);
    EXPECT_EQ(0, app.keepCaptionActive);
    // The key that ended it still reached its window.
    EXPECT_EQ(std::vector<UINT>{WM_KEYDOWN}, owner->received);
    // A second popup window was refused meanwhile and stays the caller's.
    EXPECT_FALSE(secondRan);
    EXPECT_FALSE(second.created);
    EXPECT_FALSE(second.deleted);
    delete refused;
}

TEST_F(PopupsTest, WithTheTokenTakenThePopupClosesAtOnce)
{
    ASSERT_TRUE(TryBeginPopup());
    EXPECT_FALSE(TryBeginPopup());
    PopupLife life;
    EXPECT_TRUE(Run(new ProbePopup(life)));
    EXPECT_TRUE(life.deleted);
    EXPECT_FALSE(life.created);  // its loop never ran
}

TEST_F(PopupsTest, EscAltAndAClickOutsideEndTheLoopOtherInputDoesNot)
{
    struct Case { UINT message; WPARAM wParam; POINT at; bool ends; };
    const Case cases[] = {
        {WM_KEYDOWN, VK_ESCAPE, {0, 0}, true},
        {WM_SYSKEYDOWN, VK_MENU, {0, 0}, true},
        {WM_LBUTTONDOWN, MK_LBUTTON, {0, 0}, true},      // outside the popup
        {WM_LBUTTONDOWN, MK_LBUTTON, {-10, -10}, true},  // outside, left of and above the owner
        {WM_LBUTTONDOWN, MK_LBUTTON, {100, 70}, false},  // inside it
        {WM_KEYDOWN, 'A', {0, 0}, false},
    };
    for (const Case& c : cases) {
        owner->received.clear();
        PostToOwner(c.message, c.wParam, c.at);
        PostToOwner(WM_KEYDOWN, VK_ESCAPE);
        RunLoop();
        // Ended by the first message, the loop left the Esc in the queue;
        // the ending message itself was still dispatched.
        const size_t expected = c.ends ? 1 : 2;
        EXPECT_EQ(expected, owner->received.size()) << c.message << " at " << c.at.x << ", " << c.at.y;
        PumpPendingMessages();
    }
}

TEST_F(PopupsTest, AQuitEndsTheLoopAndIsPostedAgainForTheLoopOutside)
{
    PostQuitMessage(7);
    RunLoop();
    MSG quit;
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, quit.wParam);
}

int waits = 0;

// Ends a loop that never waits, so that such a fault fails the test instead of hanging it.
void CALLBACK EndSpinningLoop(HWND, UINT, UINT_PTR, DWORD)
{
    EndPopup();
}

TEST_F(PopupsTest, AnIdleLoopWaitsForTheNextMessage)
{
    // Stands in for the wait of an idle loop: the first wait presses Esc.
    waits = 0;
    PlatformHooks::waitMessage = [] {
        if (waits++ == 0)
            PostMessageA(owner->hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
        return TRUE;
    };
    const UINT_PTR fallback = SetTimer(owner->hwnd, 1, 3000, EndSpinningLoop);
    RunLoop();
    KillTimer(owner->hwnd, fallback);
    EXPECT_GE(waits, 1);
    EXPECT_EQ(std::vector<UINT>{WM_KEYDOWN}, owner->received);
}

} // namespace
