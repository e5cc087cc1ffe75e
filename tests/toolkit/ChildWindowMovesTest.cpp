/*
 * Checks that ChildWindowMoves collects moves and carries them out when it goes out of scope, and
 * what each move leaves to be repainted. The fixture makes real windows whose procedure counts
 * position changes in a shared map. The tests therefore put the batch in an inner block and look
 * at places, counts and update regions after it.
 */
#include "ChildWindowMoves.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const char* const ProbeClass = "ChildWindowMovesProbe";

// The position changes each window was asked for.
std::map<HWND, int> positionChanges;

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The system sends this message before it applies a position, even an unchanged one, so the
    // count tells a child that was skipped from one that was moved to its own place.
    if (message == WM_WINDOWPOSCHANGING)
        ++positionChanges[window];
    return DefWindowProcA(window, message, wParam, lParam);
}

// A hidden parent with three children at known places, of a class that
// repaints whole on a size change, as the toolkit's windows do.
class ChildWindowMovesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSA probe{};
        probe.style = CS_HREDRAW | CS_VREDRAW;
        probe.lpfnWndProc = ProbeProc;
        probe.hInstance = GetModuleHandleA(nullptr);
        probe.lpszClassName = ProbeClass;
        // The result goes unchecked because the class outlives the test: a later test's
        // registration fails, and its windows use the class already there.
        RegisterClassA(&probe);
        parent = CreateWindowExA(0, ProbeClass, "", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 300, 200, nullptr, nullptr,
                                 probe.hInstance, nullptr);
        ASSERT_NE(nullptr, parent);
        for (int i = 0; i < 3; ++i) {
            children[i] = CreateWindowExA(0, ProbeClass, "", WS_CHILD | WS_VISIBLE, 10 * i, 10, 50, 40, parent,
                                          nullptr, probe.hInstance, nullptr);
            ASSERT_NE(nullptr, children[i]);
        }
        // Creating the windows may have sent position changes too; the counts start from zero for
        // the test itself.
        positionChanges.clear();
    }
    void TearDown() override
    {
        if (parent)
            DestroyWindow(parent);
    }

    RECT PlaceOf(HWND child) const
    {
        RECT place{};
        GetWindowRect(child, &place);
        // GetWindowRect answers in screen coordinates. The count 2 has the rectangle converted as
        // its two corner points.
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
        return place;
    }

    HWND parent = nullptr;
    HWND children[3] = {};
};

} // namespace

TEST_F(ChildWindowMovesTest, MovesTheChildrenAtTheEndAndLeavesThoseInPlaceAlone)
{
    struct Case
    {
        RECT asked;
        int changes;
    };
    // The children start 50 by 40 at (0, 10), (10, 10) and (20, 10), so the second case asks for
    // exactly the place it has.
    const Case cases[] = {
        {{100, 20, 150, 60}, 1},  // moved, same size
        {{10, 10, 60, 50}, 0},    // where it is already
        {{20, 10, 200, 150}, 1},  // resized in place
    };
    {
        ChildWindowMoves moves;
        for (int i = 0; i < 3; ++i) {
            const RECT& r = cases[i].asked;
            moves.Move(children[i], r.left, r.top, r.right - r.left, r.bottom - r.top);
        }
        EXPECT_EQ(0, positionChanges[children[0]]) << "nothing moves before the batch ends";
    }
    for (int i = 0; i < 3; ++i) {
        const RECT place = PlaceOf(children[i]);
        EXPECT_TRUE(EqualRect(&cases[i].asked, &place)) << i;
        EXPECT_EQ(cases[i].changes, positionChanges[children[i]]) << i;
    }
    ChildWindowMoves nothing;
    // A null window must be passed over, both when it is added and when the batch ends.
    nothing.Move(nullptr, 0, 0, 10, 10);
}

TEST_F(ChildWindowMovesTest, AResizedChildIsRepaintedWhole)
{
    // A hidden window gathers no update region, so the parent has to be visible here.
    ShowWindow(parent, SW_SHOWNA);
    UpdateWindow(parent);
    // Paints all that is pending, so that the region found later comes from the move alone.
    RedrawWindow(parent, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    {
        ChildWindowMoves moves;
        moves.Move(children[0], 0, 0, 120, 90);
    }
    RECT invalid{};
    ASSERT_TRUE(GetUpdateRect(children[0], &invalid, FALSE));
    // The child grew from 50 by 40; had its old pixels been kept, only the new strips would be
    // invalid.
    const RECT whole{0, 0, 120, 90};
    EXPECT_TRUE(EqualRect(&whole, &invalid));
}

TEST_F(ChildWindowMovesTest, AChildOfAClassWithoutRedrawStylesKeepsItsPixelsOnlyWhereItStays)
{
    const char* const PlainClass = "ChildWindowMovesPlain";
    WNDCLASSA plain{};
    plain.lpfnWndProc = ProbeProc;
    plain.hInstance = GetModuleHandleA(nullptr);
    plain.lpszClassName = PlainClass;
    RegisterClassA(&plain);
    ShowWindow(parent, SW_SHOWNA);
    const struct
    {
        // The child starts at (20, 10): the first case only resizes it, the second also shifts its
        // origin.
        POINT to;
        bool keepsOldArea;
    } cases[] = {{{20, 10}, true}, {{30, 15}, false}};
    for (const auto& c : cases) {
        const HWND child = CreateWindowExA(0, PlainClass, "", WS_CHILD | WS_VISIBLE, 20, 10, 50, 40, parent, nullptr,
                                           plain.hInstance, nullptr);
        ASSERT_NE(nullptr, child);
        RedrawWindow(parent, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        {
            ChildWindowMoves moves;
            moves.Move(child, c.to.x, c.to.y, 120, 90);
        }
        RECT invalid{};
        EXPECT_TRUE(GetUpdateRect(child, &invalid, FALSE)) << "what it newly shows";
        // The point (100, 80) is outside the old 50 by 40 area, so it needs painting in both
        // cases.
        EXPECT_TRUE(PtInRect(&invalid, POINT{100, 80}));
        const HRGN region = CreateRectRgn(0, 0, 0, 0);
        // The region is needed besides the rectangle: new strips at the right and bottom have a
        // bounding box that covers (10, 10) even when that point is still valid.
        GetUpdateRgn(child, region, FALSE);
        EXPECT_EQ(!c.keepsOldArea, PtInRegion(region, 10, 10) != FALSE) << c.to.x;
        DeleteObject(region);
        DestroyWindow(child);
    }
}
