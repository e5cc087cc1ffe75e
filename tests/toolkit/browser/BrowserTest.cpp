/*
 * Checks browser hosting at three levels: decoding raw control events into a record, laying out
 * the status bar as pure arithmetic, and running a real window over a fake control. The window
 * tests share one host window for the suite, while the browser is made afresh by Open, which
 * installs the fake first and then creates the window. Events enter through the fake's Fire and
 * are observed as the browser's status record, as notifications posted to the host, or as pixels
 * on the screen. Calls made on the control are read back from the static list in FakeBrowser,
 * which stays readable after the control is gone. TearDown closes the browser before it checks
 * that no fake object is still alive.
 */
#include "BrowserEventDecoding.h"
#include "BrowserHost.h"
#include "BrowserStatusLayout.h"
#include "ControlHost.h"
#include "FakeBrowser.h"
#include "MessagePump.h"
#include "ScopedPlatformHooks.h"
#include "ThemeResources.h"
#include "UIIExplorer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Failure = FakeBrowser::Failure;
using Notification = ControlHost::Notification;

constexpr int BrowserId = 2010;
constexpr int Width = 400;
constexpr int Height = 240;
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);

// A BeforeNavigate2 event's seven arguments, last first: Cancel, Headers,
// PostData, TargetFrameName, Flags, URL, the browser.
std::vector<VARIANT> BeforeNavigateArguments(UrlArgument& url, VARIANT_BOOL& cancel)
{
    // The slots not filled below stay VT_EMPTY, because the vector zeroes its elements. The array
    // only points at url and cancel, so both must outlive it and its copies.
    std::vector<VARIANT> arguments(7);
    arguments[0].vt = VT_BYREF | VT_BOOL;
    arguments[0].pboolVal = &cancel;
    arguments[5] = url.ByRef();
    return arguments;
}

Notification Posted(int code, int value)
{
    // The code travels in the low word and the value in the high word, so value 1 arrives as
    // 0x10000 plus the code.
    return {BrowserId, 0, MAKELPARAM(code, value)};
}

struct ShownBox
{
    std::string text;
    std::string caption;
    UINT type;
};
// At namespace scope because the message box hook is a plain function that cannot carry a fixture
// pointer. It outlives a test, so SetUp empties it.
std::vector<ShownBox> shownBoxes;

int RecordBox(HWND, const char* text, const char* caption, UINT type)
{
    shownBoxes.push_back({text, caption, type});
    return IDOK;
}

// A browser window over a fake control in a shown host window; the boxes
// it shows are kept instead of waiting for a person.
class BrowserTest : public testing::Test
{
protected:
    // The host is 40 pixels larger than the browser both ways, which leaves a margin of 20 around
    // a child placed at (20, 20).
    static void SetUpTestSuite() { host = new ControlHost(30, 30, Width + 40, Height + 40); }
    static void TearDownTestSuite() { delete host; }

    void SetUp() override
    {
        shownBoxes.clear();
        PlatformHooks::messageBox = RecordBox;
    }

    void TearDown() override
    {
        // Closing comes first, since the browser holds references to the fake; counting living
        // objects before that would report them as leaks. Tests that already closed the browser
        // pass through here harmlessly because Close accepts a null pointer.
        Close();
        BrowserHost::RestoreDefaultControl();
        EXPECT_EQ(0, FakeBrowser::alive);
    }

    // Creating the window is expected to succeed whichever step of the control fails; a failure
    // shows only in IsReady and the message box.
    void Open(Failure failure = Failure::None)
    {
        // Must precede CreateChild, because the control is obtained while the window is being
        // created.
        FakeBrowser::Install(failure);
        browser = std::make_unique<UIIExplorer>(BrowserId);
        ASSERT_EQ(1, CreateChild(*browser, *host, {20, 20, 20 + Width, 20 + Height}));
        // Whatever was posted during creation is delivered first and then dropped, so a test sees
        // only the notifications it causes itself.
        PumpPendingMessages();
        host->notifications.clear();
    }

    void Close()
    {
        // The window is destroyed while its object still exists; the check on hwnd covers an
        // object whose window is already gone.
        if (browser && browser->hwnd)
            browser->Destroy();
        browser.reset();
    }

