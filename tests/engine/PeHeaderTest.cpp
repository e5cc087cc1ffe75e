/*
 * Checks how the machine of a DLL is read from its PE headers, first on heads made byte by byte
 * and then on the test plug-ins built on disk. A result of 0 stands for everything that is not a
 * readable library. A small export reader, independent of the code under test, parses the built
 * files to confirm the names of their entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "PeHeader.h"
#include "TempFolder.h"
#include "TestPluginFolder.h"

namespace {

// The first bytes of a program file: the "MZ" stub pointing at offset, there
// the signature and a file header of machine and characteristics.
std::vector<uint8_t> Head(uint32_t offset, const char* signature, uint16_t machine, uint16_t characteristics,
                          size_t size)
{
    // The size must be at least 0x40, because the header offset is written at 0x3C without a
    // check.
    std::vector<uint8_t> head(size, 0);
    head[0] = 'M';
    head[1] = 'Z';
    std::memcpy(&head[0x3C], &offset, 4);
    // Added in 64 bits, since 0xFFFFFFF0 + 24 would wrap to 8 in 32 bits and the copies would then
    // write far outside the vector. Headers that do not fit whole are left out.
    if (uint64_t{offset} + 24 <= size) {
        std::memcpy(&head[offset], signature, 4);
        std::memcpy(&head[offset + 4], &machine, 2);
        std::memcpy(&head[offset + 4 + 18], &characteristics, 2);
    }
    return head;
}

// The names a library file exports, read from its export directory (both the
// 32-bit and the 64-bit layout); empty when the file cannot be read.
class ExportReader {
public:
    explicit ExportReader(const std::string& windowsPath) : bytes(ReadFileBytes(windowsPath)) {}

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        // Reads past the end give 0, so the signature can be tested after the other fields are
        // fetched. An unreadable file ends here with no names.
        const uint32_t header = U32(0x3C);
        const uint32_t optional = header + 24;
        const uint16_t magic = U16(optional);
        // The export directory is the first entry of the data directories, which start 16 bytes
        // later in the 64-bit optional header (magic 0x20B).
        const uint32_t directories = optional + (magic == 0x20B ? 112 : 96);
        const uint32_t exports = Offset(U32(directories));
        if (U32(header) != 0x4550 || exports == 0)
            return names;
        const uint32_t count = U32(exports + 24);
        const uint32_t table = Offset(U32(exports + 32));
        // The table holds addresses, not file offsets, so each name is translated on its own. An
        // address that no section holds ends the list, which also stops a count that is too large.
        for (uint32_t i = 0; i < count && table != 0; ++i) {
            const uint32_t name = Offset(U32(table + 4 * i));
            if (name == 0)
                break;
            // A name without a terminator runs to the end of the file.
            names.emplace_back(bytes.begin() + name, std::find(bytes.begin() + name, bytes.end(), '\0'));
        }
        return names;
    }

private:
    uint32_t U16(uint64_t at) const { return at + 2 <= bytes.size() ? Read(at, 2) : 0; }
    uint32_t U32(uint64_t at) const { return at + 4 <= bytes.size() ? Read(at, 4) : 0; }
    uint32_t Read(uint64_t at, int count) const
    {
        uint32_t value = 0;
        // Goes from the last byte to the first because the fields are little-endian: 64 86 becomes
        // 0x8664. The cast keeps a char of 0x80 or more from being sign-extended over the higher
        // bits.
        for (int i = count - 1; i >= 0; --i)
            value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return value;
    }
    // The file offset of a relative virtual address, through the section
    // table; 0 when no section holds it.
    uint32_t Offset(uint32_t rva) const
    {
        const uint32_t header = U32(0x3C);
        // The section table follows the optional header, whose size varies and is stored at header
        // + 20.
        const uint32_t sections = header + 24 + U16(header + 20);
        for (uint32_t i = 0; i < U16(header + 6); ++i) {
            const uint32_t section = sections + 40 * i;
            const uint32_t start = U32(section + 12);
            // Compares with the size of the data in the file, so an address that exists only in
            // memory is not found. With a section at 0x1000 stored at 0x400, address 0x1234 gives
            // 0x634.
            if (rva >= start && rva < start + U32(section + 16)) {
                const uint64_t offset = uint64_t{rva} - start + U32(section + 20);
                return offset < bytes.size() ? static_cast<uint32_t>(offset) : 0;
            }
        }
        return 0;
    }

    std::string bytes;
};

// The two values differ only in 0x2000, the DLL flag, so the program case is refused for that bit
// alone.
constexpr uint16_t dll = 0x2102;
constexpr uint16_t exe = 0x0102;

TEST(PeHeaderTest, MachineOfLibrariesOnly)
{
    const char pe[] = "PE\0\0";
    // 0x40 + 24 bytes is the shortest head that holds signature and file header after the stub,
    // and one byte less must fail.
    const struct {
        std::vector<uint8_t> head;
        uint16_t machine;
        const char* what;
    } cases[] = {
        {Head(0x80, pe, PeMachineAmd64, dll, 512), PeMachineAmd64, "64-bit library"},
        {Head(0x80, pe, PeMachineI386, dll, 512), PeMachineI386, "32-bit library"},
        {Head(0x40, pe, PeMachineAmd64, dll, 0x40 + 24), PeMachineAmd64, "headers end the bytes"},
        {Head(0x40, pe, PeMachineAmd64, dll, 0x40 + 23), 0, "file header cut short"},
        {Head(0x80, pe, PeMachineAmd64, exe, 512), 0, "program, not a library"},
        {Head(0x80, "PX\0\0", PeMachineAmd64, dll, 512), 0, "wrong signature"},
        {Head(0x1000, pe, PeMachineAmd64, dll, 512), 0, "headers beyond the bytes"},
        {Head(0xFFFFFFF0u, pe, PeMachineAmd64, dll, 512), 0, "offset that wraps"},
        {Head(0x10, pe, PeMachineAmd64, dll, 512), 0, "headers inside the stub"},
        {std::vector<uint8_t>(512, 0), 0, "no stub"},
        {std::vector<uint8_t>{'M', 'Z'}, 0, "two bytes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeLibraryMachine(c.head.data(), c.head.size()), c.machine) << c.what;
    EXPECT_EQ(PeLibraryMachine(nullptr, 512), 0);
}

TEST(PeHeaderTest, BuiltPluginsNameTheirMachines)
{
    EXPECT_EQ(ReadPeLibraryMachine(BuiltTestPluginPath("TestPlugin.dll").c_str()), HostPeMachine);
    EXPECT_EQ(ReadPeLibraryMachine(BuiltTestPluginPath("TestPlugin32.dll").c_str()), PeMachineI386);
    EXPECT_EQ(ReadPeLibraryMachine(BuiltTestPluginPath("NoSuchPlugin.dll").c_str()), 0);
    EXPECT_EQ(ReadPeLibraryMachine(nullptr), 0);
}

TEST(PeHeaderTest, BothBuildsExportTheEntriesByTheirPlainNames)
{
    // The files are parsed, not loaded, since a process cannot load a library of the other
    // bitness. 32-bit builds matter most here, because their exports can carry decorated names.
    for (const char* plugin : {"TestPlugin.dll", "TestPlugin32.dll"}) {
        const std::vector<std::string> names = ExportReader(BuiltTestPluginPath(plugin)).Names();
        for (const char* entry : {"VT_Dialog", "VT_Render"})
            EXPECT_NE(std::find(names.begin(), names.end(), entry), names.end()) << plugin << " " << entry;
    }
}

} // namespace
