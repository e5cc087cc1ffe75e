#include "GdiplusSession.h"
#include "ProgramEntry.h"

// GDI+ runs for the whole life of the entry.
static GdiplusSession gdiplusSession;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    return RunProgram(instance, commandLine, showCommand);
}