    FakeBrowser& Fake()
    {
        EXPECT_NE(nullptr, FakeBrowser::current);
        return *FakeBrowser::current;
    }

    std::vector<Notification> Notifications()
    {
        // Notifications are posted, not sent, so they reach the host only once the queue is
        // pumped. Emptying the list on return makes a call report just what arrived since the
        // previous one.
        PumpPendingMessages();
        return std::exchange(host->notifications, {});
    }

    static ControlHost* host;
    ScopedPlatformHooks hooks;
    std::unique_ptr<UIIExplorer> browser;
};

ControlHost* BrowserTest::host = nullptr;

// One decoding case. The arguments stand last first, as in DISPPARAMS, and command 0 means that
// there is nothing to pass on.
struct EventCase
{
    const char* name;
    DISPID id;
    std::vector<VARIANT> arguments;
    HRESULT result;
    int command;
    LPARAM state;
};

TEST(BrowserEventDecodingTest, EventsAreCheckedByCountAndType)
{
    UrlArgument url(L"http://example.test/page");
    UrlArgument outer(L"");
    // The old value is cleared before the assignment because copying a VARIANT as a plain struct
    // frees nothing. Afterwards outer.ByRef() leads to the address through two references.
    VariantClear(&outer.value);
    outer.value = url.ByRef();
    VARIANT_BOOL cancel = VARIANT_FALSE;
    std::vector<VARIANT> navigate = BeforeNavigateArguments(url, cancel);
    // Drops only the last slot, the browser; the address and the cancel flag stay where they were,
    // so the count alone is wrong.
    std::vector<VARIANT> navigateSix(navigate.begin(), navigate.begin() + 6);
    std::vector<VARIANT> cancelByValue = navigate;
    cancelByValue[0] = BoolArgument(false);
    std::vector<VARIANT> noAddress = navigate;
    noAddress[5] = VARIANT{};
    const VARIANT empty{};

    // Three outcomes are told apart. A wrong count or type gives E_NOTIMPL, a well-formed event of
    // no interest gives S_OK with command 0, and the others give S_OK with a command. For
    // CommandStateChange the second element is the command number, 1 for forward and 2 for back,
    // and the first is whether it is enabled.
    const EventCase cases[] = {
        {"no arguments", WebBrowserDispatchId::BeforeNavigate2, {}, E_NOTIMPL, 0, 0},
        {"navigation begins", WebBrowserDispatchId::BeforeNavigate2, navigate, S_OK, BrowserEvent::BeforeNavigate, 0},
        {"navigation with six arguments", WebBrowserDispatchId::BeforeNavigate2, navigateSix, E_NOTIMPL, 0, 0},
        {"cancel passed by value", WebBrowserDispatchId::BeforeNavigate2, cancelByValue, E_NOTIMPL, 0, 0},
        {"navigation without an address", WebBrowserDispatchId::BeforeNavigate2, noAddress, S_OK, 0, 0},
        {"document complete", WebBrowserDispatchId::DocumentComplete, {url.ByRef(), empty}, S_OK,
         BrowserEvent::DocumentComplete, 0},
        {"document complete through two references", WebBrowserDispatchId::DocumentComplete,
         {outer.ByRef(), empty}, S_OK, BrowserEvent::DocumentComplete, 0},
        {"document complete with a number", WebBrowserDispatchId::DocumentComplete, {IntArgument(1), empty},
         E_NOTIMPL, 0, 0},
        {"document complete with one argument", WebBrowserDispatchId::DocumentComplete, {url.ByRef()}, E_NOTIMPL, 0,
         0},
        {"progress", WebBrowserDispatchId::ProgressChange, {IntArgument(100), IntArgument(30)}, S_OK,
         BrowserEvent::ProgressChange, 0},
        {"progress as flags", WebBrowserDispatchId::ProgressChange, {BoolArgument(true), IntArgument(30)}, E_NOTIMPL,
         0, 0},
        {"forward enabled", WebBrowserDispatchId::CommandStateChange, {BoolArgument(true), IntArgument(1)}, S_OK,
         BrowserEvent::ForwardState, 1},
        {"back disabled", WebBrowserDispatchId::CommandStateChange, {BoolArgument(false), IntArgument(2)}, S_OK,
         BrowserEvent::BackState, 0},
        {"another command's state", WebBrowserDispatchId::CommandStateChange, {BoolArgument(true), IntArgument(-1)},
         S_OK, 0, 0},
        {"state with swapped arguments", WebBrowserDispatchId::CommandStateChange,
         {IntArgument(2), BoolArgument(true)}, E_NOTIMPL, 0, 0},
        {"an event the host does not handle", 102, {IntArgument(0)}, E_NOTIMPL, 0, 0},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied because the case is const while DISPPARAMS takes a pointer to mutable arguments.
        // The copies still point at the same url and cancel variables.
        std::vector<VARIANT> arguments = c.arguments;
        DISPPARAMS parameters{arguments.empty() ? nullptr : arguments.data(), nullptr,
                              static_cast<UINT>(arguments.size()), 0};
        const BrowserEventDecoding decoding = DecodeBrowserEvent(c.id, &parameters);
        EXPECT_EQ(c.result, decoding.result);
        EXPECT_EQ(c.command, decoding.command);
        EXPECT_EQ(c.state, decoding.state);
        if (c.command == BrowserEvent::BeforeNavigate || c.command == BrowserEvent::DocumentComplete) {
            EXPECT_STREQ("http://example.test/page", decoding.record.url);
        }
    }
    // The decoder had a writable pointer to this flag in the navigation cases; it must leave it
    // alone, since setting it would cancel the navigation.
    EXPECT_EQ(VARIANT_FALSE, cancel);
    EXPECT_EQ(E_NOTIMPL, DecodeBrowserEvent(WebBrowserDispatchId::ProgressChange, nullptr).result);

    // Last first again: the maximum, 100, precedes the progress, 30. Swapping the two while
    // decoding would show here, although the table above would still pass.
    std::vector<VARIANT> progress = {IntArgument(100), IntArgument(30)};
    DISPPARAMS parameters{progress.data(), nullptr, 2, 0};
    const BrowserEventDecoding decoding = DecodeBrowserEvent(WebBrowserDispatchId::ProgressChange, &parameters);
    EXPECT_EQ(30, decoding.record.progress);
    EXPECT_EQ(100, decoding.record.progressMax);
}

