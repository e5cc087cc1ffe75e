#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByteSink.h"
#include "MemorySink.h"
#include "PictureFiles.h"
#include "ProgramFolderOverride.h"
#include "TempFiles.h"
#include "TempFolder.h"

// A fixture whose program folder and temporary files lie in a fresh folder of
// the test's own, with pictures written where a test asks.
class DocumentFolder : public testing::Test {
protected:
    DocumentFolder() : program(folder.Path()) { SetTempFileFolder(Widen(folder.Path()).c_str()); }
    ~DocumentFolder() override { SetTempFileFolder(nullptr); }

    // Writes the bytes to a file below the folder (its sub-folders made as
    // needed) and answers its UTF-16 path.
    std::wstring WritePicture(const std::string& relative, const std::string& bytes)
    {
        for (size_t at = relative.find('\\'); at != std::string::npos; at = relative.find('\\', at + 1))
            folder.MakeFolder(relative.substr(0, at));
        EXPECT_TRUE(folder.WriteBytes(relative, bytes)) << relative;
        return Widen(folder.PathOf(relative));
    }

    TempFolder folder;
    ProgramFolderOverride program;
};

// What a writer produced, as a vector.
template <typename Writer>
std::vector<uint8_t> WrittenBytes(const Writer& write)
{
    MemorySink sink;
    EXPECT_TRUE(write(sink));
    return ToVector(sink.GetBytes().GetData(), sink.GetBytes().GetCount());
}
