// vtldoc: prints, renders and re-saves logo documents; see RunDocumentTool.
#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "DataFolders.h"
#include "DocumentTool.h"
#include "GdiplusSession.h"

namespace {

GdiplusSession gdiplus;

} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || !gdiplus.IsStarted()) {
        std::fputs("error: the tool cannot start\n", stdout);
        return 1;
    }
    std::string output;
    const int code = RunDocumentTool(argc, argv, output);
    LocalFree(argv);
    // The embedded pictures of the opened document lie in this run's own
    // temporary folder.
    ClearTempFolder();
    // Lines end in "\n" alone, on Windows too, for the scripts that read them.
    FILE* stream = code == 2 ? stderr : stdout;
    _setmode(_fileno(stream), _O_BINARY);
    std::fputs(output.c_str(), stream);
    std::fflush(stdout);
    return code;
}
