#pragma once
#include "LibraryPage.h"

#include <memory>

class CommandButton;
class UIEdit;

// The My images page: the pictures of a folder the user chooses, dropped as
// image objects.
class MyImagesTab : public LibraryPage
{
public:
    static constexpr int FolderEditId = 1865;
    static constexpr int BrowseId = 1888;
    static constexpr int RefreshId = 1889;

    explicit MyImagesTab(UIWnd* owner);
    ~MyImagesTab() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnDestroy(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    // The help band alone: the paint also has the edit on it repaint.
    void PaintUnderChildren(DrawContext* context) override;

    UIEdit& FolderEdit() { return *edit; }

protected:
    void OnItemDropped(int index) override;
    void OnPageCommand(int id, int code, LPARAM value) override;

private:
    // The edit's folder with a trailing backslash; false when it is empty or
    // too long.
    bool ShownFolder(char* folder);
    void Load();
    void Reload();
    void OnBrowse();

    std::unique_ptr<UIEdit> edit;
    std::unique_ptr<CommandButton> browse;
    std::unique_ptr<CommandButton> refresh;
};
