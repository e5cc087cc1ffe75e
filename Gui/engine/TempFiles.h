#pragma once

#include <cstdint>

#include "GrowArray.h"

// Temporary files that hold pictures embedded in documents while the program
// runs. They are made in the folder given to SetTempFileFolder; when none is
// set, in this process's own sub-folder of the program's "UI\\Temp\\" folder
// (made when missing); when that fails, in the system's temporary folder.
constexpr int32_t TempPathLength = 260;
// At most this many of a process's temporary files lie in one folder: the
// files after them go into numbered sub-folders ("1\\", "2\\", ...) of the
// chosen or the process's own folder.
constexpr uint32_t TempFilesPerFolder = 256;

// folder: with or without a trailing backslash; null or empty unsets it.
void SetTempFileFolder(const wchar_t* folder);
// Creates a new empty file named "LGO....tmp" and puts its full path into
// path; false when no file could be made.
bool MakeTempFileName(wchar_t (&path)[TempPathLength]);
// Writes bytes to a new temporary file whose path goes into path.
bool WriteTempFile(wchar_t (&path)[TempPathLength], const GrowArray<uint8_t>& bytes);
// The whole file, the buffer sized exactly; an empty file gives an empty
// buffer. False when the file cannot be read or exceeds 2 GB.
bool ReadWholeFile(const wchar_t* path, GrowArray<uint8_t>& bytes);
