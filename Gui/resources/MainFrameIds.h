#pragma once
// Resource ids of the main frame: its menu, its accelerator tables, its
// commands and the texts of its bars, shared by MainFrame.rc and the code.

// The main menu and the accelerator table of each page.
#define IDR_MAIN_MENU 1000
#define IDR_EDIT_KEYS 1000
#define IDR_TEMPLATES_KEYS 1001
#define IDR_ONLINE_KEYS 1002

// Commands of the menu, the tool bars and the accelerator tables.
#define ID_FILE_NEW 1000
#define ID_FILE_OPEN 1001
#define ID_FILE_SAVE 1002
#define ID_FILE_SAVE_AS 1003
#define ID_FILE_EXPORT 1004
#define ID_FILE_PRINT 1005
#define ID_FILE_EXIT 1006
#define ID_EDIT_UNDO 1007
#define ID_EDIT_REDO 1008
#define ID_EDIT_CUT 1009
#define ID_EDIT_COPY 1010
#define ID_EDIT_PASTE 1011
#define ID_EDIT_DELETE 1012
#define ID_EDIT_SELECT_ALL 1013
#define ID_EDIT_LOCK 1014
#define ID_EDIT_UNLOCK_ALL 1015
#define ID_EDIT_HIDE 1016
#define ID_EDIT_UNHIDE_ALL 1017
#define ID_EDIT_ALIGN_TOP 1018
#define ID_EDIT_ALIGN_BOTTOM 1019
#define ID_EDIT_ALIGN_LEFT 1020
#define ID_EDIT_ALIGN_RIGHT 1021
#define ID_EDIT_ALIGN_V_CENTER 1022
#define ID_EDIT_ALIGN_H_CENTER 1023
#define ID_EDIT_FORWARD 1024
#define ID_EDIT_BACKWARD 1025
#define ID_EDIT_GROUP 1026
#define ID_EDIT_UNGROUP 1027
#define ID_VIEW_EDIT 1028
#define ID_VIEW_TEMPLATES 1029
#define ID_VIEW_ONLINE 1030
#define ID_HELP_CONTENTS 1031
#define ID_HELP_WEBSITE 1033
#define ID_HELP_ABOUT 1034
#define ID_HELP_UPDATE 1035
#define ID_ZOOM_IN 1100
#define ID_ZOOM_OUT 1101
#define ID_ZOOM_1_TO_1 1102
#define ID_ZOOM_FIT 1103
#define ID_EDIT_CANVAS 1104
#define ID_VIEW_FULL_SCREEN 1500
#define ID_LEAVE_FULL_SCREEN 1501
#define ID_NUDGE_LEFT 1600
#define ID_NUDGE_RIGHT 1601
#define ID_NUDGE_UP 1602
#define ID_NUDGE_DOWN 1603
#define ID_OPEN_COMMAND_LINE_FILE 1604
#define ID_BROWSER_BACK 5000
#define ID_BROWSER_FORWARD 5001
#define ID_BROWSER_REFRESH 5002
#define ID_BROWSER_STOP 5003
#define ID_BROWSER_HOME 5004

// Labels of the app and browser tool bars.
#define IDS_LABEL_NEW 1000
#define IDS_LABEL_OPEN 1001
#define IDS_LABEL_SAVE 1002
#define IDS_LABEL_PRINT 1003
#define IDS_LABEL_EXPORT 1004
#define IDS_LABEL_CANVAS 1005
#define IDS_LABEL_FULL_SCREEN 1009
#define IDS_BROWSER_BACK 1010
#define IDS_BROWSER_FORWARD 1011
#define IDS_BROWSER_REFRESH 1012
#define IDS_BROWSER_STOP 1013
#define IDS_BROWSER_HOME 1014
#define IDS_UNTITLED 1032
#define IDS_SAVE_CHANGES 1723
// Tooltips of the app tool bar.
#define IDS_TIP_NEW 2000
#define IDS_TIP_OPEN 2001
#define IDS_TIP_SAVE 2002
#define IDS_TIP_PRINT 2003
#define IDS_TIP_EXPORT 2004
#define IDS_TIP_CANVAS 2005
#define IDS_TIP_FULL_SCREEN 2007
// The page tabs.
#define IDS_TAB_EDIT 3000
#define IDS_TAB_TEMPLATES 3001
#define IDS_TAB_ONLINE 3002
