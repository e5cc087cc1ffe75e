/*
 * Allocates, copies and frees variable-length effect records and gives bounded access to their
 * payloads. The size field set by Allocate is the one measure of the block: Duplicate copies that
 * many bytes, and the field accessors and plug-in methods test against it before they touch
 * memory. It must therefore stay equal to the allocated length for the record's whole life.
 */
#include "EffectRecord.h"

#include <cstring>
#include <new>

int32_t EffectRecord::DefaultSize(EffectId id)
{
    switch (id) {
    case EffectId::Mean3x3:
    case EffectId::Sharp3x3:
    case EffectId::Smooth3x3:
    case EffectId::Emboss3x3:
    case EffectId::Edge3x3:
    case EffectId::Sphere:
    case EffectId::Invert:
    case EffectId::GrayScale:
        return 8;
    case EffectId::Flip:
        return 10;
    case EffectId::RadialSqrtWarp:
    case EffectId::Jitter:
    case EffectId::Twirl:
    case EffectId::Wave:
        return 12;
    case EffectId::Pixelate:
    case EffectId::Blur:
        return 13;
    case EffectId::UnsharpMask:
        return 16;
    case EffectId::Plugin:
        break;
    }
    return 0;
}

int32_t EffectRecord::MinimumSize(int32_t id)
{
    const EffectId effect = static_cast<EffectId>(id);
    // A plug-in needs 8 + 260 = 268 bytes before its name can be read; its parameters may be
    // empty.
    if (effect == EffectId::Plugin)
        return PluginParamsOffset;
    const int32_t size = DefaultSize(effect);
    return size != 0 ? size : HeaderSize;
}

EffectRecord* EffectRecord::Allocate(int32_t id, int32_t size)
{
    if (size < HeaderSize)
        return nullptr;
    void* block = ::operator new(static_cast<size_t>(size), std::nothrow);
    if (!block)
        return nullptr;
    EffectRecord* record = static_cast<EffectRecord*>(block);
    record->id = id;
    record->size = size;
    // A plug-in record shorter than 268 bytes is allowed, but it has no room for the name, so
    // clearing it would write past the block.
    if (record->GetId() == EffectId::Plugin && size >= PluginParamsOffset)
        std::memset(record->Bytes() + PluginNameOffset, 0, PluginNameLength);
    return record;
}

EffectRecord* EffectRecord::Duplicate(const EffectRecord& record)
{
    EffectRecord* copy = Allocate(record.id, record.size);
    if (copy)
        std::memcpy(copy->Bytes(), record.Bytes(), static_cast<size_t>(record.size));
    return copy;
}

void EffectRecord::Free(EffectRecord* record)
{
    ::operator delete(static_cast<void*>(record));
}

namespace {
// Refuses offsets inside the header, so a field write cannot change id or size. In a 12-byte
// record an int32 at offset 8 ends at 12 and fits, while one at 9 ends at 13 and does not. The sum
// is 64-bit so that a large offset cannot overflow.
bool HoldsField(const EffectRecord& record, int32_t offset, size_t bytes)
{
    return offset >= EffectRecord::HeaderSize && int64_t{offset} + int64_t(bytes) <= record.size;
}

template <typename V>
V ReadField(const EffectRecord& record, int32_t offset)
{
    V value{};
    // Copying bytes instead of casting the pointer allows a field at any offset, aligned or not.
    if (HoldsField(record, offset, sizeof value))
        std::memcpy(&value, record.Bytes() + offset, sizeof value);
    return value;
}

template <typename V>
void WriteField(EffectRecord& record, int32_t offset, V value)
{
    if (HoldsField(record, offset, sizeof value))
        std::memcpy(record.Bytes() + offset, &value, sizeof value);
}
}  // namespace

int32_t EffectRecord::GetInt32(int32_t offset) const
{
    return ReadField<int32_t>(*this, offset);
}

float EffectRecord::GetFloat(int32_t offset) const
{
    return ReadField<float>(*this, offset);
}

uint8_t EffectRecord::GetByte(int32_t offset) const
{
    return ReadField<uint8_t>(*this, offset);
}

void EffectRecord::SetInt32(int32_t offset, int32_t value)
{
    WriteField(*this, offset, value);
}

void EffectRecord::SetFloat(int32_t offset, float value)
{
    WriteField(*this, offset, value);
}

void EffectRecord::SetByte(int32_t offset, uint8_t value)
{
    WriteField(*this, offset, value);
}

void EffectRecord::ZeroPayload()
{
    if (size > HeaderSize)
        std::memset(Bytes() + HeaderSize, 0, static_cast<size_t>(size - HeaderSize));
}

const char* EffectRecord::GetPluginFileName() const
{
    if (GetId() != EffectId::Plugin || size < PluginParamsOffset)
        return "";
    // The pointer leads into the record itself, so it is valid only until the record is freed.
    return reinterpret_cast<const char*>(Bytes() + PluginNameOffset);
}

void EffectRecord::SetPluginFileName(const char* name)
{
    if (GetId() != EffectId::Plugin || size < PluginParamsOffset)
        return;
    char* field = reinterpret_cast<char*>(Bytes() + PluginNameOffset);
    // Zeroing all 260 bytes first leaves the last one as terminator, since at most 259 characters
    // are copied; a null name just clears the field. The name must not point into this same field,
    // which is erased before the copy.
    std::memset(field, 0, PluginNameLength);
    if (name)
        std::strncpy(field, name, PluginNameLength - 1);
}

void EffectRecord::TerminatePluginFileName()
{
    if (GetId() == EffectId::Plugin && size >= PluginParamsOffset)
        Bytes()[PluginNameOffset + PluginNameLength - 1] = 0;
}

uint8_t* EffectRecord::GetPluginParams()
{
    return GetPluginParamsSize() > 0 ? Bytes() + PluginParamsOffset : nullptr;
}

const uint8_t* EffectRecord::GetPluginParams() const
{
    return GetPluginParamsSize() > 0 ? Bytes() + PluginParamsOffset : nullptr;
}

// A record of 300 bytes has 300 - 268 = 32 parameter bytes. At exactly 268 the result is 0, and
// GetPluginParams then gives null.
int32_t EffectRecord::GetPluginParamsSize() const
{
    if (GetId() != EffectId::Plugin || size < PluginParamsOffset)
        return 0;
    return size - PluginParamsOffset;
}
