#pragma once
#include "StringList.h"
#include "UIWindowListBoxClient.h"

#include <map>
#include <memory>
#include <string>

// How FileThumbnailClient draws its files.
namespace PreviewMode {
// Any picture GDI+ reads.
constexpr int Picture = 0;
// A shape file's outline.
constexpr int Shape = 1;
// A .bmp file.
constexpr int Bitmap = 2;
} // namespace PreviewMode

// The code with which a thumbnail list tells its page that an item was
// dropped on the canvas view; the page reads the selection itself.
constexpr int ThumbnailDropCode = 100;

class BitmapFile;

// The files of one folder as previews fitted into grid cells, which the user
// drags onto the canvas view. The previews are drawn from the files at every
// paint (a .bmp file is read again only when its time or size changed, or the
// list is filled again): a file that cannot be read, or is not what the mode
// reads, shows an empty cell and the list goes on.
class FileThumbnailClient : public UIWindowListBoxClient
{
public:
    FileThumbnailClient();
    ~FileThumbnailClient() override;

    void DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state) override;
    bool OnItemMouse(DrawContext* context, int index, int x, int y, ListItemMouse action) override;

    // Lists the files of the folder (with its trailing backslash) that match
    // the mask ("graphics": every picture type), sorted by name ignoring
    // case. Names whose path would not fit MAX_PATH are left out; a folder
    // that does not fit, or cannot be read, gives no list. The caller sets
    // the list box's item count. The number of files listed.
    int LoadFolder(const char* folder, const char* mask);
    const StringList* GetFiles() const { return files.get(); }
    const char* GetFolder() const { return folder; }
    // The folder followed by the file's name into out (MAX_PATH); false for
    // an index outside the files.
    bool GetFilePath(int index, char* out) const;

    int margin = 20;
    int frameInsetX = 8;
    int frameInsetY = 8;
    int previewMode = PreviewMode::Picture;

private:
    // The rectangle the preview took, or an empty one when nothing was drawn.
    RECT DrawShape(DrawContext* context, const RECT& cell, const char* path);
    RECT DrawBitmapFile(DrawContext* context, const RECT& cell, const char* path);
    // The .bmp file's picture, read when the file is new to the list or
    // changed since; null when it cannot be read.
    const BitmapFile* ReadBitmapFile(const char* path);
    RECT DrawPicture(DrawContext* context, const RECT& cell, const char* path);
    void DrawHighlight(DrawContext* context, const RECT& preview);
    void BeginDrag();
    void EndDrag();

    // A .bmp preview as read, with the file's time and size then.
    struct CachedBitmap
    {
        FILETIME written;
        ULONGLONG size;
        std::unique_ptr<BitmapFile> bitmap;
    };
    static constexpr size_t MaxCachedBitmaps = 256;

    std::unique_ptr<StringList> files;
    char folder[MAX_PATH] = {};
    std::map<std::string, CachedBitmap> bitmapCache;
};

// Whether the cursor is over the canvas view's own window, not over a window
// that covers it.
bool IsCursorOverCanvas();
