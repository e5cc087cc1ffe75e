#include "UpdateMain.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // Started with one empty argument, which tells the checker nothing.
    return UpdateMain(instance);
}
