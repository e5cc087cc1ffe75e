#pragma once
// Cursor resources of the canvas, drawn by the build.
#define IDC_CURSOR_MOVE 1000
#define IDC_CURSOR_DRAG 1001
#define IDC_CURSOR_ROTATE 1003
#define IDC_CURSOR_PERSPECTIVE 1005
