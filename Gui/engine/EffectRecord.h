#pragma once

#include <cstddef>
#include <cstdint>

#include "EffectId.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "effect records are stored as their in-memory bytes, little-endian");

// One bitmap effect: a heap block of exactly `size` bytes whose bytes are the
// bytes stored in documents. The 8-byte header is followed by a payload whose
// layout depends on the id (offsets below count from the record's start).
// Nothing inside a record owns memory; records are allocated and freed only
// through Allocate and Free.
#pragma pack(push, 1)
struct EffectRecord {
    int32_t id;
    int32_t size;  // whole record, header included

    static constexpr int32_t HeaderSize = 8;
    // Plug-in records: the library's file name, then its parameter block.
    static constexpr int32_t PluginNameOffset = 8;
    static constexpr int32_t PluginNameLength = 260;
    static constexpr int32_t PluginParamsOffset = 268;

    // The size a new record of a built-in id gets; 0 for any other id.
    static int32_t DefaultSize(EffectId id);
    // The least size a record of this id may have to hold the payload its
    // readers expect: the default size for built-in ids, the name for
    // plug-ins, the header for unknown ids.
    static int32_t MinimumSize(int32_t id);

    // A new record with its header set and its payload uninitialised (a
    // plug-in's name zeroed); null when size is below the header or memory
    // runs out. Documents may hold records shorter than their id's payload.
    static EffectRecord* Allocate(int32_t id, int32_t size);
    // A byte-for-byte copy; null when memory runs out.
    static EffectRecord* Duplicate(const EffectRecord& record);
    static void Free(EffectRecord* record);

    EffectId GetId() const { return static_cast<EffectId>(id); }
    // Whether the record is long enough for the payload of its id; one that
    // is not is kept and saved as it came, and skipped when rendering.
    bool HoldsParameters() const { return size >= MinimumSize(id); }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(this); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this); }

    // Payload fields by offset from the record's start, little-endian. Reads
    // outside the record give 0 and writes outside it are ignored.
    int32_t GetInt32(int32_t offset) const;
    float GetFloat(int32_t offset) const;
    uint8_t GetByte(int32_t offset) const;
    void SetInt32(int32_t offset, int32_t value);
    void SetFloat(int32_t offset, float value);
    void SetByte(int32_t offset, uint8_t value);
    void ZeroPayload();

    // Plug-in records only (id Plugin, size >= PluginParamsOffset): the name is
    // always zero-terminated within its 260 bytes.
    const char* GetPluginFileName() const;
    void SetPluginFileName(const char* name);
    void TerminatePluginFileName();
    uint8_t* GetPluginParams();
    const uint8_t* GetPluginParams() const;
    int32_t GetPluginParamsSize() const;
};
#pragma pack(pop)

static_assert(sizeof(EffectRecord) == EffectRecord::HeaderSize && offsetof(EffectRecord, size) == 4,
              "the header is two packed int32");
