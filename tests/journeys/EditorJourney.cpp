#include "EditorJourney.h"

void EditorJourney::ExpectClosedCleanly()
{
    DWORD exitCode = 1;
    EXPECT_TRUE(editor.ExitThroughMenu(&exitCode)) << "the program did not end";
    EXPECT_EQ(0u, exitCode);
    EXPECT_EQ(std::vector<std::string>{}, editor.TemporaryFiles());
}
