/*
 * Keeps an ordered array of heap records that the list owns, and moves it to and from its stored
 * form. Records enter through Append or AppendNew, which keep null out of the array, so the loops
 * use its pointers unchecked. CopyFrom and Read fill a second list and swap it in as their last
 * step; the old records are then freed with the temporary, and pointers taken to them earlier are
 * dead.
 */
#include "EffectList.h"

#include <string.h>

namespace {

bool Refuse(ByteSource& source, const char* reason)
{
    source.NoteFailure(reason);
    return false;
}

} // namespace

EffectList::~EffectList()
{
    Clear();
}

EffectRecord* EffectList::Create(EffectId id, int32_t size)
{
    // A new record always has room for its parameters.
    if (size < EffectRecord::MinimumSize(static_cast<int32_t>(id)))
        return nullptr;
    return AppendNew(static_cast<int32_t>(id), size);
}

EffectRecord* EffectList::AppendNew(int32_t id, int32_t size)
{
    EffectRecord* record = EffectRecord::Allocate(id, size);
    // The array did not take the record, so nobody else owns it and it has to be freed here.
    if (record && !records_.Append(record)) {
        EffectRecord::Free(record);
        return nullptr;
    }
    return record;
}

EffectRecord* EffectList::CreateEffect(EffectId id)
{
    const int32_t size = EffectRecord::DefaultSize(id);
    return size != 0 ? Create(id, size) : nullptr;
}

bool EffectList::Append(EffectRecord* record)
{
    return record && records_.Append(record);
}

EffectRecord* EffectList::Find(EffectId id) const
{
    for (EffectRecord* record : records_) {
        if (record->GetId() == id)
            return record;
    }
    return nullptr;
}

int32_t EffectList::IndexOfNamed(const char* name) const
{
    if (!name)
        return -1;
    for (int32_t i = 0; i < records_.GetCount(); ++i) {
        const EffectRecord* record = records_[i];
        if (record->GetId() == EffectId::Plugin &&
            _strnicmp(record->GetPluginFileName(), name, EffectRecord::PluginNameLength) == 0)
            return i;
    }
    return -1;
}

EffectRecord* EffectList::FindNamed(const char* name) const
{
    const int32_t i = IndexOfNamed(name);
    return i < 0 ? nullptr : records_[i];
}

EffectRecord* EffectList::FindOrCreate(EffectId id, int32_t size)
{
    // A record of the same id that is too short is passed over and stays in the list. One that is
    // long enough is returned even when its size differs from the size asked for.
    for (EffectRecord* record : records_) {
        if (record->GetId() == id && record->HoldsParameters())
            return record;
    }
    // A plug-in has no default size, so a size of 0 stays 0 here and Create refuses it.
    EffectRecord* record = Create(id, size != 0 ? size : EffectRecord::DefaultSize(id));
    if (record)
        record->ZeroPayload();
    return record;
}

void EffectList::Remove(EffectRecord* record)
{
    const int32_t i = records_.IndexOf(record);
    if (i >= 0)
        EffectRecord::Free(records_.TakeAt(i));
}

void EffectList::RemoveLast(EffectId id)
{
    for (int32_t i = records_.GetCount() - 1; i >= 0; --i) {
        if (records_[i]->GetId() == id) {
            EffectRecord::Free(records_.TakeAt(i));
            return;
        }
    }
}

void EffectList::RemoveNamed(const char* name)
{
    const int32_t i = IndexOfNamed(name);
    if (i >= 0)
        EffectRecord::Free(records_.TakeAt(i));
}

void EffectList::Clear()
{
    for (EffectRecord* record : records_)
        EffectRecord::Free(record);
    records_.Clear();
}

bool EffectList::CopyFrom(const EffectList& other)
{
    if (&other == this)
        return true;
    EffectList copy;
    for (const EffectRecord* record : other.records_) {
        EffectRecord* duplicate = EffectRecord::Duplicate(*record);
        // Append refuses null too, so this one test covers a failed copy and a failed growth.
        if (!copy.Append(duplicate)) {
            EffectRecord::Free(duplicate);
            return false;
        }
    }
    Swap(copy);
    return true;
}

// Reads into a list of its own and takes it over only when every record came
// in whole, so that a damaged document never leaves half a list behind.
bool EffectList::Read(ByteSource& source)
{
    const char* const invalid = "an effect record is not valid";
    int32_t count = 0;
    if (!source.ReadInt32(count))
        return false;
    // Each record takes at least its 8-byte header, so a count of 1000 with 4000 bytes left is
    // refused before anything is allocated. The product is 64-bit and cannot wrap.
    if (count < 0 || static_cast<uint64_t>(count) * EffectRecord::HeaderSize > source.Remaining())
        return Refuse(source, invalid);
    EffectList read;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        int32_t size = 0;
        if (!source.ReadInt32(id) || !source.ReadInt32(size))
            return false;
        // A smaller size would make the subtraction below negative and the unsigned payload huge.
        if (size < EffectRecord::HeaderSize)
            return Refuse(source, invalid);
        const uint32_t payload = static_cast<uint32_t>(size - EffectRecord::HeaderSize);
        if (payload > source.Remaining())
            return Refuse(source, invalid);
        // Create would refuse a record shorter than its id's payload; AppendNew accepts it, so it
        // survives loading and saving.
        EffectRecord* record = read.AppendNew(id, size);
        if (!record)
            return false;
        if (!source.ReadExact(record->Bytes() + EffectRecord::HeaderSize, payload))
            return false;
        // The bytes just read replaced the zeroed name, so its end has to be set again.
        record->TerminatePluginFileName();
    }
    Swap(read);
    return true;
}

bool EffectList::Write(ByteSink& sink) const
{
    if (!sink.WriteInt32(records_.GetCount()))
        return false;
    for (const EffectRecord* record : records_) {
        if (!sink.WriteAll(record->Bytes(), static_cast<uint32_t>(record->size)))
            return false;
    }
    return true;
}
