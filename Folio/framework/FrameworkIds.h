#pragma once
// Command and resource numbers of the framework, shared by code and resources.

#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_PRINT_SETUP 57606
#define ID_FILE_PRINT 57607

#define IDS_APP_TITLE 57344

// The modeless box shown while a job prints, with its device line.
#define IDD_PRINTING 200
#define IDC_PRINTING_DEVICE 201
