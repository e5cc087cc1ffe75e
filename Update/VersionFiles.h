#pragma once

// 1 when the server's version is newer than the installed one, 0 when it is
// not, -1 when the installed version file cannot be read, -2 when the
// downloaded one cannot be read; each failure is told in a message box.
int CompareVersions();

// What the downloaded version file announces of a new major version: its
// number (0 when none) and its web page (empty when none).
struct MajorVersionOffer
{
    int number = 0;
    char webPage[1024] = "";
};
MajorVersionOffer ReadMajorVersionOffer();
