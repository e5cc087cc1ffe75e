#pragma once

#include <cstddef>

// Formats into out; when the text does not fit (or cannot be formatted) out
// is emptied and the answer is false.
bool FormatBounded(char* out, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
