#pragma once

#include <cstdint>
#include <string>

#include "ByteSink.h"
#include "ByteSource.h"

class CanvasPage;
class ObjectList;

// The logo document file: an int32 format version, the page record (with its
// embedded background picture) and the object list. Logos ("vtl") embed every
// picture they use; templates ("vtt") keep the pictures' paths. The extension
// plays no part in reading.
constexpr int32_t DocumentFormatVersion = 1;

// The whole document into sink; false when a picture to embed cannot be read
// or the sink fails.
bool WriteDocument(ByteSink& sink, const CanvasPage& page, const ObjectList& objects, bool embed);
// A document from source into page and objects, renaming the top-level
// objects by their kinds. On failure reason says why, and page and objects
// hold what was read so far: read into fresh ones (LoadDocument does).
bool ReadDocument(ByteSource& source, CanvasPage& page, ObjectList& objects, std::string& reason);

// Saves into a new file beside path and puts it in path's place only after
// the whole document is written, so that a failed save leaves the previous
// file as it was. reason says why a save failed.
bool SaveDocument(const wchar_t* path, const CanvasPage& page, const ObjectList& objects, bool embed,
                  std::string& reason);
// Reads the document into a fresh page and list and puts them in place of
// page and objects only when the whole file was read; a failed open leaves
// both untouched and reason says why.
bool LoadDocument(const wchar_t* path, CanvasPage& page, ObjectList& objects, std::string& reason);
