#pragma once
#include "BitmapFile.h"
#include "StringList.h"
#include "ThumbnailLoadProgress.h"
#include "UIWindowListBoxClient.h"
#include "WindowTimer.h"

#include <memory>
#include <string>
#include <vector>

// One picture that loaded: its bitmap, made once, and its file name within
// the folder.
struct ThumbnailItem
{
    BitmapFile bitmap;
    std::string name;
};

// A grid of the pictures of one folder, each decoded once into a bitmap and
// kept until the next load, so that scrolling only blits. Pictures are drawn
// fitted on white cards with rounded frames on a grey ground.
//
// A large folder does not keep the user waiting: the load decodes what fills
// the list's first screen and returns; the rest is decoded in short slices
// between the window's messages, the list growing as they come, and the
// list box's parent hears LoadedNotification when the folder is complete.
class CachedThumbnailClient : public UIWindowListBoxClient
{
public:
    // The high word of the WM_COMMAND that tells the list box's parent that
    // every picture of the folder was tried; lParam holds the count.
    static constexpr WORD LoadedNotification = 1;

    CachedThumbnailClient();
    ~CachedThumbnailClient() override;

    LRESULT OnTimer(WindowMessage* msg) override;
    void EraseBackground(DrawContext* context, const RECT* rect) override;
    void DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state) override;

    // Replaces the items by the pictures of folder (with its trailing
    // backslash) that match mask, in name order ignoring case; files that do
    // not load are skipped. After 500 ms, or from the start when
    // forceProgress is set, the progress is drawn on context (and, while the
    // rest loads, on the window context was taken from) in area. The caller
    // sets the list's item count and repaints afterwards. False when the
    // folder cannot be listed (no items then).
    bool LoadFolder(const char* folder, const char* mask, DrawContext* context, const ThumbnailProgressArea& area,
                    bool forceProgress);
    int GetCount() const { return static_cast<int>(items.size()); }
    // Whether pictures of the folder are still to be decoded.
    bool IsLoading() const { return pending != nullptr; }
    // The item's file name, or null for an index out of range.
    const char* GetItemName(int index) const;
    // Forgets the items and any pictures still to be decoded.
    void Clear();

    // Pixels of a cell kept free around the picture.
    int margin = 20;

private:
    // Decodes the next pending picture; false when none is left.
    bool LoadNext();
    // How many thumbnails the list shows at once; every one when the list
    // has no window or size.
    int FirstScreenCount();
    void LoadSlice();
    void FinishLoading();

    std::vector<ThumbnailItem> items;
    char folder[MAX_PATH] = {};
    // The files of the folder not decoded yet, from nextPending on.
    std::unique_ptr<StringList> pending;
    int nextPending = 0;
    ThumbnailLoadProgress progress;
    // The window whose client area shows the progress while the rest loads.
    UIWnd* progressWindow = nullptr;
    WindowTimer sliceTimer{*this, ControlTimer::Delayed};
};
