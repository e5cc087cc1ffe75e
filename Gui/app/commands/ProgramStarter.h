#pragma once
class UIWnd;

// The companion programs installed beside the editor. Each is started by its
// full path in the program folder, never looked up along the PATH, without
// waiting for it; a failed start is reported to the user with owner's
// message box. True when the program was started.
bool StartUpdateProgram(UIWnd* owner);
// The print program gets the image's path, unquoted, as everything after its
// own name on its command line.
bool StartPrintProgram(UIWnd* owner, const char* imagePath);