TEST(BrowserEventDecodingTest, ALongAddressIsCutToTheField)
{
    BrowserEventRecord record{};
    // The address is 20 + 6000 = 6020 characters, longer than the field. The length found must be
    // the field's size less one, which proves that the terminating zero still fits inside it.
    const std::wstring address = L"http://example.test/" + std::wstring(6000, L'a');
    SetRecordUrl(record, address.c_str(), static_cast<int>(address.size()));
    EXPECT_EQ(sizeof(record.url) - 1, strlen(record.url));
    EXPECT_EQ(0, strncmp(record.url, "http://example.test/aaa", 23));
}

TEST(BrowserStatusLayoutTest, BarWidthTable)
{
    // The full width is 200, so 50 of 100 gives 200 x 50 / 100 = 100. Results are held between 2
    // and 200: a negative progress or a maximum of zero gives 2, and 150 of 100 gives 200. The
    // cases in the billions would overflow if the product were formed in 32 bits.
    struct Case
    {
        int progress;
        int progressMax;
        int width;
    } cases[] = {
        {0, 100, 2}, {50, 100, 100}, {100, 100, 200}, {150, 100, 200}, {0, 0, 2},
        {-1, 100, 2}, {2000000000, 2000000000, 200}, {1000000000, 2000000000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progress << " of " << c.progressMax);
        EXPECT_EQ(c.width, BrowserProgressBarWidth(BrowserProgressWidth, c.progress, c.progressMax));
    }
}

