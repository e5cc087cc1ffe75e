#pragma once

// True for a text that the shell may open as a web page: it starts with
// http:// or https:// (in any case), names something after the scheme and
// holds no control characters. Anything else could make the shell start a
// program or open a local file.
bool IsWebAddress(const char* text);
