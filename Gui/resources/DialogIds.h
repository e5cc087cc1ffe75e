#pragma once
// Resource ids of the New logo, Canvas, Export and About dialogs and of the
// splash window, shared by Dialogs.rc and the code.
#include "resource.h"

// The dialog templates.
#define IDD_NEW_LOGO 1000
#define IDD_CANVAS 1001
#define IDD_EXPORT 1005
#define IDD_ABOUT 1008
// The splash is made on the same empty popup as the full-screen edge panels.
#define IDD_SPLASH IDD_FULL_SCREEN_PANEL

// New logo and Canvas dialogs.
#define IDC_NEW_FILE_NAME 1000
#define IDC_NEW_LOCATION 1001
#define IDC_NEW_BROWSE_LOCATION 1002
#define IDC_CANVAS_PRESET 1003
#define IDC_CANVAS_WIDTH 1004
#define IDC_CANVAS_HEIGHT 1005
// The unit radios, in the order of their ids: Pixels, Cm, Inches, Mm.
#define IDC_CANVAS_PIXELS 1006
#define IDC_CANVAS_CM 1007
#define IDC_CANVAS_INCHES 1008
#define IDC_CANVAS_MM 1009
// The background radios: the id is IDC_CANVAS_WHITE + the background mode.
#define IDC_CANVAS_WHITE 1010
#define IDC_CANVAS_TRANSPARENT 1011
#define IDC_CANVAS_COLOR 1012
#define IDC_CANVAS_IMAGE 1013
#define IDC_CANVAS_SELECT_COLOR 1014
#define IDC_CANVAS_SWATCH 1015
#define IDC_CANVAS_IMAGE_FILE 1016
#define IDC_CANVAS_BROWSE_IMAGE 1017
#define IDC_CANVAS_SHOW_GRID 1018
#define IDC_CANVAS_GRID_SIZE 1019
#define IDC_CANVAS_SNAP 1020
#define IDC_CANVAS_RESOLUTION 1021
#define IDC_CANVAS_TILED 1022
#define IDC_CANVAS_SHOW_RULERS 1023
#define IDC_CANVAS_SHOW_INFO 1026

// Export dialog. The format radios: the id is IDC_EXPORT_JPEG + the format.
#define IDC_EXPORT_JPEG 100
#define IDC_EXPORT_BMP 101
#define IDC_EXPORT_PNG 102
#define IDC_EXPORT_TIFF 103
#define IDC_EXPORT_GIF 104
#define IDC_EXPORT_WMF 105
#define IDC_EXPORT_EMF 106
#define IDC_EXPORT_PDF 107
#define IDC_EXPORT_OPEN_AFTER 200
#define IDC_EXPORT_QUALITY_LABEL 500
#define IDC_EXPORT_QUALITY 501
#define IDC_EXPORT_BEST_COMPRESSION 502
#define IDC_EXPORT_BEST_QUALITY 503
#define IDC_EXPORT_DEPTH_16 600
#define IDC_EXPORT_DEPTH_24 601
#define IDC_EXPORT_DEPTH_32 602
#define IDC_EXPORT_FILE_NAME 1000
#define IDC_EXPORT_LOCATION 1001
#define IDC_EXPORT_BROWSE_LOCATION 1002
#define IDC_EXPORT_SIZE 1003

// About dialog.
#define IDC_ABOUT_AGREEMENT 1000
