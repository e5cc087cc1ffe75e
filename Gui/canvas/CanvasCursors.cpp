#include "CanvasCursors.h"

#include "ObjectHitTest.h"
#include "SelectionFrame.h"

namespace {

constexpr int32_t ResizeCount = 8;

// Until the theme brings cursors of its own, the system's nearest ones stand
// in for move, rotate and perspective.
const LPCSTR SystemCursorNames[] = {
    IDC_ARROW,    IDC_CROSS,  IDC_UPARROW,  IDC_SIZEALL,  IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW,
    IDC_SIZEWE,   IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE,   IDC_HAND,
};
static_assert(sizeof(SystemCursorNames) / sizeof(SystemCursorNames[0]) ==
                  static_cast<size_t>(CanvasCursor::Count),
              "one system cursor for every entry of the table");

} // namespace

CanvasCursors::CanvasCursors()
{
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    for (int32_t i = 0; i < static_cast<int32_t>(CanvasCursor::Count); ++i) {
        const HCURSOR loaded = LoadCursorA(nullptr, SystemCursorNames[i]);
        handles_[i] = loaded ? loaded : arrow;
    }
}

HCURSOR CanvasCursors::Handle(CanvasCursor cursor) const
{
    const auto index = static_cast<int32_t>(cursor);
    if (index < 0 || index >= static_cast<int32_t>(CanvasCursor::Count))
        return handles_[0];
    return handles_[index];
}

CanvasCursor CanvasCursors::ResizeCursor(int32_t index)
{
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