TEST(BrowserStatusLayoutTest, TheProgressAreaShowsWhileNavigatingOrWhileProgressIsKnown)
{
    const RECT client{0, 0, 600, 17};
    BrowserEventRecord status{};
    BrowserStatusLayout idle = LayoutBrowserStatus(client, status);
    EXPECT_FALSE(idle.showsProgressArea);
    EXPECT_EQ(590, idle.text.right);
    EXPECT_EQ(5, idle.text.left);

    // Navigating without a known maximum shows the area but no bar. The area ends 5 before the
    // right edge and is 200 wide, 395 to 595, and the text gives way to 390, another 5 before it.
    status.navigating = 1;
    BrowserStatusLayout starting = LayoutBrowserStatus(client, status);
    EXPECT_TRUE(starting.showsProgressArea);
    EXPECT_FALSE(starting.showsBar);
    EXPECT_EQ(390, starting.text.right);
    EXPECT_EQ(395, starting.progressArea.left);
    EXPECT_EQ(595, starting.progressArea.right);
    EXPECT_EQ(4, starting.progressArea.top);
    EXPECT_EQ(14, starting.progressArea.bottom);

    // Now the known maximum alone keeps the area visible. 25 of 100 gives a width of 50, and the
    // bar lies one pixel inside the area: 396 to 395 + 50 - 1 = 444 across, 5 to 13 down.
    status.navigating = 0;
    status.progress = 25;
    status.progressMax = 100;
    BrowserStatusLayout loading = LayoutBrowserStatus(client, status);
    EXPECT_TRUE(loading.showsBar);
    const RECT bar{396, 5, 395 + 50 - 1, 13};
    EXPECT_TRUE(EqualRect(&bar, &loading.bar));
}

TEST_F(BrowserTest, TheControlIsActivatedOverTheWindowAndTakenDownInOrder)
{
    Open();
    ASSERT_EQ(1, browser->IsReady());
    EXPECT_TRUE(shownBoxes.empty());
    // Only the first four calls are compared, so setup may go on to make others. The ready check
    // above has to stop the test first, as this copy needs at least four entries.
    const std::vector<std::string> created(FakeBrowser::calls.begin(), FakeBrowser::calls.begin() + 4);
    EXPECT_EQ((std::vector<std::string>{"SetClientSite", "SetObjectRects", "DoVerb -5", "Advise"}), created);
    // The control's own border lies outside the window; the status bar keeps the bottom.
    const RECT expected{-2, -2, Width + 2, Height - theme.browserStatusHeight};
    EXPECT_TRUE(EqualRect(&expected, &Fake().lastRect));

    EXPECT_EQ(1, browser->Navigate("Z:\\pages\\index.htm"));
    EXPECT_EQ("Navigate Z:\\pages\\index.htm", FakeBrowser::calls.back());

    // Cleared so that the comparison below covers the complete teardown. The event connection is
    // cut first and the client site is cleared last, after the control has been deactivated and
    // closed.
    FakeBrowser::calls.clear();
    Close();
    EXPECT_EQ((std::vector<std::string>{"Unadvise 42", "InPlaceDeactivate", "Close", "SetClientSite null"}),
              FakeBrowser::calls);
    EXPECT_EQ(0, FakeBrowser::alive);
}

