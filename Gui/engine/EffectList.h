#pragma once

#include <cstdint>

#include "ByteSink.h"
#include "ByteSource.h"
#include "EffectId.h"
#include "EffectRecord.h"
#include "GrowArray.h"

// The ordered bitmap effects of one graphic object. The list owns its
// records: removing or clearing frees them.
class EffectList {
public:
    EffectList() = default;
    ~EffectList();
    EffectList(const EffectList&) = delete;
    EffectList& operator=(const EffectList&) = delete;

    // Appends a new record of size bytes with its payload uninitialised; null
    // when size is too small for the id or memory runs out.
    EffectRecord* Create(EffectId id, int32_t size);
    // Create with the default size of a built-in id; null for other ids.
    EffectRecord* CreateEffect(EffectId id);
    // Takes the record over on success; on failure the caller keeps it.
    bool Append(EffectRecord* record);

    int32_t GetCount() const { return records_.GetCount(); }
    EffectRecord* GetAt(int32_t i) const { return records_[i]; }

    EffectRecord* Find(EffectId id) const;
    // The first plug-in record whose file name matches, ignoring letter case.
    EffectRecord* FindNamed(const char* name) const;
    // The first record of id that holds its parameters, unchanged; else a new
    // one at the end with a zero payload, of size bytes or of the id's
    // default size when size is 0.
    EffectRecord* FindOrCreate(EffectId id, int32_t size);

    void Remove(EffectRecord* record);
    void RemoveLast(EffectId id);
    void RemoveNamed(const char* name);
    void Clear();

    // Replaces the records by copies of other's; on failure the list is left
    // as it was.
    bool CopyFrom(const EffectList& other);
    void Swap(EffectList& other) { records_.Swap(other.records_); }

    // File form: int32 count, then each record's bytes. Read checks every
    // count and size against the input; a record of 8 bytes or more is kept
    // whatever its id's payload needs. On failure the list is left as it was
    // and the source is told why.
    bool Read(ByteSource& source);
    bool Write(ByteSink& sink) const;

private:
    int32_t IndexOfNamed(const char* name) const;
    // Appends a new record of any size from the header's on.
    EffectRecord* AppendNew(int32_t id, int32_t size);

    GrowArray<EffectRecord*> records_;
};
