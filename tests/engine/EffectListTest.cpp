/*
 * Checks the list of picture effects and its byte format: a 32-bit count, then records that each
 * begin with an id and a total size, followed by parameters. Small helpers turn a list into bytes
 * and back through memory streams, so most cases compare whole byte strings. The cases cover
 * creating, finding, copying and removing records, and then reading input that is unknown, short
 * or broken. Two rules run through them: records the list does not understand come back byte for
 * byte, and a failed read leaves the list as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "EffectList.h"
#include "MemorySink.h"
#include "MemorySource.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the value lowest byte first, whatever the machine's own order. The cast to unsigned
// keeps the shifts well defined for negative values: -1 becomes four bytes of 0xFF.
void PutInt32(Bytes& bytes, int32_t value)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

// Copies the written bytes out, because the sink that holds them ends with this function.
Bytes WriteList(const EffectList& list)
{
    MemorySink sink;
    EXPECT_TRUE(list.Write(sink));
    const GrowArray<uint8_t>& written = sink.GetBytes();
    return Bytes(written.begin(), written.end());
}

// Returns the result of Read instead of checking it, since the malformed cases expect false.
bool ReadList(EffectList& list, const Bytes& bytes)
{
    MemorySource source(bytes.data(), bytes.size());
    return list.Read(source);
}

// The record's size counts its 8-byte header, so this covers id, size and parameters together.
Bytes RecordBytes(const EffectRecord* record)
{
    return Bytes(record->Bytes(), record->Bytes() + record->size);
}

// The order matches the ids 1 to 16, so a plug-in record added after these sits at index 16.
const EffectId BuiltInIds[] = {
    EffectId::Mean3x3, EffectId::Sharp3x3,       EffectId::Smooth3x3, EffectId::Emboss3x3,
    EffectId::Edge3x3, EffectId::RadialSqrtWarp, EffectId::Jitter,    EffectId::Pixelate,
    EffectId::Twirl,   EffectId::Sphere,         EffectId::Wave,      EffectId::Blur,
    EffectId::UnsharpMask, EffectId::Invert,     EffectId::Flip,      EffectId::GrayScale,
};

// Every built-in record with a distinct payload, then a plug-in record.
void FillWithEveryKind(EffectList& list)
{
    // The built-in records hold 36 parameter bytes in all, so the values run from 1 to 36 without
    // a repeat, and a byte moved to another place shows up as a difference.
    uint8_t next = 1;
    for (EffectId id : BuiltInIds) {
        EffectRecord* record = list.CreateEffect(id);
        ASSERT_NE(nullptr, record);
        for (int32_t i = EffectRecord::HeaderSize; i < record->size; ++i)
            record->Bytes()[i] = next++;
    }
    EffectRecord* plugin = list.Create(EffectId::Plugin, EffectRecord::PluginParamsOffset + 5);
    ASSERT_NE(nullptr, plugin);
    plugin->SetPluginFileName("Pixelate.dll");
    // The parameters contain a zero byte, so a copy that treated them as text would stop after two
    // bytes; memcpy takes all five.
    std::memcpy(plugin->GetPluginParams(), "\x01\x02\x00\xfe\xff", 5);
}

}  // namespace

TEST(EffectList, DefaultSizesByKind)
{
    // Each size is the 8-byte header plus the parameters. Blur, for example, is 8 + 4 for a float
    // radius + 1 for a flag byte = 13.
    const struct {
        EffectId id;
        int32_t size;
    } cases[] = {
        {EffectId::Mean3x3, 8},  {EffectId::Sharp3x3, 8},        {EffectId::Smooth3x3, 8},
        {EffectId::Emboss3x3, 8}, {EffectId::Edge3x3, 8},        {EffectId::RadialSqrtWarp, 12},
        {EffectId::Jitter, 12},  {EffectId::Pixelate, 13},       {EffectId::Twirl, 12},
        {EffectId::Sphere, 8},   {EffectId::Wave, 12},           {EffectId::Blur, 13},
        {EffectId::UnsharpMask, 16}, {EffectId::Invert, 8},      {EffectId::Flip, 10},
        {EffectId::GrayScale, 8},
    };
    EffectList list;
    for (const auto& c : cases) {
        const EffectRecord* record = list.CreateEffect(c.id);
        ASSERT_NE(nullptr, record) << static_cast<int>(c.id);
        EXPECT_EQ(static_cast<int32_t>(c.id), record->id);
        EXPECT_EQ(c.size, record->size) << static_cast<int>(c.id);
    }
    // A plug-in has no default size, because its parameters vary, and 17 is just past the last
    // built-in id; both give null.
    EXPECT_EQ(nullptr, list.CreateEffect(EffectId::Plugin));
    EXPECT_EQ(nullptr, list.CreateEffect(static_cast<EffectId>(17)));
    // A record too small for its id's payload is never made.
    EXPECT_EQ(nullptr, list.Create(EffectId::Blur, 12));
    // The smallest plug-in record is 268 bytes: the header of 8 and a name field of 260. For an
    // unknown id such as 99 the header alone is the lower limit, so 7 is refused.
    EXPECT_EQ(nullptr, list.Create(EffectId::Plugin, 267));
    EXPECT_EQ(nullptr, list.Create(static_cast<EffectId>(99), 7));
    // The refused calls must not have added anything to the 16 records made above.
    EXPECT_EQ(16, list.GetCount());
}

TEST(EffectList, RecordBytesAreLittleEndianAndPacked)
{
    EffectList list;
    EffectRecord* blur = list.CreateEffect(EffectId::Blur);
    blur->SetFloat(8, 2.5f);
    blur->SetByte(12, 1);
    EffectRecord* flip = list.CreateEffect(EffectId::Flip);
    flip->SetByte(8, 1);
    flip->SetByte(9, 0);
    // 2.5f is 0x40200000, hence the bytes 00 00 20 40. The flip record follows right after blur's
    // 13th byte, with no padding to align it.
    const Bytes expected = {
        2, 0, 0, 0,                                        // count
        12, 0, 0, 0, 13, 0, 0, 0, 0x00, 0x00, 0x20, 0x40, 1,  // blur, radius 2.5
        15, 0, 0, 0, 10, 0, 0, 0, 1, 0,                    // flip vertically
    };
    EXPECT_EQ(expected, WriteList(list));
    EXPECT_EQ(2.5f, blur->GetFloat(8));
    // Fields outside the record read as 0 and are not written.
    EXPECT_EQ(0, flip->GetInt32(8));
    flip->SetInt32(8, -1);
    EXPECT_EQ(1, flip->GetByte(8));
}

TEST(EffectList, EveryKindSurvivesWriteAndRead)
{
    EffectList list;
    FillWithEveryKind(list);
    const Bytes written = WriteList(list);

    // Starts at 4 for the count; the records add exactly their own sizes, which comes to 441 bytes
    // here.
    int64_t expectedSize = 4;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        expectedSize += list.GetAt(i)->size;
    EXPECT_EQ(expectedSize, static_cast<int64_t>(written.size()));

    EffectList read;
    ASSERT_TRUE(ReadList(read, written));
    ASSERT_EQ(list.GetCount(), read.GetCount());
    for (int32_t i = 0; i < list.GetCount(); ++i)
        EXPECT_EQ(RecordBytes(list.GetAt(i)), RecordBytes(read.GetAt(i))) << "record " << i;
    EXPECT_EQ(written, WriteList(read));
    EXPECT_STREQ("Pixelate.dll", read.GetAt(16)->GetPluginFileName());
    EXPECT_EQ(5, read.GetAt(16)->GetPluginParamsSize());
}

TEST(EffectList, CopyFromCopiesBytes)
{
    EffectList list;
    FillWithEveryKind(list);
    EffectList copy;
    // This record must be gone after the copy: CopyFrom replaces the contents, so the counts match
    // at 17.
    copy.CreateEffect(EffectId::Invert);
    ASSERT_TRUE(copy.CopyFrom(list));
    ASSERT_EQ(list.GetCount(), copy.GetCount());
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        // Different addresses show that the copy has records of its own, so a change to one list
        // cannot reach the other.
        EXPECT_NE(list.GetAt(i), copy.GetAt(i));
        EXPECT_EQ(RecordBytes(list.GetAt(i)), RecordBytes(copy.GetAt(i)));
    }
}

TEST(EffectList, FindAndRemove)
{
    EffectList list;
    EffectRecord* firstMean = list.CreateEffect(EffectId::Mean3x3);
    list.CreateEffect(EffectId::Invert);
    list.CreateEffect(EffectId::Mean3x3);
    EffectRecord* plugin = list.Create(EffectId::Plugin, EffectRecord::PluginParamsOffset);
    plugin->SetPluginFileName("Pixelate.dll");

    // Of two records with the same id, Find gives the first one.
    EXPECT_EQ(firstMean, list.Find(EffectId::Mean3x3));
    EXPECT_EQ(nullptr, list.Find(EffectId::Blur));
    // Names match without regard to case, but the whole file name has to match, extension
    // included. A null name finds nothing.
    EXPECT_EQ(plugin, list.FindNamed("PIXELATE.DLL"));
    EXPECT_EQ(nullptr, list.FindNamed("Pixelate"));
    EXPECT_EQ(nullptr, list.FindNamed(nullptr));

    // Removes the Mean3x3 at index 2 and keeps the one at index 0; the records after the gap move
    // up while their pointers stay valid.
    list.RemoveLast(EffectId::Mean3x3);
    ASSERT_EQ(3, list.GetCount());
    EXPECT_EQ(firstMean, list.GetAt(0));
    EXPECT_EQ(EffectId::Invert, list.GetAt(1)->GetId());
    EXPECT_EQ(plugin, list.GetAt(2));

    EffectList other;
    EffectRecord* foreign = other.CreateEffect(EffectId::Mean3x3);
    list.Remove(foreign);  // not ours: nothing happens
    EXPECT_EQ(3, list.GetCount());
    // firstMean must not be used after this call, as its record no longer belongs to the list.
    list.Remove(firstMean);
    list.RemoveNamed("pixelate.dll");
    ASSERT_EQ(1, list.GetCount());
    EXPECT_EQ(EffectId::Invert, list.GetAt(0)->GetId());
    list.Clear();
    EXPECT_EQ(0, list.GetCount());
}

TEST(EffectList, FindOrCreateAppendsAZeroRecordOnce)
{
    EffectList list;
    list.CreateEffect(EffectId::Invert);
    // A size of 0 asks for the default size of the id, which is 13 for blur.
    EffectRecord* blur = list.FindOrCreate(EffectId::Blur, 0);
    ASSERT_NE(nullptr, blur);
    EXPECT_EQ(13, blur->size);
    EXPECT_EQ(0.0f, blur->GetFloat(8));
    EXPECT_EQ(0, blur->GetByte(12));
    EXPECT_EQ(blur, list.GetAt(1));

    blur->SetFloat(8, 4.0f);
    // The second call finds the record and hands it back untouched: the radius stays 4 and the
    // count stays 2.
    EXPECT_EQ(blur, list.FindOrCreate(EffectId::Blur, 0));
    EXPECT_EQ(4.0f, blur->GetFloat(8));
    EXPECT_EQ(2, list.GetCount());

    EffectRecord* plugin = list.FindOrCreate(EffectId::Plugin, EffectRecord::PluginParamsOffset + 4);
    ASSERT_NE(nullptr, plugin);
    EXPECT_STREQ("", plugin->GetPluginFileName());
    EXPECT_EQ(0, plugin->GetInt32(EffectRecord::PluginParamsOffset));
    // An unknown id has no default size, so a size of 0 gives it no record.
    EXPECT_EQ(nullptr, list.FindOrCreate(static_cast<EffectId>(40), 0));
}

TEST(EffectList, EmptyCountGivesAnEmptyList)
{
    EffectList list;
    // Put in beforehand to show that a read of zero records replaces the contents and does not
    // append to them.
    list.CreateEffect(EffectId::Invert);
    ASSERT_TRUE(ReadList(list, {0, 0, 0, 0}));
    EXPECT_EQ(0, list.GetCount());
}

TEST(EffectList, UnknownKindsAreKeptAsTheyCame)
{
    Bytes bytes;
    PutInt32(bytes, 1);
    PutInt32(bytes, 99);
    // 11 is the 8-byte header and the three bytes below. The size alone tells the reader where an
    // unknown record ends.
    PutInt32(bytes, 11);
    bytes.insert(bytes.end(), {7, 8, 9});
    EffectList list;
    ASSERT_TRUE(ReadList(list, bytes));
    ASSERT_EQ(1, list.GetCount());
    EXPECT_EQ(bytes, WriteList(list));
}

TEST(EffectList, RecordsShorterThanTheirParametersAreKeptAsTheyCame)
{
    // Builds a record of the given total size, each byte after the header holding its own offset.
    auto record = [](int32_t id, int32_t size) {
        Bytes b;
        PutInt32(b, id);
        PutInt32(b, size);
        for (int32_t i = 8; i < size; ++i)
            b.push_back(static_cast<uint8_t>(i));
        return b;
    };
    Bytes bytes;
    PutInt32(bytes, 6);
    // Each size is at least the header but below what its id needs: 12 for id 9, 13 for 12, 10 for
    // 15, 16 for 13 and 268 for a plug-in. They can be read and written, but HoldsParameters is
    // false for all six.
    for (const Bytes& r : {record(9, 8), record(12, 8), record(12, 11), record(15, 9), record(13, 12),
                           record(4096, 267)})
        bytes.insert(bytes.end(), r.begin(), r.end());
    EffectList list;
    ASSERT_TRUE(ReadList(list, bytes));
    ASSERT_EQ(6, list.GetCount());
    for (int32_t i = 0; i < list.GetCount(); ++i)
        EXPECT_FALSE(list.GetAt(i)->HoldsParameters()) << i;
    EXPECT_EQ(bytes, WriteList(list));
    // The name field is cut one byte short, so the name reads as empty although the bytes there
    // are not zero.
    EXPECT_STREQ("", list.GetAt(5)->GetPluginFileName());

    // Copies (undo, the clipboard) keep them too.
    EffectList copy;
    ASSERT_TRUE(copy.CopyFrom(list));
    EXPECT_EQ(bytes, WriteList(copy));

    // A change of the blur goes to a record of its own, which renders.
    EffectRecord* blur = list.FindOrCreate(EffectId::Blur, 0);
    ASSERT_NE(nullptr, blur);
    EXPECT_EQ(13, blur->size);
    EXPECT_EQ(7, list.GetCount());
}

TEST(EffectList, MalformedInputFailsAndKeepsTheList)
{
    auto header = [](Bytes& b, int32_t id, int32_t size) {
        PutInt32(b, id);
        PutInt32(b, size);
    };
    Bytes validBlur;
    header(validBlur, 12, 13);
    // The first four bytes are 0x3F800000 in little-endian order, a radius of 1.0; the fifth is
    // the flag.
    validBlur.insert(validBlur.end(), {0, 0, 0x80, 0x3f, 1});

    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"short count", {1, 0}},
        {"negative count", [] { Bytes b; PutInt32(b, -1); return b; }()},
        {"count beyond the input", [] { Bytes b; PutInt32(b, INT32_MAX); PutInt32(b, 14); PutInt32(b, 8); return b; }()},
        {"no header", [] { Bytes b; PutInt32(b, 1); return b; }()},
        {"half a header", [] { Bytes b; PutInt32(b, 1); PutInt32(b, 14); return b; }()},
        {"size below the header", [&] { Bytes b; PutInt32(b, 1); header(b, 99, 7); return b; }()},
        {"negative size", [&] { Bytes b; PutInt32(b, 1); header(b, 14, -8); return b; }()},
        {"plug-in cut inside its name",
         [&] { Bytes b; PutInt32(b, 1); header(b, 4096, 268); b.resize(b.size() + 100, 'A'); return b; }()},
        {"size past the end", [&] { Bytes b; PutInt32(b, 1); header(b, 4096, 268 + 10); b.resize(b.size() + 265, 0); return b; }()},
        {"huge size", [&] { Bytes b; PutInt32(b, 1); header(b, 4096, INT32_MAX); b.resize(b.size() + 300, 0); return b; }()},
        {"second record missing", [&] { Bytes b; PutInt32(b, 2); b.insert(b.end(), validBlur.begin(), validBlur.end()); return b; }()},
        {"second record cut short",
         [&] {
             Bytes b;
             PutInt32(b, 2);
             b.insert(b.end(), validBlur.begin(), validBlur.end());
             // One byte short: the first record is whole, and the failure comes at the last byte
             // of the second. The list must still not take over the first.
             b.insert(b.end(), validBlur.begin(), validBlur.end() - 1);
             return b;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectList list;
        EffectRecord* kept = list.CreateEffect(EffectId::Invert);
        EXPECT_FALSE(ReadList(list, c.bytes));
        ASSERT_EQ(1, list.GetCount());
        // The same pointer, not just an equal record: a failed read must not rebuild the list's
        // contents.
        EXPECT_EQ(kept, list.GetAt(0));
    }

    // The intact form of the last case reads.
    Bytes whole;
    PutInt32(whole, 2);
    whole.insert(whole.end(), validBlur.begin(), validBlur.end());
    whole.insert(whole.end(), validBlur.begin(), validBlur.end());
    EffectList list;
    ASSERT_TRUE(ReadList(list, whole));
    EXPECT_EQ(2, list.GetCount());
    EXPECT_EQ(1.0f, list.GetAt(1)->GetFloat(8));
}

TEST(EffectList, PluginNameIsTerminatedWithinItsField)
{
    Bytes bytes;
    PutInt32(bytes, 1);
    PutInt32(bytes, 4096);
    PutInt32(bytes, 268 + 2);
    // Fills all 260 bytes of the name field, so the last one has to give way to the terminator and
    // 259 letters remain.
    bytes.resize(bytes.size() + 260, 'A');  // no terminator
    bytes.insert(bytes.end(), {5, 6});
    EffectList list;
    ASSERT_TRUE(ReadList(list, bytes));
    const EffectRecord* record = list.GetAt(0);
    EXPECT_EQ(std::string(259, 'A'), record->GetPluginFileName());
    // The parameters start right behind the name field; ending the name must not spill over into
    // them.
    EXPECT_EQ(5, record->GetPluginParams()[0]);
    EXPECT_EQ(6, record->GetPluginParams()[1]);

    EffectRecord* made = list.Create(EffectId::Plugin, 268);
    made->SetPluginFileName(std::string(400, 'B').c_str());
    EXPECT_EQ(std::string(259, 'B'), made->GetPluginFileName());
    // A record of exactly 268 bytes has no room for parameters, so there is no pointer to give.
    EXPECT_EQ(nullptr, made->GetPluginParams());
}

namespace {
// Accepts a fixed number of bytes, then refuses.
class LimitedSink : public ByteSink {
public:
    explicit LimitedSink(uint32_t room) : room_(room) {}
    bool WriteAll(const void*, uint32_t bytes) override
    {
        // A write that does not fit is refused whole and leaves the room unchanged; one that fits
        // exactly is accepted.
        if (bytes > room_)
            return false;
        room_ -= bytes;
        return true;
    }

private:
    uint32_t room_;
};
}  // namespace

TEST(EffectList, ShortWriteFails)
{
    EffectList list;
    FillWithEveryKind(list);
    const uint32_t whole = static_cast<uint32_t>(WriteList(list).size());
    // 0 and 3 cannot hold the count, 4 holds the count alone, 20 holds it and the first two 8-byte
    // records, and the last value lacks a single byte.
    for (uint32_t room : {0u, 3u, 4u, 20u, whole - 1}) {
        LimitedSink sink(room);
        EXPECT_FALSE(list.Write(sink)) << room;
    }
    LimitedSink enough(whole);
    EXPECT_TRUE(list.Write(enough));
}
