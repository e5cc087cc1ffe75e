#pragma once

// The settings dialog and its controls.
#define IDD_PIXELATE 1000
#define IDC_PREVIEW 100
#define IDC_REMOVE 1000
#define IDC_CELL_SIZE 1001
#define IDC_GRID 1002