// The cases follow the order of the setup steps. Only the last one fails after Advise has
// succeeded, so it alone must be undone with Unadvise; undoing a connection that was never made is
// as much an error as leaving one open.
TEST_F(BrowserTest, AFailingStepIsReportedOnceAndWhatWasObtainedIsReleased)
{
    struct Case
    {
        Failure failure;
        bool advised;
        // Whenever the control was reached, its client site is cleared.
        bool siteCleared;
    } cases[] = {
        {Failure::Creation, false, false},
        {Failure::NoOleObject, false, false},
        {Failure::SetClientSite, false, true},
        {Failure::SetObjectRects, false, true},
        {Failure::DoVerb, false, true},
        {Failure::NoConnectionPointContainer, false, true},
        {Failure::FindConnectionPoint, false, true},
        {Failure::Advise, false, true},
        {Failure::NoWebBrowser, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "failing step " << static_cast<int>(c.failure));
        // Nine windows are opened within one test, so the boxes have to be cleared here for each;
        // SetUp runs only once.
        shownBoxes.clear();
        Open(c.failure);
        EXPECT_EQ(0, browser->IsReady());
        ASSERT_EQ(1u, shownBoxes.size());
        EXPECT_EQ("IE ERROR!", shownBoxes[0].text);
        EXPECT_EQ("Error", shownBoxes[0].caption);
        EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), shownBoxes[0].type & MB_ICONMASK);
        // A browser that is not ready answers 0 to these commands. A ready one answers 1 even when
        // a direction is disabled and nothing is done.
        EXPECT_EQ(0, browser->Navigate("Z:\\index.htm"));
        EXPECT_EQ(0, browser->GoBack());
        EXPECT_EQ(0, browser->Stop());
        EXPECT_EQ(0, browser->Reload());
        EXPECT_EQ(0, browser->FocusBrowser());

        FakeBrowser::calls.clear();
        Close();
        EXPECT_EQ(0, FakeBrowser::alive);
        const auto called = [](const std::string& call) {
            return std::find(FakeBrowser::calls.begin(), FakeBrowser::calls.end(), call) != FakeBrowser::calls.end();
        };
        EXPECT_EQ(c.advised, called("Unadvise 42"));
        EXPECT_EQ(c.siteCleared, called("SetClientSite null"));
        // Still the one box from opening: neither the refused commands nor the teardown may add a
        // second.
        EXPECT_EQ(1u, shownBoxes.size());
    }
}

TEST_F(BrowserTest, WithoutTheControlTheWindowShowsTheNotice)
{
    Open(Failure::Creation);
    // White, with the notice's dark text across the middle line only.
    EXPECT_EQ(White, ScreenPixel(*host, 20 + 5, 20 + 5));
    // A band 20 high around the middle, 130 to 150 in the host's coordinates; the top quarter
    // checked afterwards, 20 to 80, must hold no dark pixel.
    const RECT middle{20, 20 + Height / 2 - 10, 20 + Width, 20 + Height / 2 + 10};
    EXPECT_GT(CountScreenPixels(*host, middle, Black), 20);
    const RECT top{20, 20, 20 + Width, 20 + Height / 4};
    EXPECT_EQ(0, CountScreenPixels(*host, top, Black));
    char text[64] = {};
    // The pixels only prove that some text was drawn, so the wording is checked in the string
    // resource itself.
    LoadStringA(GetModuleHandleA(nullptr), 2900, text, sizeof(text));
    EXPECT_STREQ("Unable to load IE Explorer. ", text);
}

TEST_F(BrowserTest, NavigationEventsReachTheStatusBarAndTheParent)
{
    Open();
    UrlArgument url(L"http://example.test/next.htm");
    VARIANT_BOOL cancel = VARIANT_FALSE;
    EXPECT_EQ(S_OK, Fake().Fire(WebBrowserDispatchId::BeforeNavigate2, BeforeNavigateArguments(url, cancel)));
    EXPECT_EQ(std::vector<Notification>{Posted(BrowserNotify::Navigation, 1)}, Notifications());
    EXPECT_STREQ("http://example.test/next.htm", browser->GetStatus().url);
    EXPECT_EQ(1, browser->GetStatus().navigating);
    EXPECT_EQ(VARIANT_FALSE, cancel);

    // Progress changes the status without telling the parent, and it also ends the navigating
    // state; from here the known maximum is what keeps the progress area on show.
    EXPECT_EQ(S_OK, Fake().Fire(WebBrowserDispatchId::ProgressChange, {IntArgument(100), IntArgument(50)}));
    EXPECT_TRUE(Notifications().empty());
    EXPECT_EQ(50, browser->GetStatus().progress);
    EXPECT_EQ(100, browser->GetStatus().progressMax);
    EXPECT_EQ(0, browser->GetStatus().navigating);
    // The status bar along the bottom shows the progress area with half a bar.
    const int barTop = 20 + Height - theme.browserStatusHeight;
    // This is 20 + 400 - 5 - 200 = 215. Half progress makes the bar about 100 wide, so offset 50
    // lies on it and offset 150 beyond it. Despite its name, ie_progress_fill is the colour of the
    // part the bar has not reached.
    const int areaLeft = 20 + Width - 5 - BrowserProgressWidth;
    EXPECT_EQ(theme.ie_progress_frame, ScreenPixel(*host, areaLeft, barTop + 8));
    EXPECT_EQ(theme.ie_progress_fill, ScreenPixel(*host, areaLeft + 150, barTop + 8));
    EXPECT_NE(theme.ie_progress_fill, ScreenPixel(*host, areaLeft + 50, barTop + 8));

    // Completion resets the maximum to 0, which together with navigating being 0 takes the
    // progress area away again.
    EXPECT_EQ(S_OK, Fake().Fire(WebBrowserDispatchId::DocumentComplete, {url.ByRef(), VARIANT{}}));
    EXPECT_EQ(std::vector<Notification>{Posted(BrowserNotify::Navigation, 0)}, Notifications());
    EXPECT_EQ(0, browser->GetStatus().progressMax);
    EXPECT_EQ(BrowserEvent::DocumentComplete, browser->GetStatus().code);
}

