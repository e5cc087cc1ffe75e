#pragma once

#include <cstdint>

#include "GrowArray.h"

// A bounded source of bytes that record codecs read from: a memory buffer in
// tests and for embedded data, an open file for documents. Remaining() lets a
// reader refuse a size that the input cannot hold before it allocates.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Reads exactly bytes bytes into buffer, or fails.
    virtual bool ReadExact(void* buffer, uint32_t bytes) = 0;
    virtual uint64_t Remaining() const = 0;

    // A little-endian int32.
    bool ReadInt32(int32_t& value);
    // A file embedded in a document, read whole. A negative size, or one
    // past what is left, fails with PictureTooLarge before anything is
    // allocated; 0 gives an empty buffer.
    bool ReadEmbedded(int32_t size, GrowArray<uint8_t>& bytes);
    // An embedded picture file, read whole as by ReadEmbedded. One whose
    // header declares more pixels than a picture may have fails with the
    // reason before anything decodes it; bytes of no known kind are kept
    // (they fail when the picture is loaded).
    bool ReadEmbeddedPicture(int32_t size, GrowArray<uint8_t>& bytes);
    // False, noting the reason, for picture bytes whose header declares more
    // pixels than a picture may have.
    bool AcceptPicture(const GrowArray<uint8_t>& bytes);

    // Told why a reader gives up on the input, so that whoever opened it can
    // say so; a source that nobody asks ignores it. The text is copied.
    virtual void NoteFailure(const char* reason) { (void)reason; }
    // Told how many pixels an object read from the input holds, its own
    // bitmaps and pictures; false when the input's objects hold more than it
    // allows. A source that nobody counts allows any number.
    virtual bool SpendPixels(int64_t pixels)
    {
        (void)pixels;
        return true;
    }
    // The reason given when an embedded picture's or shape's size exceeds
    // the input.
    static constexpr const char* PictureTooLarge = "an embedded file runs past the end of the file";
};
