#include "DocumentFile.h"

#include <windows.h>

#include <cwchar>

#include "CanvasPage.h"
#include "GrowArray.h"
#include "MemorySink.h"
#include "MemorySource.h"
#include "ObjectList.h"
#include "TempFiles.h"

namespace {

// Passes reads through and keeps the first reason any reader gave for giving
// up; running out of input is a reason of its own.
class ReportingSource : public ByteSource {
public:
    explicit ReportingSource(ByteSource& inner) : inner_(inner) {}

    bool ReadExact(void* buffer, uint32_t bytes) override
    {
        if (inner_.ReadExact(buffer, bytes))
            return true;
        NoteFailure("the file ends early");
        return false;
    }
    uint64_t Remaining() const override { return inner_.Remaining(); }
    void NoteFailure(const char* reason) override
    {
        if (reason_.empty())
            reason_ = reason;
    }

    // The first reason noted, else fallback.
    std::string ReasonOr(const char* fallback) const { return reason_.empty() ? fallback : reason_; }

private:
    ByteSource& inner_;
    std::string reason_;
};

bool Fail(std::string& reason, std::string text)
{
    reason = std::move(text);
    return false;
}

// Owner of a file handle that closes it, and deletes the file unless kept.
class NewFile {
public:
    explicit NewFile(const wchar_t* path) : path_(path)
    {
        handle_ = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    ~NewFile()
    {
        Close();
        if (!kept_)
            DeleteFileW(path_);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool WriteAll(const GrowArray<uint8_t>& bytes)
    {
        if (handle_ == INVALID_HANDLE_VALUE)
            return false;
        DWORD written = 0;
        const DWORD count = static_cast<DWORD>(bytes.GetCount());
        return count == 0 || (WriteFile(handle_, bytes.GetData(), count, &written, nullptr) && written == count &&
                              FlushFileBuffers(handle_));
    }
    bool Close()
    {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle == INVALID_HANDLE_VALUE || CloseHandle(handle);
    }
    void Keep() { kept_ = true; }

private:
    const wchar_t* path_;
    HANDLE handle_;
    bool kept_ = false;
};

// The folder part of path ("." when it has none), for a new file beside it.
bool FolderOf(const wchar_t* path, wchar_t (&folder)[MAX_PATH])
{
    const wchar_t* slash = std::wcsrchr(path, L'\\');
    const wchar_t* other = std::wcsrchr(path, L'/');
    if (!slash || (other && other > slash))
        slash = other;
    if (!slash) {
        std::wcscpy(folder, L".");
        return true;
    }
    const size_t length = static_cast<size_t>(slash - path) + 1;
    // GetTempFileNameW needs room for the folder and 14 more characters.
    if (length + 14 >= MAX_PATH)
        return false;
    std::wmemcpy(folder, path, length);
    folder[length] = L'\0';
    return true;
}

} // namespace

bool WriteDocument(ByteSink& sink, const CanvasPage& page, const ObjectList& objects, bool embed)
{
    return sink.WriteInt32(DocumentFormatVersion) && page.Write(sink, embed) && objects.Write(sink, embed);
}

bool ReadDocument(ByteSource& source, CanvasPage& page, ObjectList& objects, std::string& reason)
{
    ReportingSource reporting(source);
    // Any version is read as the only format there is.
    int32_t version = 0;
    if (!reporting.ReadInt32(version))
        return Fail(reason, reporting.ReasonOr("the file is empty"));
    if (!page.Read(reporting))
        return Fail(reason, reporting.ReasonOr("the page record is not valid"));
    if (!objects.Read(reporting))
        return Fail(reason, reporting.ReasonOr("an object record is not valid"));
    objects.AssignDefaultNames(0, objects.GetCount(), true);
    return true;
}

bool SaveDocument(const wchar_t* path, const CanvasPage& page, const ObjectList& objects, bool embed,
                  std::string& reason)
{
    MemorySink sink;
    if (!WriteDocument(sink, page, objects, embed))
        return Fail(reason, embed ? "a picture of the document cannot be read" : "memory ran out");
    wchar_t folder[MAX_PATH];
    wchar_t partPath[MAX_PATH];
    if (!FolderOf(path, folder) || GetTempFileNameW(folder, L"VTL", 0, partPath) == 0)
        return Fail(reason, "no new file can be made in the document's folder");
    NewFile part(partPath);
    if (!part.WriteAll(sink.GetBytes()) || !part.Close())
        return Fail(reason, "the file cannot be written completely; the previous file is unchanged");
    if (!MoveFileExW(partPath, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Fail(reason, "the file cannot be replaced; the previous file is unchanged");
    part.Keep();
    return true;
}

bool LoadDocument(const wchar_t* path, CanvasPage& page, ObjectList& objects, std::string& reason)
{
    GrowArray<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return Fail(reason, "the file cannot be read");
    MemorySource source(bytes.GetData(), static_cast<size_t>(bytes.GetCount()));
    CanvasPage freshPage;
    ObjectList freshObjects;
    if (!ReadDocument(source, freshPage, freshObjects, reason))
        return false;
    page.Record() = freshPage.Record();
    page.Reset();
    objects.Swap(freshObjects);
    return true;
}
