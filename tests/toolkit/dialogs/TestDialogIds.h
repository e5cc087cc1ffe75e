#pragma once
// Resource ids of the dialog templates the dialog tests open.

#define IDD_PROBE 3100
#define IDD_MODELESS_PROBE 3101
// No template has this id.
#define IDD_MISSING 3199

#define IDC_PROBE_NUMBER 3110
#define IDC_PROBE_UNITS 3111
