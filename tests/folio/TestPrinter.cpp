/*
 * Installs a PostScript printer for the test run and removes it afterwards. A global test
 * environment calls Install before the first test and Remove after the last. Installing writes the
 * printer description, adds the driver that reads it, then the printer that uses the driver, and
 * last makes it the default. The outcome stays in one shared string, which tests read through
 * Failure before they rely on the printer.
 */
#include "TestPrinter.h"

#include <windows.h>
#include <winspool.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr const wchar_t* DriverName = L"Folio Test PostScript";

// Not empty at first, so a test that asks before any setup sees a failure, not a ready printer.
std::string failure = "the test printer was not set up";

// Call it right after the failing step: a further system call may replace the error code.
std::string Failed(const char* step)
{
    return std::string(step) + " failed with error " + std::to_string(GetLastError());
}

// The spooler ships a generic PostScript description among its resources;
// the PostScript driver reads it as the printer's data file.
std::string WriteGenericPpd(std::wstring& path)
{
    const HMODULE spooler = LoadLibraryW(L"winspool.drv");
    // Each step passes null on, so one check after the chain covers them all. The module stays
    // loaded, which keeps the resource's memory valid while it is written out.
    const HRSRC resource = spooler ? FindResourceW(spooler, MAKEINTRESOURCEW(1), L"PPDFILE") : nullptr;
    const HGLOBAL loaded = resource ? LoadResource(spooler, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = resource ? SizeofResource(spooler, resource) : 0;
    if (!data || size == 0)
        return Failed("finding the spooler's PPD resource");
    wchar_t folder[MAX_PATH] = L"";
    DWORD needed = 0;
    // The size is in bytes, not characters, hence sizeof on the whole array.
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed))
        return Failed("GetPrinterDriverDirectory");
    path = std::wstring(folder) + L"\\FolioTest.ppd";
    // Replaces a description left by an earlier run.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Failed("writing the PPD");
    DWORD written = 0;
    const BOOL ok = WriteFile(file, data, size, &written, nullptr);
    CloseHandle(file);
    // A short write counts as a failure too, since the driver would read a truncated description.
    return ok && written == size ? std::string() : Failed("writing the PPD");
}

std::string InstallPrinter()
{
    std::wstring ppd;
    std::string problem = WriteGenericPpd(ppd);
    if (!problem.empty())
        return problem;
    // The spooler structures take pointers to writable text, so the names live in local strings
    // that must last until the calls return.
    std::wstring driverName = DriverName, driverFile = L"wineps.drv", dataType = L"RAW";
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = driverName.data();
    driver.pDriverPath = driverFile.data();
    driver.pDataFile = ppd.data();
    driver.pConfigFile = driverFile.data();
    driver.pDefaultDataType = dataType.data();
    const DWORD copy = APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY;
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), copy))
        return Failed("AddPrinterDriverEx");

    std::wstring printerName = TestPrinter::Name, port = L"FILE:", processor = L"WinPrint";
    HANDLE existing = nullptr;
    // A printer left by an interrupted run is kept and used, so installing twice does not fail.
    if (OpenPrinterW(printerName.data(), &existing, nullptr)) {
        ClosePrinter(existing);
    } else {
        PRINTER_INFO_2W printer{};
        // The FILE: port sends the job to a file instead of a device.
        printer.pPrinterName = printerName.data();
        printer.pPortName = port.data();
        printer.pDriverName = driverName.data();
        printer.pPrintProcessor = processor.data();
        printer.pDatatype = dataType.data();
        printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
        const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
        if (!added)
            return Failed("AddPrinter");
        ClosePrinter(added);
    }
    if (!SetDefaultPrinterW(TestPrinter::Name))
        return Failed("SetDefaultPrinter");
    return {};
}

void RemovePrinter()
{
    std::wstring name = TestPrinter::Name;
    // DeletePrinter needs a handle opened with full access. The handle must still be closed after
    // the deletion, and a printer that is not there is passed over.
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    if (OpenPrinterW(name.data(), &printer, &access)) {
        DeletePrinter(printer);
        ClosePrinter(printer);
    }
}

class TestPrinterEnvironment : public testing::Environment
{
public:
    void SetUp() override { TestPrinter::Install(); }
    void TearDown() override { TestPrinter::Remove(); }
};

// The variable exists only for its initializer, which registers the environment before main runs.
// GoogleTest owns the object and deletes it, so nothing here may.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new TestPrinterEnvironment);

} // namespace

const std::string& TestPrinter::Failure()
{
    return failure;
}

void TestPrinter::Remove()
{
    RemovePrinter();
    // Makes any test that needs the printer fail its first check until Install succeeds again.
    failure = "the test printer was removed";
}

std::string TestPrinter::Install()
{
    failure = InstallPrinter();
    return failure;
}
