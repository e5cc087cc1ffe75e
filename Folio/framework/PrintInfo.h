#pragma once
#include "Handles.h"

#include <windows.h>

#include <string>

// One print job as the view sees it: the page range offered and chosen, the
// printer context and where the job goes.
struct PrintInfo
{
    UINT minPage = 1;
    UINT maxPage = 0xFFFF;
    UINT fromPage = 1;
    UINT toPage = 0xFFFF;
    UINT previewPages = 1;
    UINT currentPage = 1;
    // The printable area of the page being printed, in the context's logical units.
    RECT drawRect{};
    bool continuePrinting = true;

    OwnedDC dc;
    std::wstring deviceName;
    // Empty, or the file that the job is printed into.
    std::wstring outputFile;

    // A maximum of 0 marks a document of one page, whatever range was chosen.
    UINT FirstPage() const;
    UINT PageCount() const;
};
