#pragma once
// Resource ids of the update checker.

#define IDD_UPDATE 1000
// The editor's icon, drawn by the build (tools/themegen).
#define IDI_UPDATE 1000

#define IDC_UPDATE_STATUS 100
#define IDC_UPDATE_PROGRESS 101
#define IDC_UPDATE_LOG 103
