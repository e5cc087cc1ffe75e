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

// The busy notice shown while a document opens.
#define IDS_BUILDING_LOGO 1033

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
// Formatted with the path.
#define IDS_CANNOT_SAVE_FILE 1746

// The canvas's context menu.
#define IDS_MENU_CUT 2600
#define IDS_MENU_COPY 2601
#define IDS_MENU_PASTE 2602
#define IDS_MENU_DELETE 2603
#define IDS_MENU_UNDO 2604
#define IDS_MENU_REDO 2605

// Tooltips of the edit tool bar.
#define IDS_TIP_ZOOM_IN 2500
#define IDS_TIP_ZOOM_OUT 2501
#define IDS_TIP_ZOOM_1_1 2502
#define IDS_TIP_FIT_TO_SCREEN 2503
#define IDS_TIP_CUT 2504
#define IDS_TIP_COPY 2505
#define IDS_TIP_PASTE 2506
#define IDS_TIP_DELETE 2507
#define IDS_TIP_UNDO 2508
#define IDS_TIP_REDO 2509
#define IDS_TIP_ALIGN_TOP 2510
#define IDS_TIP_ALIGN_BOTTOM 2511
#define IDS_TIP_ALIGN_RIGHT 2512
#define IDS_TIP_ALIGN_LEFT 2513
#define IDS_TIP_ALIGN_H_CENTER 2514
#define IDS_TIP_ALIGN_V_CENTER 2515
#define IDS_TIP_BRING_FORWARD 2516
#define IDS_TIP_SEND_BACKWARD 2517
#define IDS_TIP_LOCK 2518
#define IDS_TIP_UNLOCK_ALL 2519
#define IDS_TIP_HIDE 2520
#define IDS_TIP_UNHIDE_ALL 2521
#define IDS_TIP_GROUP 2522
#define IDS_TIP_UNGROUP 2523

// The library side bar and its thumbnail lists.
#define IDS_DROP_HINT 1031
// Formatted with the path.
#define IDS_LIBRARY_CANNOT_OPEN 1736
#define IDS_LIBRARY_OBJECTS 1740
#define IDS_LIBRARY_TEXT 1741
#define IDS_LIBRARY_SHAPES 1742
#define IDS_LIBRARY_MY_IMAGES 1743
#define IDS_LIBRARY_TEXT_HELP 3004
#define IDS_DEFAULT_NEW_TEXT 3005
#define IDS_LIBRARY_BROWSE 3006
#define IDS_LIBRARY_REFRESH 3007
#define IDS_LIBRARY_MY_IMAGES_HELP 3008
// The folder chooser's title.
#define IDS_CHOOSE_SAVE_FOLDER 7003
