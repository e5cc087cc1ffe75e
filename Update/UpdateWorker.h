#pragma once
#include <windows.h>

// The worker thread: downloads the server's version file, compares it with
// the installed one, makes its offers and then asks the window to close.
unsigned __stdcall UpdateWorker(void* unused);

// Opens the address with the shell's default verb.
void OpenWebPage(HWND owner, const char* address, int showCommand);

// The text shown instead of the new major version's question when the
// downloaded file names a page that is not a web address.
constexpr const char* RefusedWebPageText =
    "The web page named for the new major version is not a web address and was not opened.\r\n";
