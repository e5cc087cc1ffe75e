#pragma once
#include <windows.h>
#include <oaidl.h>

#include "BrowserEvent.h"

// What one call of the control's event interface asks of the host window.
struct BrowserEventDecoding
{
    // What Invoke answers the control.
    HRESULT result = E_NOTIMPL;
    // The BrowserEvent code to send, 0 for none.
    int command = 0;
    // The direction states' value (1 enabled, 0 disabled).
    LPARAM state = 0;
    // Whether lParam is the record rather than the state.
    bool carriesRecord = false;
    BrowserEventRecord record{};
};

// Reads an event of the control, checking the count and the type of every
// argument it uses: an event whose arguments are not the expected ones is
// answered E_NOTIMPL and sends nothing. The arguments lie in reverse order,
// as the dispatch convention passes them.
BrowserEventDecoding DecodeBrowserEvent(DISPID id, const DISPPARAMS* parameters);

// The address into the record's url, cut to whole characters that fit.
void SetRecordUrl(BrowserEventRecord& record, const wchar_t* url, int length);
