#pragma once
// Resource ids of the bar tests' menu and texts, shared by BarsTest.rc and
// the tests.

#define IDM_BARS_TEST_MENU 41000
#define IDM_BARS_TEST_LONG_MENU 41001
#define IDM_BARS_TEST_SHORT_MENU 41002

// Commands of the test menu.
#define IDC_BARS_NEW 41100
#define IDC_BARS_OPEN 41101
#define IDC_BARS_UNDO 41110
#define IDC_BARS_HELP 41120
#define IDC_BARS_SETTINGS 41130

// Tool-bar labels and tooltips.
#define IDS_BARS_OPEN_LABEL 41200
#define IDS_BARS_OPEN_TIP 41201
#define IDS_BARS_SAVE_TIP 41202
#define IDS_BARS_TAB_EDIT 41203
#define IDS_BARS_TAB_TEMPLATES 41204
