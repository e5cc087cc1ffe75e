#pragma once
#include "RunningEditor.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

// A journey through the editor: the program started fresh, a folder for
// the files the person brings and takes away, and the end every journey
// shares.
class EditorJourney : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(work.IsReady()); }

    // The program closed through its own menu, answering its save prompt
    // if one is given: it ends with code 0 and leaves nothing in its
    // temporary folder.
    void ExpectClosedCleanly(int saveAnswer = 0);
    // The path as a person writes it on a command line, quoted.
    static std::wstring Quoted(const std::string& path) { return L"\"" + Widen(path) + L"\""; }

    const Person& User() const { return editor.User(); }

    TempFolder work;
    RunningEditor editor;
};
