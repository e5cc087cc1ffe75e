/*
 * Takes the leading bytes of a file, follows the offset stored at 0x3C to the PE signature and
 * reads the file header behind it. ReadPeLibraryMachine gathers the bytes and PeLibraryMachine
 * judges them; a failure in either answers 0, which matches neither machine constant.
 */
#include "PeHeader.h"

#include <cstring>

#include "FileHandle.h"
#include "LittleEndian.h"

namespace {

constexpr size_t NewHeaderOffsetField = 0x3C;
constexpr size_t SignatureSize = 4;
// Machine, section count, time stamp, symbol table, symbol count, optional
// header size, characteristics.
constexpr size_t FileHeaderSize = 20;
constexpr size_t MachineOffset = 0;
constexpr size_t CharacteristicsOffset = 18;
constexpr uint16_t DllCharacteristic = 0x2000;

} // namespace

uint16_t PeLibraryMachine(const uint8_t* head, size_t size)
{
    if (!head || size < NewHeaderOffsetField + 4 || head[0] != 'M' || head[1] != 'Z')
        return 0;
    // Held in 64 bits so that adding the header sizes cannot wrap: a stored 0xFFFFFFFF fails the
    // bound below.
    const uint64_t offset = ReadLittle32(head + NewHeaderOffsetField);
    if (offset < NewHeaderOffsetField + 4 || offset + SignatureSize + FileHeaderSize > size)
        return 0;
    const uint8_t* signature = head + offset;
    if (std::memcmp(signature, "PE\0\0", SignatureSize) != 0)
        return 0;
    const uint8_t* fileHeader = signature + SignatureSize;
    if ((ReadLittle16(fileHeader + CharacteristicsOffset) & DllCharacteristic) == 0)
        return 0;
    return ReadLittle16(fileHeader + MachineOffset);
}

uint16_t ReadPeLibraryMachine(const char* path)
{
    FileHandle file;
    if (!path || file.Open(path, GENERIC_READ, FILE_SHARE_READ) != FileResult::Ok)
        return 0;
    uint8_t head[PeHeaderReadSize];
    size_t got = 0;
    // A read may deliver less than asked, so it repeats until the buffer is full or nothing more
    // comes; a short file is judged by its got bytes.
    while (got < sizeof head) {
        const int read = file.Read(head + got, static_cast<int>(sizeof head - got));
        if (read <= 0)
            break;
        got += static_cast<size_t>(read);
    }
    return PeLibraryMachine(head, got);
}
