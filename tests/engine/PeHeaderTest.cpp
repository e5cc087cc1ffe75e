#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "PeHeader.h"
#include "TestPluginFolder.h"

namespace {

// The first bytes of a program file: the "MZ" stub pointing at offset, there
// the signature and a file header of machine and characteristics.
std::vector<uint8_t> Head(uint32_t offset, const char* signature, uint16_t machine, uint16_t characteristics,
                          size_t size)
{
    std::vector<uint8_t> head(size, 0);
    head[0] = 'M';
    head[1] = 'Z';
    std::memcpy(&head[0x3C], &offset, 4);
    if (uint64_t{offset} + 24 <= size) {
        std::memcpy(&head[offset], signature, 4);
        std::memcpy(&head[offset + 4], &machine, 2);
        std::memcpy(&head[offset + 4 + 18], &characteristics, 2);
    }
    return head;
}

constexpr uint16_t dll = 0x2102;
constexpr uint16_t exe = 0x0102;

TEST(PeHeaderTest, MachineOfLibrariesOnly)
{
    const char pe[] = "PE\0\0";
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

} // namespace
