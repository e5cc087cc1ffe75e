#pragma once
#include "ProgramFolderOverride.h"
#include "ThemeResources.h"

#include <cstdlib>

// The theme the build drew beside the program, with its pictures, in place of
// the tests' bare one while it lasts.
struct GeneratedTheme
{
    GeneratedTheme()
    {
        const char* folder = std::getenv("VANTOREL_PROGRAM_DIR");
        const ProgramFolderOverride program(folder ? folder : "");
        theme.Load(1);
    }
    ~GeneratedTheme() { theme.Load(1); }
    GeneratedTheme(const GeneratedTheme&) = delete;
    GeneratedTheme& operator=(const GeneratedTheme&) = delete;
};
