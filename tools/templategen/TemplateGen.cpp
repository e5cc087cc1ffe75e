// templategen: writes the installed template folders, one sub-folder per
// kind of business, each template a document with its thumbnail.
//   templategen OUT-FOLDER
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "DataFolders.h"
#include "GdiplusSession.h"
#include "TemplateBuilder.h"
#include "TemplateDesign.h"

namespace {

GdiplusSession gdiplus;

std::wstring Widen(const char* text)
{
    wchar_t wide[MAX_PATH];
    return MultiByteToWideChar(CP_ACP, 0, text, -1, wide, MAX_PATH) ? std::wstring(wide) : std::wstring();
}

bool MakeFolder(const std::wstring& folder)
{
    return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2 || !gdiplus.IsStarted()) {
        std::fputs("usage: templategen OUT-FOLDER\n", stderr);
        return 2;
    }
    std::wstring out = argv[1];
    LocalFree(argv);
    if (out.back() != L'\\')
        out += L'\\';
    int count = 0;
    const TemplateDesign* designs = GetTemplateDesigns(count);
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const std::wstring folder = out + Widen(designs[i].folder) + L"\\";
        std::string reason = "the folder cannot be made";
        if (!MakeFolder(out) || !MakeFolder(folder) || !WriteTemplate(designs[i], folder, reason)) {
            std::fprintf(stderr, "templategen: %s\\%s: %s\n", designs[i].folder, designs[i].name, reason.c_str());
            ++failed;
        }
    }
    // The documents' shapes and pictures were drawn from this run's own
    // temporary folder.
    ClearTempFolder();
    return failed ? 1 : 0;
}
