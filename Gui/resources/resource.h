#pragma once
// Resource ids of the editor.

// The program's icon, drawn by the build (tools/themegen).
#define IDI_VANTOREL 1000
