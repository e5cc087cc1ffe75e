#pragma once
#include "LibraryPage.h"
#include "MouseCapture.h"

#include <memory>

class UIWindowListBox;

// The Objects page: the categories (the sub-folders of the objects folder)
// above, the previews of the chosen category below, and a splitter between
// them that the user drags. A preview is a .bmp file; the picture inserted
// is the .png file of the same name beside it.
class ObjectsTab : public LibraryPage
{
public:
    static constexpr int CategoryListId = 2000;

    explicit ObjectsTab(UIWnd* owner);
    ~ObjectsTab() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnDestroy(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;

    UIWindowListBox& CategoryList() { return *categories; }
    int GetCategoryListHeight() const { return categoryListHeight; }

protected:
    void OnItemDropped(int index) override;
    void OnPageCommand(int id, int code, LPARAM value) override;

private:
    void LoadCategory(const char* name);
    void OnCategoryChosen(int row);
    void LayOut();
    RECT SplitterRect();
    void MoveFeedback(int mouseY);
    void EraseFeedback();
    void DrawFeedbackPair(int screenY);
    void SetPageCursor(HCURSOR shown);

    std::unique_ptr<UIWindowListBox> categories;
    char objectsFolder[MAX_PATH] = {};
    int categoryListHeight = 0;
    bool dragging = false;
    int pressOffset = 0;
    // The screen y of the feedback's upper line; 0 while none is shown.
    int feedbackY = 0;
    MouseCapture capture{*this};
};
