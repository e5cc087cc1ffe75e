#pragma once
#include <windows.h>

// The checker's texts by index (0 to 10); any other index gives the empty text.
enum UpdateText
{
    TextNewVersion = 0,
    TextServerUnreachableBox = 1,
    TextUnused = 2,
    TextConfirmStop = 3,
    TextUpToDate = 4,
    TextSuccess = 5,
    TextChecking = 6,
    TextServerFileError = 7,
    TextServerUnreachable = 8,
    TextNewMajorVersion = 9,
    TextVersionFileError = 10,
};

// The text is constant and shared by both threads: no copy is made.
const char* UpdateMessage(int index);

// The message boxes of the checker: caption "Vantorel Update", owned by the
// checker's window. They answer the button pressed.
void ShowUpdateInfo(const char* text);
int AskUpdateQuestion(const char* text);
