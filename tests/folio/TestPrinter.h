#pragma once
#include <string>

// A PostScript printer that prints into files, installed as the default
// printer for the whole test run and removed afterwards.
namespace TestPrinter {

constexpr const wchar_t* Name = L"Folio Test Printer";

// Empty when the printer is ready, else what failed.
const std::string& Failure();

// For the tests that need no printer at all: removes the printer, and
// installs it again with what failed, if anything.
void Remove();
std::string Install();

} // namespace TestPrinter
