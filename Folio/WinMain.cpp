#include "CFolioApp.h"
#include "CommandLine.h"
#include "GdiplusSession.h"

#include <windows.h>

// GDI+ starts before the entry and ends after the application object is gone.
static GdiplusSession gdiplusSession;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // The narrow command line would lose characters outside the code page.
    CFolioApp app;
    return app.Run(instance, ArgumentsOf(GetCommandLineW()));
}
