#pragma once
#include "Handles.h"

#include <windows.h>

#include <string>

// The application's printer: the printer's device mode and names as the
// common dialogs hand them around, owned here between dialogs.
class PrinterSettings
{
public:
    bool HasPrinter() const { return static_cast<bool>(devNames_); }

    // Takes the system's default printer when none is chosen yet; false when
    // there is none.
    bool LoadDefaults();

    // The dialogs take the handles while they run; Adopt takes back whatever
    // they leave, freeing nothing that they may have freed already.
    HGLOBAL ReleaseDevMode() { return devMode_.Release(); }
    HGLOBAL ReleaseDevNames() { return devNames_.Release(); }
    void Adopt(HGLOBAL devMode, HGLOBAL devNames);

    std::wstring DeviceName() const;

    // A device context of the printer with its current settings; none when
    // there is no printer or the driver refuses.
    OwnedDC CreateDC() const;

    // Lets the driver merge its own current settings into the device mode.
    bool MergeDriverSettings();

private:
    GlobalMemory devMode_;
    GlobalMemory devNames_;
};

// The names that a DEVNAMES block holds; empty when the block is malformed.
struct DeviceNames
{
    std::wstring driver;
    std::wstring device;
    std::wstring port;
};
DeviceNames ReadDeviceNames(HGLOBAL devNames);
