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
    if (effect == EffectId::Plugin)
        return PluginParamsOffset;
    const int32_t size = DefaultSize(effect);
    return size != 0 ? size : HeaderSize;
}

EffectRecord* EffectRecord::Allocate(int32_t id, int32_t size)
{
    if (size < MinimumSize(id))
        return nullptr;
    void* block = ::operator new(static_cast<size_t>(size), std::nothrow);
    if (!block)
        return nullptr;
    EffectRecord* record = static_cast<EffectRecord*>(block);
    record->id = id;
    record->size = size;
    if (record->GetId() == EffectId::Plugin)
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

bool EffectRecord::HoldsField(int32_t offset, int32_t bytes) const
{
    return offset >= HeaderSize && int64_t{offset} + bytes <= size;
}

int32_t EffectRecord::GetInt32(int32_t offset) const
{
    int32_t value = 0;
    if (HoldsField(offset, sizeof value))
        std::memcpy(&value, Bytes() + offset, sizeof value);
    return value;
}

float EffectRecord::GetFloat(int32_t offset) const
{
    float value = 0.0f;
    if (HoldsField(offset, sizeof value))
        std::memcpy(&value, Bytes() + offset, sizeof value);
    return value;
}

uint8_t EffectRecord::GetByte(int32_t offset) const
{
    return HoldsField(offset, 1) ? Bytes()[offset] : 0;
}

void EffectRecord::SetInt32(int32_t offset, int32_t value)
{
    if (HoldsField(offset, sizeof value))
        std::memcpy(Bytes() + offset, &value, sizeof value);
}

void EffectRecord::SetFloat(int32_t offset, float value)
{
    if (HoldsField(offset, sizeof value))
        std::memcpy(Bytes() + offset, &value, sizeof value);
}

void EffectRecord::SetByte(int32_t offset, uint8_t value)
{
    if (HoldsField(offset, 1))
        Bytes()[offset] = value;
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
    return reinterpret_cast<const char*>(Bytes() + PluginNameOffset);
}

void EffectRecord::SetPluginFileName(const char* name)
{
    if (GetId() != EffectId::Plugin || size < PluginParamsOffset)
        return;
    char* field = reinterpret_cast<char*>(Bytes() + PluginNameOffset);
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

int32_t EffectRecord::GetPluginParamsSize() const
{
    if (GetId() != EffectId::Plugin || size < PluginParamsOffset)
        return 0;
    return size - PluginParamsOffset;
}
