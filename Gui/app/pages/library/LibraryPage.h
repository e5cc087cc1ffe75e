#pragma once
#include "CanvasChannel.h"
#include "UIWindowSideBarClient2.h"

#include <memory>

class FileThumbnailClient;
class UIEdit;
class UIWindowListBox;

// How a library page lays out and draws its thumbnails.
struct ThumbnailStyle
{
    int cellWidth;
    int cellHeight;
    int margin;
    int frameInsetX;
    int frameInsetY;
    int previewMode;
    // Grid: items flow in columns; otherwise one item a row.
    bool grid;
};

// What the four library pages share: the thumbnail list (id 2001), whose
// drops on the canvas view come here as the drop notification; the insert
// request that follows; and the band of help text at the foot of the Text
// and My images pages.
class LibraryPage : public UIWindowSideBarClient2
{
public:
    LibraryPage(UIWnd* owner, bool clipChildren, const ThumbnailStyle& style);
    ~LibraryPage() override;

    LRESULT OnCommand(WindowMessage* msg) override;

    UIWindowListBox& ThumbnailList() { return *list; }
    FileThumbnailClient& Thumbnails() { return *thumbnails; }

protected:
    // The page's OnCreate makes the list with this.
    bool CreateThumbnailList();
    // Lists the folder's files and gives the list their count.
    void LoadThumbnails(const char* folder, const char* mask);
    // The same with the wait cursor, then the list scrolled to the top with
    // nothing selected and repainted at once.
    void ReloadThumbnails(const char* folder, const char* mask);

    // An item of the list was dropped on the canvas view.
    virtual void OnItemDropped(int index) = 0;
    // Any other command of the page's controls.
    virtual void OnPageCommand(int id, int code, LPARAM value);

    // Asks the canvas to insert the file; a file that has gone is reported
    // by its path ("Can't open file:") and nothing is sent. category: the
    // library category the picture came from, "" for none.
    void InsertFile(CanvasCommand command, const char* path, const char* category);

    // The foot of the Text and My images pages: from `bandHeight` above the
    // bottom, a light band under a black line holding the help text.
    // The text's bottom when measured from `measureHeight` above the bottom.
    int MeasureHelpBottom(unsigned helpTextId, int measureHeight);
    void PaintHelpBand(DrawContext* context, unsigned helpTextId, int bandHeight);
    // The edit on the band paints over it again after the page's paint.
    static void RepaintOverBand(UIEdit* edit);

private:
    ThumbnailStyle style;
    FileThumbnailClient* thumbnails;
    std::unique_ptr<UIWindowListBox> list;
};
