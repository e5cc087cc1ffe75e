#pragma once
#include "CanvasChannel.h"

#include <windows.h>

// What a drop of a library item asks the canvas for, apart from any window.

// The list box of every library page that holds the thumbnails.
constexpr int ThumbnailListId = 2001;

// The insert command of row `row` of the Text page's list (its previews sort
// in this order: simple, circular, concave, projective, wave); false for a
// row beyond them.
bool TextRowCommand(int row, CanvasCommand* command);

// The picture an Objects preview stands for: folder + category + "\" +
// the preview's name with its extension replaced by "png" (a name without
// an extension gets one). False, out emptied, when the path does not fit
// MAX_PATH.
bool ObjectPicturePath(const char* objectsFolder, const char* category, const char* previewName, char* out);

// folder + name, a backslash put between them when the folder lacks one.
// False, out emptied, when the path does not fit MAX_PATH.
bool JoinFolderPath(const char* folder, const char* name, char* out);
