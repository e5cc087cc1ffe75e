/*
 * Gives numbers to the resources and dialog controls named below.
 */
#pragma once
#include "FrameworkIds.h"

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100

#define IDC_PRINT 1000
#define IDC_PAGE_SETUP 1001
#define IDC_STRETCH_TO_FIT 1002
#define IDC_SHRINK_TO_FIT 1003
