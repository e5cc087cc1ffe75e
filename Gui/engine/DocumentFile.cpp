/*
 * Turns a document into bytes and back, and moves those bytes to and from disk. Saving builds the
 * whole document in memory and then hands it to a replacement file, while loading reads the whole
 * file and parses it into a fresh page and list. Either way the caller's file or objects change
 * only in the last step, after everything that can fail has succeeded. Parsing goes through a
 * wrapper source that remembers why a reader gave up, so that a precise reason can replace the
 * general one.
 */
#include "DocumentFile.h"

#include <windows.h>

#include <cstdio>

#include "BitmapLimits.h"
#include "CanvasPage.h"
#include "GrowArray.h"
#include "MemorySink.h"
#include "MemorySource.h"
#include "ObjectList.h"
#include "ReplacingFile.h"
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
        // Later failures are often only consequences of the first one, so once a reason is held it
        // is not overwritten.
        if (reason_.empty())
            reason_ = reason;
    }
    bool SpendPixels(int64_t pixels) override
    {
        // The total covers the whole document, not one object. It is added to before the test, so
        // a total equal to the limit still passes, and a refused request stays counted.
        spent_ += pixels;
        if (spent_ <= MaxDocumentPixels)
            return true;
        char reason[128];
        std::snprintf(reason, sizeof(reason), "the objects of the document need more than %lld pixels of bitmaps",
                      static_cast<long long>(MaxDocumentPixels));
        NoteFailure(reason);
        return false;
    }

    // The first reason noted, else fallback.
    std::string ReasonOr(const char* fallback) const { return reason_.empty() ? fallback : reason_; }

private:
    ByteSource& inner_;
    std::string reason_;
    int64_t spent_ = 0;
};

bool Fail(std::string& reason, std::string text)
{
    reason = std::move(text);
    return false;
}

} // namespace

bool WriteDocument(ByteSink& sink, const CanvasPage& page, const ObjectList& objects, bool embed)
{
    // The order here is the file's layout and has to match the order of reads in ReadDocument. The
    // chain stops at the first part that fails, leaving the sink with a partial document.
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
    // Writing to memory first means that a failure here happens before any new file has been made.
    if (!WriteDocument(sink, page, objects, embed))
        return Fail(reason, embed ? "a picture of the document cannot be read" : "memory ran out");
    ReplacingFile part(path, L"VTL");
    if (!part.IsReady())
        return Fail(reason, "no new file can be made in the document's folder");
    const GrowArray<uint8_t>& bytes = sink.GetBytes();
    // Close is tested as well as Write, and both come before Commit, so the old file is replaced
    // only by one whose writing and closing were reported as successful.
    if (!part.Write(bytes.GetData(), static_cast<uint64_t>(bytes.GetCount())) || !part.Close())
        return Fail(reason, "the file cannot be written completely; the previous file is unchanged");
    if (!part.Commit())
        return Fail(reason, "the file cannot be replaced; the previous file is unchanged");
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
    // Nothing from here on reports failure. The swap leaves the caller's former objects in
    // freshObjects, which goes away when the function returns.
    page.Record() = freshPage.Record();
    page.Reset();
    objects.Swap(freshObjects);
    return true;
}
