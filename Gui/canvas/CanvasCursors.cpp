/*
 * Loads one cursor handle for each entry of the cursor table when the object is built and hands
 * them out by entry afterwards. The static methods work on the entry numbers alone: they pick the
 * entry for a frame handle, and rely on the eight resize entries standing next to each other from
 * Resize on.
 */
#include "CanvasCursors.h"

#include "AppInstance.h"
#include "Cursors.h"
#include "ObjectHitTest.h"
#include "SelectionFrame.h"

namespace {

constexpr int32_t ResizeCount = 8;

// Move, rotate and perspective are the program's own cursors; where the
// module lacks one, the system's nearest stands in.
struct CursorSource {
    int resourceId; // 0: the system cursor only
    LPCSTR systemName;
};

// A row's place is its CanvasCursor number, so both orders have to match; the assertion below
// checks only how many there are.
const CursorSource CursorSources[] = {
    {0, IDC_ARROW},
    {0, IDC_CROSS},
    {IDC_CURSOR_PERSPECTIVE, IDC_UPARROW},
    {IDC_CURSOR_MOVE, IDC_SIZEALL},
    {0, IDC_SIZENWSE},
    {0, IDC_SIZENS},
    {0, IDC_SIZENESW},
    {0, IDC_SIZEWE},
    {0, IDC_SIZENWSE},
    {0, IDC_SIZENS},
    {0, IDC_SIZENESW},
    {0, IDC_SIZEWE},
    {IDC_CURSOR_ROTATE, IDC_HAND},
};
static_assert(sizeof(CursorSources) / sizeof(CursorSources[0]) ==
                  static_cast<size_t>(CanvasCursor::Count),
              "one cursor for every entry of the table");

} // namespace

CanvasCursors::CanvasCursors() : CanvasCursors(appInstance)
{
}

CanvasCursors::CanvasCursors(HINSTANCE module)
{
    // LoadCursorA hands out shared cursors, so the class has nothing to destroy.
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    for (int32_t i = 0; i < static_cast<int32_t>(CanvasCursor::Count); ++i) {
        const CursorSource& source = CursorSources[i];
        HCURSOR loaded = nullptr;
        if (source.resourceId != 0)
            loaded = LoadCursorA(module, MAKEINTRESOURCEA(source.resourceId));
        if (!loaded)
            loaded = LoadCursorA(nullptr, source.systemName);
        handles_[i] = loaded ? loaded : arrow;
    }
}

HCURSOR CanvasCursors::Handle(CanvasCursor cursor) const
{
    const auto index = static_cast<int32_t>(cursor);
    // Count and unknown numbers get the arrow, which is entry 0.
    if (index < 0 || index >= static_cast<int32_t>(CanvasCursor::Count))
        return handles_[0];
    return handles_[index];
}

CanvasCursor CanvasCursors::ResizeCursor(int32_t index)
{
    // The second step keeps a negative number in range, as % takes the sign of its left side: -1
    // gives -1 + 8 = 7, and 9 gives 1.
    const int32_t wrapped = ((index % ResizeCount) + ResizeCount) % ResizeCount;
    return static_cast<CanvasCursor>(static_cast<int32_t>(CanvasCursor::Resize) + wrapped);
}

bool CanvasCursors::IsResize(CanvasCursor cursor)
{
    const auto index = static_cast<int32_t>(cursor);
    const auto first = static_cast<int32_t>(CanvasCursor::Resize);
    return index >= first && index < first + ResizeCount;
}

CanvasCursor CanvasCursors::ForHandle(int32_t handle, float angle)
{
    if (SelectionHandle::IsResize(handle))
        return ResizeCursor(ResizeCursorIndex(handle, angle));
    if (handle == SelectionHandle::Rotate)
        return CanvasCursor::Rotate;
    if (SelectionHandle::IsPerspective(handle))
        return CanvasCursor::Perspective;
    return CanvasCursor::Arrow;
}
