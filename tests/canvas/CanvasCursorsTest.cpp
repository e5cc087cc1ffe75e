/*
 * Compares the handles in CanvasCursors with those LoadCursorA returns for the same resource. This
 * works because Windows hands out the same shared handle each time a cursor resource is loaded.
 * One test uses the running program's resources, the other a module that lacks them.
 */
#include "CanvasCursors.h"
#include "Cursors.h"

#include <gtest/gtest.h>

namespace {

struct OwnCursor {
    CanvasCursor cursor;
    int resourceId;
    // The system cursor expected when the module has no resource of that id.
    LPCSTR standIn;
};

const OwnCursor ownCursors[] = {
    {CanvasCursor::Move, IDC_CURSOR_MOVE, IDC_SIZEALL},
    {CanvasCursor::Rotate, IDC_CURSOR_ROTATE, IDC_HAND},
    {CanvasCursor::Perspective, IDC_CURSOR_PERSPECTIVE, IDC_UPARROW},
};

} // namespace

TEST(CanvasCursorsTest, MoveRotateAndPerspectiveAreTheProgramsOwnCursors)
{
    const HMODULE program = GetModuleHandleA(nullptr);
    const CanvasCursors table;
    for (const OwnCursor& own : ownCursors) {
        const HCURSOR resource = LoadCursorA(program, MAKEINTRESOURCEA(own.resourceId));
        ASSERT_NE(resource, nullptr) << own.resourceId;
        EXPECT_EQ(table.Handle(own.cursor), resource) << own.resourceId;
        EXPECT_NE(table.Handle(own.cursor), LoadCursorA(nullptr, own.standIn)) << own.resourceId;
    }
    // The drag cursor of the library lists is compiled in beside them.
    EXPECT_NE(LoadCursorA(program, MAKEINTRESOURCEA(IDC_CURSOR_DRAG)), nullptr);
}

TEST(CanvasCursorsTest, AModuleWithoutTheCursorsGetsTheSystemsNearest)
{
    // kernel32 is already loaded in a Windows process, so its handle needs no LoadLibrary or
    // release.
    const CanvasCursors table(GetModuleHandleA("kernel32.dll"));
    for (const OwnCursor& own : ownCursors)
        EXPECT_EQ(table.Handle(own.cursor), LoadCursorA(nullptr, own.standIn)) << own.resourceId;
    EXPECT_EQ(table.Handle(CanvasCursor::Arrow), LoadCursorA(nullptr, IDC_ARROW));
}
