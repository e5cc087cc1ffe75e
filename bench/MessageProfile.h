/*
 * Times the messages sent to one thread's windows and adds the times up per window and message.
 * The hook that runs before a window procedure pushes an entry on a stack; the one that runs after
 * it pops the entry, separates its own time from that of nested messages and passes the whole time
 * to the entry beneath. Print reports the sums and Clear resets them, so one object can measure
 * several cases in turn. The hooks reach the object through a static pointer, so only one object
 * can measure at a time.
 */
#pragma once
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BenchTiming.h"

// Where a window's time goes: every message sent to a window of this thread
// is timed through the window-procedure hooks, its own time apart from the
// time of the messages it sent in turn. Only for finding costs by hand; the
// hooks themselves cost some microseconds a message.
class MessageProfile
{
public:
    MessageProfile()
    {
        // Set before the hooks are installed, because they do nothing while it is null.
        instance_ = this;
        callHook_ = SetWindowsHookExA(WH_CALLWNDPROC, CallHook, nullptr, GetCurrentThreadId());
        returnHook_ = SetWindowsHookExA(WH_CALLWNDPROCRET, ReturnHook, nullptr, GetCurrentThreadId());
    }
    ~MessageProfile()
    {
        if (callHook_)
            UnhookWindowsHookEx(callHook_);
        if (returnHook_)
            UnhookWindowsHookEx(returnHook_);
        instance_ = nullptr;
    }
    // A copy would unhook the same handles a second time, and instance_ would still point to the
    // first object.
    MessageProfile(const MessageProfile&) = delete;
    MessageProfile& operator=(const MessageProfile&) = delete;

    bool IsRunning() const { return callHook_ && returnHook_; }

    // Prints the costliest window and message pairs, per step of steps.
    void Print(const char* title, int steps, size_t lines = 45) const
    {
        // The map is ordered by its key, so the rows are copied out to be sorted by own time.
        std::vector<std::pair<Key, Totals>> rows(totals_.begin(), totals_.end());
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a.second.ownMs > b.second.ownMs; });
        // steps divides the sums and must not be zero.
        std::printf("profile\t%s: %.2f ms a step in messages to windows; per window and message the ms a step "
                    "it took itself, with what it sent, and the count a step\n",
                    title, outermostMs_ / steps);
        for (size_t i = 0; i < rows.size() && i < lines; ++i) {
            const Totals& t = rows[i].second;
            std::printf("profile\t%8.2f %8.2f %6.1f  %s %s\n", t.ownMs / steps, t.wholeMs / steps,
                        static_cast<double>(t.count) / steps, WindowName(rows[i].first.first).c_str(),
                        MessageName(rows[i].first.second).c_str());
        }
    }

    // Leaves open_ alone, so a message still running is counted in full when it returns.
    void Clear()
    {
        totals_.clear();
        outermostMs_ = 0.0;
    }

private:
    using Key = std::pair<HWND, UINT>;
    struct Totals
    {
        double ownMs = 0.0;
        // Includes nested messages. When a window gets the same message again while handling it,
        // the inner time is in here twice, but in ownMs once.
        double wholeMs = 0.0;
        long count = 0;
    };
    struct Open
    {
        Key key;
        LARGE_INTEGER start;
        // Whole times of the messages sent directly from this one; deeper ones are already inside
        // those.
        double nestedMs;
    };

    static LRESULT CALLBACK CallHook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION && instance_) {
            const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
            Open open{{sent->hwnd, sent->message}, {}, 0.0};
            QueryPerformanceCounter(&open.start);
            instance_->open_.push_back(open);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static LRESULT CALLBACK ReturnHook(int code, WPARAM wParam, LPARAM lParam)
    {
        // Codes other than HC_ACTION carry no message to time and are just passed on.
        if (code == HC_ACTION && instance_)
            instance_->Close(reinterpret_cast<const CWPRETSTRUCT*>(lParam));
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    void Close(const CWPRETSTRUCT* done)
    {
        LARGE_INTEGER end;
        // Read before the bookkeeping, so that its cost does not count towards this message.
        QueryPerformanceCounter(&end);
        const Key key{done->hwnd, done->message};
        // Entries above the match never saw their return; they are dropped uncounted, and their
        // time stays in the own time of the message around them. Without a match the stack ends up
        // empty and nothing is counted.
        while (!open_.empty()) {
            const Open open = open_.back();
            open_.pop_back();
            if (open.key != key)
                continue;
            const double whole = ElapsedMilliseconds(open.start, end);
            Totals& t = totals_[key];
            // For example, a 10 ms message sends one of 4 ms. The inner adds 4 to its own and
            // whole time and 4 to the outer's nestedMs; the outer then adds 10 - 4 = 6 own and 10
            // whole, and only its 10 reaches outermostMs_.
            t.ownMs += whole - open.nestedMs;
            t.wholeMs += whole;
            ++t.count;
            if (open_.empty())
                outermostMs_ += whole;
            else
                open_.back().nestedMs += whole;
            return;
        }
    }

    // Looked up when printing, so a window destroyed by then shows as "#0". Windows of the same
    // class and id print alike but keep separate rows.
    static std::string WindowName(HWND window)
    {
        char name[64] = {};
        GetClassNameA(window, name, sizeof(name));
        char text[128];
        std::snprintf(text, sizeof(text), "%s#%d", name, static_cast<int>(GetWindowLongPtrA(window, GWLP_ID)));
        return text;
    }

    static std::string MessageName(UINT message)
    {
        static const std::map<UINT, const char*> names = {
            {WM_PAINT, "WM_PAINT"},
            {WM_NCPAINT, "WM_NCPAINT"},
            {WM_ERASEBKGND, "WM_ERASEBKGND"},
            {WM_SIZE, "WM_SIZE"},
            {WM_MOVE, "WM_MOVE"},
            {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
            {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
            {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
            {WM_COMMAND, "WM_COMMAND"},
            {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
            {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
            {WM_SETCURSOR, "WM_SETCURSOR"},
            {WM_NCHITTEST, "WM_NCHITTEST"},
            {WM_SYNCPAINT, "WM_SYNCPAINT"},
        };
        const auto found = names.find(message);
        if (found != names.end())
            return found->second;
        // Messages not in the table print as hex, for example WM_USER as 0x0400.
        char text[16];
        std::snprintf(text, sizeof(text), "0x%04X", message);
        return text;
    }

    static inline MessageProfile* instance_ = nullptr;
    HHOOK callHook_ = nullptr;
    HHOOK returnHook_ = nullptr;
    // A stack, innermost message last: a sent message returns before the one that sent it.
    std::vector<Open> open_;
    std::map<Key, Totals> totals_;
    // The time of the messages sent while no other was open.
    double outermostMs_ = 0.0;
};
