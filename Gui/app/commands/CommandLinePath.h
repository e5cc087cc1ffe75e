#pragma once
#include <cstddef>

// The document a command line names. The whole text is one path; the shell
// quotes paths with blanks, so one pair of enclosing quotes is taken off,
// as are blanks around the path. Writes it into out (size bytes, always
// terminated) and answers true; false with out empty when the text names no
// path or the path would not fit.
bool TakeCommandLinePath(const char* commandLine, char* out, std::size_t size);
