#pragma once
#include <windows.h>

#include <string>

// Writes a PNG of the given size and resolution: red in its top half, blue
// in its bottom half. False when GDI+ could not write it.
bool WritePicture(const std::wstring& path, int width, int height, float dpi);

// Text from the ANSI file functions as UTF-16, through the active code page.
std::wstring AnsiToWide(const std::string& text);
