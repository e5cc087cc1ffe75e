#include "EditorJourney.h"
#include "WindowSearch.h"

namespace {

constexpr const wchar_t* MessageCaption = L"Vantorel";

// A document damaged in a person's hands: its version, then the page cut short.
const std::string DamagedDocument("\x01\x00\x00\x00\x10\x27\x00\x00", 8);
const std::string OlderLogo = "the logo saved last week, which nothing may touch";

TEST_F(EditorJourney, ADamagedDocumentAndAReadOnlyFileLoseNothing)
{
    ASSERT_TRUE(work.WriteBytes("damaged.vtl", DamagedDocument));
    ASSERT_TRUE(work.WriteBytes("kept.vtl", OlderLogo));
    const std::string kept = work.PathOf("kept.vtl");
    ASSERT_TRUE(SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_READONLY));

    // Started on the damaged document, as a double click on it would.
    ASSERT_TRUE(editor.Start(Quoted(work.PathOf("damaged.vtl"))));
    EXPECT_EQ(std::vector<std::wstring>{L"Can not load file."}, editor.MessageShown(MessageCaption));
    User().Press(VK_RETURN);
    EXPECT_TRUE(WaitUntilGone(editor.ProcessId(), L"#32770", MessageCaption));
    EXPECT_EQ(L"Vantorel : Untitled", editor.Title());

    // The untitled logo saved over the read-only file.
    editor.PickFromMenu(L'F', L'A');
    const HWND saveAs = editor.WaitForDialog(L"Save As");
    ASSERT_NE(nullptr, saveAs);
    User().Type(Widen(kept));
    User().Press(VK_RETURN);
    const HWND replace = WaitForOwnedDialog(saveAs);
    ASSERT_NE(nullptr, replace) << "no question whether to replace the file";
    User().Click(GetDlgItem(replace, IDYES));
    EXPECT_EQ(std::vector<std::wstring>{L"Can't save file:\r\n" + Widen(kept)}, editor.MessageShown(MessageCaption));
    User().Press(VK_RETURN);
    EXPECT_TRUE(WaitUntilGone(editor.ProcessId(), L"#32770", MessageCaption));

    EXPECT_EQ(OlderLogo, ReadFileBytes(kept));
    EXPECT_EQ(L"Vantorel : Untitled", editor.Title());
    ExpectClosedCleanly();
}

} // namespace
