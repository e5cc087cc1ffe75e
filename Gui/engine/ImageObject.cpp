/*
 * Keeps a picture object's saved record and its loaded picture in step through loading, copying,
 * reading, writing and drawing. Reading a document only fills the record and settles on a file
 * path; the picture is loaded when RenderBase finds none held. LoadImage does that loading and
 * stores the path only after it has worked. Assign and ReadPart drop the held picture, so that the
 * next rendering loads the one the new record names.
 */
#include "ImageObject.h"

#include <cstring>
#include <cwchar>
#include <new>

#include "BitmapLimits.h"
#include "DataFolders.h"
#include "TempFiles.h"

namespace {

// The library file of a template's picture object, as a UTF-16 path; false
// when the names are not plain file names or the path does not fit.
bool LibraryPicturePath(const ImageRecord& record, wchar_t (&out)[ImageRecord::PathLength])
{
    char folder[ImageRecord::NameLength];
    char file[ImageRecord::NameLength];
    std::memcpy(folder, record.categoryFolder, sizeof(folder));
    std::memcpy(file, record.fileName, sizeof(file));
    char path[MAX_PATH];
    if (!GetLibraryFilePath(folder, file, path, DataFolder::Objects))
        return false;
    // The length -1 converts the terminator too. Zero comes back for bytes the code page cannot
    // map and for a path longer than out, so neither yields a wrong or cut name.
    return MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path, -1, out, ImageRecord::PathLength) > 0;
}

} // namespace

ImageObject::ImageObject()
{
    record.type = static_cast<int32_t>(ObjectType::Image);
    record.brush.color1 = 0xFFFFFFFFu;
    record.brush.color2 = 0xFFFFFFFFu;
    // An all-zero record has an empty path, which LoadImage refuses: a new object cannot be
    // rendered before it is given a path.
    std::memset(&image_, 0, sizeof(image_));
}

bool ImageObject::NeedsPrepare() const
{
    return dirty.AnyCommonSet() || dirty.imageSource;
}

bool ImageObject::NeedsRebuild() const
{
    return dirty.size || dirty.imageSource || dirty.brush;
}

int64_t ImageObject::HeldPixels() const
{
    return GraphicObject::HeldPixels() + PixelsOf(picture_.Bitmap());
}

bool ImageObject::Assign(const GraphicObject& other)
{
    const auto* image = dynamic_cast<const ImageObject*>(&other);
    // The common part is copied first, so a refusal here leaves this object's picture and record
    // as they were.
    if (!image || !GraphicObject::CopyFrom(other))
        return false;
    ReleaseImage();
    // Only the record is copied, not the loaded picture: the copy loads its own from the same path
    // when it is rendered.
    std::memcpy(&image_, &image->image_, sizeof(image_));
    return true;
}

std::unique_ptr<GraphicObject> ImageObject::Clone() const
{
    std::unique_ptr<ImageObject> copy(new (std::nothrow) ImageObject());
    if (!copy || !copy->Assign(*this))
        return nullptr;
    return copy;
}

bool ImageObject::LoadImage(const wchar_t* path)
{
    // Marked before anything can fail, because the old picture is dropped even when the new one
    // does not load.
    MarkDirty(DirtyFlag::ImageSource);
    ReleaseImage();
    if (!path)
        return false;
    // Copied first: path may be the record's own field.
    wchar_t file[ImageRecord::PathLength];
    std::wcsncpy(file, path, ImageRecord::PathLength - 1);
    file[ImageRecord::PathLength - 1] = L'\0';
    if (file[0] == L'\0')
        return false;
    std::string reason;
    if (!picture_.Load(file, reason))
        return false;
    // Stored last, so a failed load leaves the record's previous path in place.
    image_.SetPath(file);
    return true;
}

void ImageObject::ReleaseImage()
{
    picture_.Release();
}

bool ImageObject::RenderBase()
{
    if (!picture_) {
        wchar_t path[ImageRecord::PathLength];
        image_.GetPath(path);
        if (!LoadImage(path))
            return false;
    }
    return RenderFromPicture(*picture_.Bitmap(), true);
}

bool ImageObject::ReadPart(ByteSource& source)
{
    ReleaseImage();
    ImageRecord incoming;
    if (!source.ReadExact(&incoming, sizeof(incoming)))
        return false;
    incoming.TerminateStrings();
    GrowArray<uint8_t> bytes;
    if (!source.ReadEmbeddedPicture(incoming.embeddedImageSize, bytes))
        return false;
    // The record changes only after the incoming one and its embedded bytes have been read in
    // full.
    std::memcpy(&image_, &incoming, sizeof(image_));

    wchar_t path[ImageRecord::PathLength];
    if (bytes.GetCount() == 0) {
        // Read once only to prove that the document can be shown.
        if (!LibraryPicturePath(image_, path) || !ReadWholeFile(path, bytes)) {
            source.NoteFailure("a picture of the objects library cannot be read");
            return false;
        }
        if (!source.AcceptPicture(bytes))
            return false;
    } else if (!WriteTempFile(path, bytes)) {
        return false;
    }
    // Replaces whatever path came with the record, so later loads use the file found or written
    // here.
    image_.SetPath(path);
    return true;
}

bool ImageObject::WritePart(ByteSink& sink, bool embed) const
{
    ImageRecord copy;
    std::memcpy(&copy, &image_, sizeof(copy));
    // Cleared because the live record may still hold the size from an embedded picture it was read
    // with; without the bytes behind it, that size would mislead the reader.
    copy.embeddedImageSize = 0;
    GrowArray<uint8_t> bytes;
    if (embed) {
        wchar_t path[ImageRecord::PathLength];
        image_.GetPath(path);
        if (!ReadWholeFile(path, bytes))
            return false;
        copy.SetPath(nullptr);
        copy.embeddedImageSize = bytes.GetCount();
    }
    // The record goes first: its size field tells ReadPart how many picture bytes follow.
    if (!sink.WriteAll(&copy, sizeof(copy)))
        return false;
    return copy.embeddedImageSize == 0 ||
           sink.WriteAll(bytes.GetData(), static_cast<uint32_t>(bytes.GetCount()));
}
