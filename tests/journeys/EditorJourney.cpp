/*
 * Ends a journey with non-fatal checks, so a failed exit still reports leftover files.
 */
#include "EditorJourney.h"

void EditorJourney::ExpectClosedCleanly(int saveAnswer)
{
    DWORD exitCode = 1;
    EXPECT_TRUE(editor.ExitThroughMenu(&exitCode, saveAnswer)) << "the program did not end";
    EXPECT_EQ(0u, exitCode);
    EXPECT_EQ(std::vector<std::string>{}, editor.TemporaryFiles());
}
