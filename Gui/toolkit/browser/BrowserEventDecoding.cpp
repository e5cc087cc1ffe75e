/*
 * Turns a browser dispatch event into a result, a command for the window and, depending on the
 * event, a filled record or a state. DecodeBrowserEvent picks the decoder by event id, and each
 * decoder checks the argument count and the variant types it depends on before reading values. An
 * empty decoding means the event or its arguments were not recognised, while Handled(0) accepts an
 * event without a command to pass on.
 */
#include "BrowserEventDecoding.h"

#include "BrowserInterfaces.h"
#include "SystemUtilities.h"

namespace {

// Dispatch arguments arrive in reverse order, so index 0 is the last declared one. The address is
// declared second of seven and is found at 7 - 2 = 5.
constexpr int BeforeNavigateArguments = 7;
constexpr int BeforeNavigateCancel = 0;
constexpr int BeforeNavigateUrl = 5;
constexpr int PairArguments = 2;

// The variant a by-reference variant argument points to, or null.
const VARIANT* Referenced(const VARIANT& argument)
{
    return argument.vt == (VT_BYREF | VT_VARIANT) ? argument.pvarVal : nullptr;
}

// The text of a string variant (a null string reads as empty), or false.
bool StringOf(const VARIANT* value, const wchar_t** text, int* length)
{
    // The text is borrowed from the variant and lasts no longer than the event's arguments.
    if (!value || value->vt != VT_BSTR)
        return false;
    *text = value->bstrVal ? value->bstrVal : L"";
    *length = value->bstrVal ? static_cast<int>(SysStringLen(value->bstrVal)) : 0;
    return true;
}

BrowserEventDecoding Handled(int command)
{
    BrowserEventDecoding decoding;
    decoding.result = S_OK;
    decoding.command = command;
    decoding.record.code = command;
    return decoding;
}

BrowserEventDecoding WithUrl(int command, const wchar_t* url, int length)
{
    BrowserEventDecoding decoding = Handled(command);
    decoding.carriesRecord = true;
    SetRecordUrl(decoding.record, url, length);
    return decoding;
}

BrowserEventDecoding DecodeBeforeNavigate(const DISPPARAMS& parameters)
{
    if (parameters.cArgs != BeforeNavigateArguments ||
        parameters.rgvarg[BeforeNavigateCancel].vt != (VT_BYREF | VT_BOOL))
        return {};
    const wchar_t* url = nullptr;
    int length = 0;
    // An event without an address is accepted and passed on to nobody.
    if (!StringOf(Referenced(parameters.rgvarg[BeforeNavigateUrl]), &url, &length))
        return Handled(0);
    return WithUrl(BrowserEvent::BeforeNavigate, url, length);
}

BrowserEventDecoding DecodeDocumentComplete(const DISPPARAMS& parameters)
{
    if (parameters.cArgs != PairArguments)
        return {};
    // The address may be wrapped in a second variant reference, so one more level is followed
    // before the string is read.
    const VARIANT* address = Referenced(parameters.rgvarg[0]);
    if (address && address->vt == (VT_BYREF | VT_VARIANT))
        address = address->pvarVal;
    const wchar_t* url = nullptr;
    int length = 0;
    if (!StringOf(address, &url, &length))
        return {};
    return WithUrl(BrowserEvent::DocumentComplete, url, length);
}

BrowserEventDecoding DecodeProgressChange(const DISPPARAMS& parameters)
{
    if (parameters.cArgs != PairArguments || parameters.rgvarg[0].vt != VT_I4 || parameters.rgvarg[1].vt != VT_I4)
        return {};
    BrowserEventDecoding decoding = Handled(BrowserEvent::ProgressChange);
    decoding.carriesRecord = true;
    // Reversed order again: the progress is declared first and sits at index 1, the maximum at
    // index 0.
    decoding.record.progress = parameters.rgvarg[1].lVal;
    decoding.record.progressMax = parameters.rgvarg[0].lVal;
    return decoding;
}

BrowserEventDecoding DecodeCommandStateChange(const DISPPARAMS& parameters)
{
    if (parameters.cArgs != PairArguments || parameters.rgvarg[0].vt != VT_BOOL || parameters.rgvarg[1].vt != VT_I4)
        return {};
    int command = 0;
    switch (parameters.rgvarg[1].lVal) {
    case WebBrowserCommand::NavigateForward: command = BrowserEvent::ForwardState; break;
    case WebBrowserCommand::NavigateBack: command = BrowserEvent::BackState; break;
    // Other command states are accepted but reported to nobody.
    default: return Handled(0);
    }
    BrowserEventDecoding decoding = Handled(command);
    // VARIANT_TRUE is -1, so the value is compared and reduced to 1 or 0.
    decoding.state = parameters.rgvarg[0].boolVal != VARIANT_FALSE ? 1 : 0;
    return decoding;
}

} // namespace

BrowserEventDecoding DecodeBrowserEvent(DISPID id, const DISPPARAMS* parameters)
{
    // The decoders index rgvarg without a null check of their own.
    if (!parameters || parameters->cArgs == 0 || !parameters->rgvarg)
        return {};
    switch (id) {
    case WebBrowserDispatchId::BeforeNavigate2: return DecodeBeforeNavigate(*parameters);
    case WebBrowserDispatchId::DocumentComplete: return DecodeDocumentComplete(*parameters);
    case WebBrowserDispatchId::ProgressChange: return DecodeProgressChange(*parameters);
    case WebBrowserDispatchId::CommandStateChange: return DecodeCommandStateChange(*parameters);
    default: return {};
    }
}

void SetRecordUrl(BrowserEventRecord& record, const wchar_t* url, int length)
{
    ConvertToNarrow(CP_ACP, url, length, record.url, sizeof(record.url));
}
