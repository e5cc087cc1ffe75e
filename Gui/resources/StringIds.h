#pragma once
// Ids of the editor's texts in Strings.rc.

// Captions of the toolkit's colour and font choosers.
#define IDS_OK 1007
#define IDS_CANCEL 1008
#define IDS_CUSTOM_COLOR 1021
#define IDS_ITALIC 1022
#define IDS_BOLD 1023
#define IDS_SHOW_CANVAS_TEXT 1024
#define IDS_FONT_NAME 1025
#define IDS_PREVIEW_SIZE 1027

// The names of the object kinds.
#define IDS_KIND_IMAGE 1600
#define IDS_KIND_SIMPLE_TEXT 1601
#define IDS_KIND_PROJECTIVE_TEXT 1602
#define IDS_KIND_CIRCULAR_TEXT 1603
#define IDS_KIND_CONCAVE_TEXT 1604
#define IDS_KIND_WAVE_TEXT 1605
#define IDS_KIND_GROUP 1606
#define IDS_KIND_CANVAS 1607
#define IDS_KIND_SHAPE 1608
#define IDS_KIND_MULTI_SELECTION 1609

#define IDS_CANNOT_LOAD_FILE 1745

// The canvas's context menu.
#define IDS_MENU_CUT 2600
#define IDS_MENU_COPY 2601
#define IDS_MENU_PASTE 2602
#define IDS_MENU_DELETE 2603
#define IDS_MENU_UNDO 2604
#define IDS_MENU_REDO 2605
