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

// The settings side bar: the titles of its pages, its Reset buttons and the
// Object page's labels and choices.
#define IDS_RESET 1034
#define IDS_PAGE_OBJECT 1700
#define IDS_PAGE_COLOR 1701
#define IDS_PAGE_EFFECTS 1702
#define IDS_PAGE_PLUGINS 1703
#define IDS_PAGE_LAYERS 1704
#define IDS_ROTATE 1503
#define IDS_OPACITY 1504
#define IDS_HORIZONTAL_FLIP 1506
#define IDS_VERTICAL_FLIP 1507
#define IDS_FONT 1508
#define IDS_TEXT 1509
#define IDS_APPLY 1510
#define IDS_SPACING 1511
#define IDS_ANGLE 1512
#define IDS_RADIUS 1513
#define IDS_CONCAVE 1514
#define IDS_FREQUENCY 1516
#define IDS_PHASE 1517
#define IDS_AMPLITUDE 1518
#define IDS_VERTICAL_WAVE 1519
#define IDS_SIDE 1540
#define IDS_SIDE_TOP 1541
#define IDS_SIDE_BOTTOM 1542
#define IDS_SIDE_BOTH 1543
// The Color page: its labels, the rows of its mode list and the brush modes.
#define IDS_CONTRAST 1520
#define IDS_BRIGHTNESS 1521
#define IDS_SATURATION 1522
#define IDS_HUE 1523
#define IDS_RED_CHANNEL 1526
#define IDS_GREEN_CHANNEL 1527
#define IDS_BLUE_CHANNEL 1528
#define IDS_GRADIENT_FROM 1529
#define IDS_FROM_OPACITY 1530
#define IDS_GRADIENT_TO 1531
#define IDS_TO_OPACITY 1532
#define IDS_GRADIENT_ANGLE 1533
#define IDS_GRADIENT_CYCLES 1534
#define IDS_RADIAL 1535
#define IDS_LINEAR 1536
#define IDS_GAMMA_CORRECTION 1537
#define IDS_SOLID_COLOR 1538
#define IDS_SOLID_OPACITY 1539
#define IDS_BRUSH_MODE 1544
#define IDS_COLORIZE 1545
#define IDS_MODULATE 1546
#define IDS_ROW_ADJUSTMENT 1706
#define IDS_ROW_GRADIENT 1707
#define IDS_ROW_SOLID 1708
#define IDS_ROW_IMAGE_BRUSH 1709
#define IDS_BROWSE 1711
#define IDS_TILED_IMAGE_BRUSH 1712
// The Effects page: the rows of its mode list, its labels and its filters.
#define IDS_ROW_SHADOW 1713
#define IDS_ROW_BLUR 1714
#define IDS_ROW_OUTLINE 1715
#define IDS_ROW_FILTERS 1716
#define IDS_MEAN_3X3 1717
#define IDS_SHARP_3X3 1718
#define IDS_EMBOSS_3X3 1719
#define IDS_EDGE_3X3 1720
#define IDS_INVERT 1721
#define IDS_GRAY_SCALE 1722
#define IDS_SHADOW_COLOR 1725
#define IDS_SHADOW_OPACITY 1726
#define IDS_SHADOW_H_DISP 1727
#define IDS_SHADOW_V_DISP 1728
#define IDS_SHADOW_RADIUS 1729
#define IDS_BLUR_RADIUS 1730
#define IDS_OUTLINE_SIZE 1731
#define IDS_OUTLINE_COLOR 1732
#define IDS_OUTLINE_OPACITY 1733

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

// The Templates panel's messages.
#define IDS_CANNOT_OPEN_TEMPLATE 1744
#define IDS_CANNOT_OPEN_FILE 1747

// The embedded browser and the Online resources panel.
#define IDS_BROWSER_NOT_READY 2900
#define IDS_LOADING_BROWSER 7004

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
// The folder chooser's title wherever a new file's folder is chosen.
#define IDS_CHOOSE_SAVE_FOLDER 7003

// The New logo, Canvas and Export dialogs.
#define IDS_PRESET_A3 1015
#define IDS_PRESET_A4 1016
#define IDS_PRESET_A5 1017
#define IDS_PRESET_LETTER 1018
#define IDS_PRESET_TABLOID 1019
#define IDS_PRESET_LEGAL 1028
#define IDS_PRESET_EXECUTIVE 1029
#define IDS_PRESET_CUSTOM 1030
// Formatted with the path.
#define IDS_REPLACE_EXPORT_FILE 1035
#define IDS_NEW_FILE_EXISTS 1734
// Formatted with the path.
#define IDS_CANNOT_CREATE_FILE 1735
#define IDS_ENTER_FILE_NAME 1737
#define IDS_ENTER_LOCATION 1738
#define IDS_ENTER_IMAGE_FILE 1739
