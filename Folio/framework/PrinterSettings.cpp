/*
 * Keeps the chosen printer as the two global memory blocks that the common dialogs exchange, a
 * DEVMODE and a DEVNAMES. LoadDefaults or Adopt fills them, and the names are read out of the
 * DEVNAMES block whenever a context or the driver is needed. A held DEVNAMES block is what counts
 * as having a printer; the device mode may be missing.
 */
#include "PrinterSettings.h"

#include <commdlg.h>
#include <winspool.h>

namespace {

// A name at a character offset inside the block, bounded by the block's size.
std::wstring NameAt(const BYTE* block, SIZE_T size, WORD offset)
{
    // Offsets count characters, not bytes: offset 8 in a block of 40 bytes starts at byte 16 and
    // leaves room for 12 characters.
    const SIZE_T first = static_cast<SIZE_T>(offset) * sizeof(wchar_t);
    if (first >= size)
        return {};
    const wchar_t* name = reinterpret_cast<const wchar_t*>(block + first);
    const SIZE_T room = (size - first) / sizeof(wchar_t);
    SIZE_T length = 0;
    while (length < room && name[length] != L'\0')
        ++length;
    // No terminator was found inside the block, so the name counts as malformed.
    if (length == room)
        return {};
    return std::wstring(name, length);
}

} // namespace

DeviceNames ReadDeviceNames(HGLOBAL devNames)
{
    GlobalLockScope<BYTE> block(devNames);
    const SIZE_T size = devNames ? GlobalSize(devNames) : 0;
    if (!block || size < sizeof(DEVNAMES))
        return {};
    const DEVNAMES* names = reinterpret_cast<const DEVNAMES*>(block.Get());
    return {NameAt(block.Get(), size, names->wDriverOffset), NameAt(block.Get(), size, names->wDeviceOffset),
            NameAt(block.Get(), size, names->wOutputOffset)};
}

bool PrinterSettings::LoadDefaults()
{
    if (HasPrinter())
        return true;
    // PD_RETURNDEFAULT shows no dialog: it only reads the default printer.
    PRINTDLGW dialog{};
    // PD_RETURNDEFAULT requires both handles to be null on entry, as the zeroed structure has
    // them.
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDEFAULT;
    if (!PrintDlgW(&dialog))
        return false;
    Adopt(dialog.hDevMode, dialog.hDevNames);
    return HasPrinter();
}

void PrinterSettings::Adopt(HGLOBAL devMode, HGLOBAL devNames)
{
    // The same handle coming back is still owned here, and Reset would free it. After a Release
    // the member is null, so any returned block is simply taken over.
    if (devMode != devMode_.Get())
        devMode_.Reset(devMode);
    if (devNames != devNames_.Get())
        devNames_.Reset(devNames);
}

std::wstring PrinterSettings::DeviceName() const
{
    return ReadDeviceNames(devNames_.Get()).device;
}

OwnedDC PrinterSettings::CreateDC() const
{
    const DeviceNames names = ReadDeviceNames(devNames_.Get());
    if (names.device.empty())
        return OwnedDC();
    // Without a device mode the lock is empty, and the null pointer makes the driver use its
    // defaults.
    GlobalLockScope<DEVMODEW> mode(devMode_.Get());
    return OwnedDC(CreateDCW(names.driver.empty() ? nullptr : names.driver.c_str(), names.device.c_str(), nullptr,
                             mode.Get()));
}

bool PrinterSettings::MergeDriverSettings()
{
    std::wstring device = DeviceName();
    if (device.empty())
        return false;
    HANDLE opened = nullptr;
    if (!OpenPrinterW(device.data(), &opened, nullptr))
        return false;
    PrinterHandle printer(opened);
    // The driver's own device mode may be larger than the one we hold: ask
    // its size first and give it that much room.
    const LONG size = DocumentPropertiesW(nullptr, printer.Get(), device.data(), nullptr, nullptr, 0);
    // A failure is reported as a negative size, which this test catches too.
    if (size < static_cast<LONG>(sizeof(DEVMODEW)))
        return false;
    GlobalMemory merged(GlobalAlloc(GHND, static_cast<SIZE_T>(size)));
    if (!merged)
        return false;
    {
        // Both locks end with this inner block, before the assignment below frees the old device
        // mode.
        GlobalLockScope<DEVMODEW> out(merged.Get());
        GlobalLockScope<DEVMODEW> in(devMode_.Get());
        if (!out)
            return false;
        // With a device mode held, the driver merges it into its output; without one it writes its
        // own settings alone.
        const DWORD mode = in ? DM_IN_BUFFER | DM_OUT_BUFFER : DM_OUT_BUFFER;
        if (DocumentPropertiesW(nullptr, printer.Get(), device.data(), out.Get(), in.Get(), mode) != IDOK)
            return false;
    }
    // Replaced only after success, so a failure leaves the old settings in place.
    devMode_ = std::move(merged);
    return true;
}