TEST_F(BrowserTest, DirectionStatesArePostedOnChangeAndGateBackAndForward)
{
    Open();
    // Both directions start disabled. The calls still return 1, but GoBack must not reach the
    // control.
    EXPECT_EQ(1, browser->GoBack());
    EXPECT_EQ(1, browser->GoForward());
    EXPECT_EQ(FakeBrowser::calls.end(),
              std::find(FakeBrowser::calls.begin(), FakeBrowser::calls.end(), "GoBack"));

    // Four events yield two notifications: the repeated back state changes nothing, and command -1
    // is neither back nor forward.
    Fake().Fire(WebBrowserDispatchId::CommandStateChange, {BoolArgument(true), IntArgument(2)});
    Fake().Fire(WebBrowserDispatchId::CommandStateChange, {BoolArgument(true), IntArgument(2)});
    Fake().Fire(WebBrowserDispatchId::CommandStateChange, {BoolArgument(true), IntArgument(1)});
    Fake().Fire(WebBrowserDispatchId::CommandStateChange, {BoolArgument(false), IntArgument(-1)});
    EXPECT_EQ((std::vector<Notification>{Posted(BrowserNotify::BackState, 1), Posted(BrowserNotify::ForwardState, 1)}),
              Notifications());

    FakeBrowser::calls.clear();
    browser->GoBack();
    browser->GoForward();
    browser->Stop();
    browser->Reload();
    EXPECT_EQ((std::vector<std::string>{"GoBack", "GoForward", "Stop", "Refresh"}), FakeBrowser::calls);

    Fake().Fire(WebBrowserDispatchId::CommandStateChange, {BoolArgument(false), IntArgument(2)});
    EXPECT_EQ(std::vector<Notification>{Posted(BrowserNotify::BackState, 0)}, Notifications());
}

TEST_F(BrowserTest, EventsFromAnotherThreadAreRefused)
{
    Open();
    std::atomic<bool> done{false};
    // A plain variable is enough, since it is read only after join. Starting from S_OK makes the
    // check fail if the thread never stores a result.
    HRESULT result = S_OK;
    std::thread other([&] {
        result = Fake().Fire(WebBrowserDispatchId::ProgressChange, {IntArgument(100), IntArgument(50)});
        done = true;
    });
    // A sink that took the event would wait for this thread: keep it served.
    for (int i = 0; i < 300 && !done; ++i) {
        // The wait is bounded at 300 rounds of 10 ms, about three seconds, and ends early once the
        // other thread is done.
        PumpPendingMessages();
        Sleep(10);
    }
    other.join();
    EXPECT_EQ(RPC_E_WRONG_THREAD, result);
    EXPECT_EQ(0, browser->GetStatus().progressMax);
    EXPECT_TRUE(Notifications().empty());
}

TEST_F(BrowserTest, TheControlTakesTheFocusWhenTheDelayEnds)
{
    Open();
    // The focus is first put on the host, so that finding it on the control's window proves it was
    // moved.
    SetFocus(host->hwnd);
    Tick(*browser, 1000);
    EXPECT_EQ(Fake().window, GetFocus());
    // The control already has the focus here and the answer is 0, the same as from a browser that
    // is not ready; the value does not tell the two apart.
    EXPECT_EQ(0, browser->FocusBrowser());
}

} // namespace
