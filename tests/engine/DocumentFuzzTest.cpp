/*
 * Feeds damaged documents to `ReadDocument` from memory and accepts either a load or a refusal
 * with a reason. Three sample documents are written once, then loaded whole, cut at each shorter
 * length, and with random changes from a fixed seed. Each load runs while a second thread watches
 * its deadline. The process's handle and GDI object counts, taken before and after the damaged
 * loads, must not have grown.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CanvasPage.h"
#include "DocumentFile.h"
#include "DocumentFolder.h"
#include "FolderListing.h"
#include "GroupObject.h"
#include "ImageObject.h"
#include "MemorySource.h"
#include "ObjectList.h"

namespace {

// Ends the test process when one load takes longer than the limit: a hang
// must fail the run instead of stopping it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
    // The flag is set under the lock that `Watch` holds when it tests it. The join is needed
    // because destroying a `std::thread` that is still joinable ends the program.
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // Starts a new time limit for the next load. The thread need not be woken, as it looks at the
    // deadline every 50 ms anyway.
    void Arm(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
        deadline_ = std::chrono::steady_clock::now() + limit_;
        armed_ = true;
    }
    void Disarm()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        armed_ = false;
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            // Waiting releases the mutex, which is what lets `Arm` and `Disarm` get in. A wake-up
            // without cause does no harm, since both conditions are tested afresh each time round.
            wake_.wait_for(lock, std::chrono::milliseconds(50));
            if (armed_ && std::chrono::steady_clock::now() > deadline_) {
                std::fprintf(stderr, "A document load did not end: %s\n", what_.c_str());
                // `TerminateProcess` runs no exit code of the program, so the message is flushed
                // beforehand.
                std::fflush(stderr);
                TerminateProcess(GetCurrentProcess(), 3);
            }
        }
    }

    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_;
    // Taken from the steady clock, so that setting the system time can neither trigger nor delay
    // the end.
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool stopping_ = false;
    // Must stay the last member: members are built in the order of declaration, and the thread
    // uses the mutex and the flags as soon as it starts.
    std::thread thread_;
};

// A fixed-seed generator, so that every run feeds the same inputs.
class Mutator {
public:
    // A 32-bit xorshift step. It never leaves zero once there and never reaches it from another
    // value, so the seed must not be zero.
    uint32_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Gives 0 to `limit - 1`; a limit of zero would divide by zero.
    uint32_t Below(uint32_t limit) { return Next() % limit; }

    // One to three changes: a random byte, or an int32 set to a value that
    // readers must refuse or survive.
    std::vector<uint8_t> Mutate(const std::vector<uint8_t>& bytes)
    {
        static const int32_t extremes[] = {0, -1, 1, 2, 3, 0x7FFFFFFF, INT32_MIN, 0x10000, 64, 20001};
        std::vector<uint8_t> out = bytes;
        const uint32_t changes = 1 + Below(3);
        for (uint32_t i = 0; i < changes; ++i) {
            // Needs input that is not empty. Changes may fall on the same place or write the value
            // already there, so a mutation can equal its original.
            const size_t at = Below(static_cast<uint32_t>(out.size()));
            // The last three offsets have no room for an int32 and always get a single byte: in
            // 874 bytes, offset 870 still fits and 871 does not.
            if (Below(2) == 0 || at + 4 > out.size()) {
                out[at] = static_cast<uint8_t>(Next());
            } else {
                const int32_t value = extremes[Below(sizeof(extremes) / sizeof(extremes[0]))];
                std::memcpy(out.data() + at, &value, sizeof(value));
            }
        }
        return out;
    }

private:
    uint32_t state_ = 0x2545F491u;
};

struct Counts {
    DWORD handles = 0;
    DWORD gdiObjects = 0;
};

Counts ProcessCounts()
{
    Counts counts;
    GetProcessHandleCount(GetCurrentProcess(), &counts.handles);
    counts.gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    return counts;
}

class DocumentFuzz : public DocumentFolder {
protected:
    std::vector<uint8_t> Saved(const CanvasPage& page, const ObjectList& objects, bool embed)
    {
        return WrittenBytes([&](ByteSink& sink) { return WriteDocument(sink, page, objects, embed); });
    }

    // Loads the bytes into a fresh document under the watchdog; a failure
    // must come with a reason.
    void Load(const std::vector<uint8_t>& bytes, const std::string& what)
    {
        // Only the reading is timed; the page and the objects are destroyed after the watchdog is
        // disarmed.
        watchdog.Arm(what);
        CanvasPage page;
        ObjectList objects;
        MemorySource source(bytes.data(), bytes.size());
        std::string reason;
        const bool loaded = ReadDocument(source, page, objects, reason);
        watchdog.Disarm();
        // A changed document may still be valid, so success is accepted as well; only a refusal
        // without a reason is an error.
        EXPECT_TRUE(loaded || !reason.empty()) << what;
        ++loads;
        // Loads that embed pictures leave temporary files; keep the folder small.
        if (loads % 256 == 0)
            ClearTemporaryFiles();
    }

    void ClearTemporaryFiles()
    {
        // The fixture directs temporary files into its own folder, so this listing finds them
        // there. A null listing ends the loop before its first step.
        const std::unique_ptr<StringList> files = ListFolder(folder.Path().c_str(), "LGO*.tmp", ListFolderMode::Files);
        for (int i = 0; files && i < files->GetCount(); ++i)
            DeleteFileA(folder.PathOf(files->GetString(i)).c_str());
    }

    // An empty logo; a logo that embeds a background, a picture and a brush
    // picture; a template of groups nested three deep around a library
    // picture. Every file a load touches costs about a millisecond under Wine.
    std::vector<std::vector<uint8_t>> SampleDocuments()
    {
        std::vector<std::vector<uint8_t>> documents;
        {
            CanvasPage page;
            ObjectList objects;
            documents.push_back(Saved(page, objects, true));
        }
        {
            CanvasPage page;
            page.Record().width = 24;
            page.Record().height = 16;
            wchar_t background[PageRecord::PathLength] = {};
            std::wcscpy(background, WritePicture("back.bmp", MakeSolidBmpFile(2, 2, RGB(0, 0, 200))).c_str());
            page.Record().SetBackgroundImagePath(background);
            page.Record().useBackgroundImage = 1;
            page.Record().tileImage = 1;
            ObjectList objects;
            auto* image = AddPicture(objects, "red.bmp");
            image->Effects().CreateEffect(EffectId::Invert);
            image->Record().brush.kind = static_cast<int32_t>(BrushKind::Image);
            image->Record().brush.SetImagePath(WritePicture("brush.bmp", MakeSolidBmpFile(2, 2, RGB(0, 90, 0))).c_str());
            documents.push_back(Saved(page, objects, true));
        }
        CanvasPage page;
        ObjectList objects;
        // Points to the list that the next object goes into. Each round adds a group there and
        // steps into its children, so after three rounds the picture lands in the innermost group.
        ObjectList* level = &objects;
        for (int depth = 0; depth < 3; ++depth)
            level = &static_cast<GroupObject*>(level->CreateGroup())->Children();
        AddPicture(*level, "inner.bmp");
        documents.push_back(Saved(page, objects, false));
        return documents;
    }

    ImageObject* AddPicture(ObjectList& objects, const std::string& file)
    {
        auto* image = static_cast<ImageObject*>(objects.CreateImage());
        const std::wstring path = WritePicture("Data\\Graphics\\Objects\\Fuzz\\" + file, MakeSolidBmpFile(2, 2, RGB(200, 0, 0)));
        EXPECT_TRUE(image->LoadImage(path.c_str()));
        std::strcpy(image->GetImageRecord().categoryFolder, "Fuzz");
        std::strcpy(image->GetImageRecord().fileName, file.c_str());
        return image;
    }

    Watchdog watchdog{std::chrono::milliseconds(10000)};
    int loads = 0;
};

TEST_F(DocumentFuzz, EveryTruncationAndMutationLoadsOrFailsWithAReasonAndLeaksNothing)
{
    const std::vector<std::vector<uint8_t>> documents = SampleDocuments();
    // One pass first, so that anything made once per process exists before
    // counting.
    for (const auto& document : documents)
        Load(document, "whole document");
    // The watchdog's thread already runs and the samples have been loaded once, so neither counts
    // as growth later.
    const Counts before = ProcessCounts();

    for (size_t d = 0; d < documents.size(); ++d) {
        const std::vector<uint8_t>& document = documents[d];
        // Stops one byte short of the full length, since the whole document was loaded above;
        // length 0 tests the empty input.
        for (size_t length = 0; length < document.size(); ++length)
            Load(std::vector<uint8_t>(document.begin(), document.begin() + length),
                 "document " + std::to_string(d) + " cut to " + std::to_string(length));
    }
    Mutator mutator;
    for (int i = 0; i < 2000; ++i) {
        // Takes the samples in turn: with three of them, round 7 uses number 1. Each mutation
        // starts from the untouched sample, so changes do not pile up.
        const size_t d = static_cast<size_t>(i) % documents.size();
        Load(mutator.Mutate(documents[d]), "document " + std::to_string(d) + " mutation " + std::to_string(i));
    }
    ClearTemporaryFiles();

    const Counts after = ProcessCounts();
    // Fewer handles than before are accepted, as only growth would point to a leak.
    EXPECT_LE(after.handles, before.handles);
    EXPECT_LE(after.gdiObjects, before.gdiObjects);
}

} // namespace
