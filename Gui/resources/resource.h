#pragma once
// Resource ids of the editor.

// The program's icon, drawn by the build (tools/themegen).
#define IDI_VANTOREL 1000

// Full-screen mode: the empty popup of the edge panels, and the intro with
// its check box.
#define IDD_FULL_SCREEN_PANEL 1002
#define IDD_FULL_SCREEN_INTRO 1003
#define IDC_FULL_SCREEN_DO_NOT_SHOW 100
