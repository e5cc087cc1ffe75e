/*
 * Turns a picture file, or its bytes, into a GDI+ bitmap backed by a private memory copy. Load and
 * LoadBytes each drop the old picture, fill a movable global block and hand it to Decode, which
 * checks the header, wraps the block in a stream and decodes from that. On failure no picture is
 * held and reason receives a short text; on success reason is left as it was.
 */
#include "PictureFile.h"

#include <cstring>

#include "GlobalLockScope.h"
#include "PictureHeader.h"

namespace {

// Returns false so that a caller can set the reason and leave in one statement.
bool Fail(std::string& reason, const char* text)
{
    reason = text;
    return false;
}

// A movable global block, freed unless handed on.
class GlobalBlock
{
public:
    explicit GlobalBlock(size_t size) : handle_(GlobalAlloc(GMEM_MOVEABLE, size)) {}
    ~GlobalBlock()
    {
        if (handle_)
            GlobalFree(handle_);
    }
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;

    HGLOBAL Get() const { return handle_; }
    // Clearing the handle keeps the destructor from freeing a block that now belongs to someone
    // else.
    HGLOBAL Release()
    {
        const HGLOBAL handle = handle_;
        handle_ = nullptr;
        return handle;
    }

private:
    HGLOBAL handle_;
};

class FileScope
{
public:
    explicit FileScope(HANDLE file) : file_(file) {}
    ~FileScope()
    {
        if (file_ != INVALID_HANDLE_VALUE)
            CloseHandle(file_);
    }
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

    HANDLE Get() const { return file_; }

private:
    HANDLE file_;
};

const char* const CannotRead = "the file cannot be read";

} // namespace

PictureFile::~PictureFile()
{
    Release();
}

// The bitmap goes first because it still reads from the stream; the stream's release then frees
// the memory block.
void PictureFile::Release()
{
    bitmap_.reset();
    if (stream_) {
        stream_->Release();
        stream_ = nullptr;
    }
}

bool PictureFile::Load(const wchar_t* path, std::string& reason)
{
    Release();
    if (!path || !path[0])
        return Fail(reason, CannotRead);
    // The file may be deleted or replaced while the picture is shown.
    const FileScope file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (file.Get() == INVALID_HANDLE_VALUE || !GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0)
        return Fail(reason, CannotRead);
    // This limit also keeps the later casts of the size to size_t and DWORD from cutting it off.
    if (static_cast<uint64_t>(size.QuadPart) > MaxBytes)
        return Fail(reason, "the file is larger than 512 MB");
    const size_t count = static_cast<size_t>(size.QuadPart);
    GlobalBlock memory(count);
    if (!memory.Get())
        return Fail(reason, "memory ran out");
    {
        // The inner scope ends the lock before the block is handed to Decode.
        const GlobalLockScope lock(memory.Get());
        DWORD read = 0;
        if (!lock.Data() || !ReadFile(file.Get(), lock.Data(), static_cast<DWORD>(count), &read, nullptr) ||
            read != count)
            return Fail(reason, CannotRead);
    }
    // Decode owns the block from here on, whether or not it succeeds.
    return Decode(memory.Release(), count, reason);
}

bool PictureFile::LoadBytes(const uint8_t* bytes, size_t size, std::string& reason)
{
    Release();
    if (!bytes || size == 0)
        return Fail(reason, "the picture is empty");
    GlobalBlock memory(size);
    if (!memory.Get())
        return Fail(reason, "memory ran out");
    {
        const GlobalLockScope lock(memory.Get());
        if (!lock.Data())
            return Fail(reason, "memory ran out");
        std::memcpy(lock.Data(), bytes, size);
    }
    return Decode(memory.Release(), size, reason);
}

bool PictureFile::Decode(HGLOBAL memory, size_t size, std::string& reason)
{
    {
        const GlobalLockScope lock(memory);
        // A block that could not be locked is passed on with size 0, so the header reader is not
        // told of bytes it cannot reach.
        const std::string refusal = PictureRefusal(ReadPictureHeader(lock.Data(), lock.Data() ? size : 0));
        if (!refusal.empty()) {
            GlobalFree(memory);
            return Fail(reason, refusal.c_str());
        }
    }
    // The stream frees the block when it is released.
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream_))) {
        GlobalFree(memory);
        stream_ = nullptr;
        return Fail(reason, "memory ran out");
    }
    // The block may be larger than asked for; the stream ends with the file.
    ULARGE_INTEGER length;
    length.QuadPart = size;
    if (FAILED(stream_->SetSize(length))) {
        // The stream owns the block by now, so releasing the stream is enough; a GlobalFree here
        // would free it twice.
        Release();
        return Fail(reason, "memory ran out");
    }
    // Embedded colour management stays off: the programs draw plain sRGB.
    // GDI+ objects come from its own allocator, which answers null rather than throwing.
    std::unique_ptr<Gdiplus::Bitmap> bitmap(new Gdiplus::Bitmap(stream_, FALSE));
    // The constructor reports failure only through its status, so a non-null object may still hold
    // no picture.
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0) {
        Release();
        return Fail(reason, "the picture cannot be decoded");
    }
    // Stored only after every check has passed, so Bitmap() never returns a half-decoded picture.
    bitmap_ = std::move(bitmap);
    return true;
}
