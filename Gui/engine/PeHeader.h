#pragma once

#include <cstddef>
#include <cstdint>

// The machine a program library was built for, read from its file header
// before the library is loaded, so that a library of the other bitness (or a
// file that is no library at all) is never handed to the loader.
constexpr uint16_t PeMachineI386 = 0x014C;
constexpr uint16_t PeMachineAmd64 = 0x8664;
#if defined(_WIN64)
constexpr uint16_t HostPeMachine = PeMachineAmd64;
#else
constexpr uint16_t HostPeMachine = PeMachineI386;
#endif

// The headers must lie within this many bytes from the start of the file.
constexpr size_t PeHeaderReadSize = 4096;

// The machine of a dynamic library whose first bytes are head; 0 when head
// does not hold the "MZ" stub, a "PE" signature inside head and a file header
// that marks a dynamic library.
uint16_t PeLibraryMachine(const uint8_t* head, size_t size);

// The same for a file; 0 when it cannot be read.
uint16_t ReadPeLibraryMachine(const char* path);
