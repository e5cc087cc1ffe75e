/*
 * Decodes integers and embedded files from a byte source, checking declared sizes before memory or
 * decoding is spent on them.
 */
#include "ByteSource.h"

#include "PictureHeader.h"

bool ByteSource::ReadInt32(int32_t& value)
{
    uint8_t bytes[4];
    if (!ReadExact(bytes, sizeof bytes))
        return false;
    const uint32_t bits = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 |
                          uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
    // Set only once all four bytes have arrived, so a failed read leaves value as it was.
    value = static_cast<int32_t>(bits);
    return true;
}

bool ByteSource::ReadEmbedded(int32_t size, GrowArray<uint8_t>& bytes)
{
    if (size < 0 || static_cast<uint64_t>(size) > Remaining()) {
        NoteFailure(PictureTooLarge);
        return false;
    }
    if (!bytes.SetSize(size, false, true))
        return false;
    // Size 0 succeeds without a read.
    return size == 0 || ReadExact(bytes.GetData(), static_cast<uint32_t>(size));
}

bool ByteSource::ReadEmbeddedPicture(int32_t size, GrowArray<uint8_t>& bytes)
{
    return ReadEmbedded(size, bytes) && AcceptPicture(bytes);
}

bool ByteSource::AcceptPicture(const GrowArray<uint8_t>& bytes)
{
    const PictureHeader header = ReadPictureHeader(bytes.GetData(), static_cast<size_t>(bytes.GetCount()));
    if (!header.IsKnown() || header.FitsLimits())
        return true;
    // The temporary string lives until this statement ends, which is enough because NoteFailure
    // copies the text.
    NoteFailure(PictureRefusal(header, "a picture of the document").c_str());
    return false;
}
