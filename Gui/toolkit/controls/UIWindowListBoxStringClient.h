#pragma once
#include "GdiObject.h"
#include "StringList.h"
#include "UIWindowListBoxClient.h"

// The client of a list of plain text items, one row each. Adding, removing,
// clearing and sorting keep the selection on the same string (or none).
class UIWindowListBoxStringClient : public UIWindowListBoxClient
{
public:
    // A null face is "MS Sans Serif", weight -1 is 400, height -1 is -11.
    UIWindowListBoxStringClient(int flags, const char* face, int weight, int height);
    ~UIWindowListBoxStringClient() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void EraseBackground(DrawContext* context, const RECT* rect) override;
    void DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state) override;
    bool OnItemMouse(DrawContext* context, int index, int x, int y, ListItemMouse action) override;

    HFONT GetFont() const { return font.Get(); }
    bool AddString(const char* text, bool select);
    // index -1 appends.
    bool InsertString(const char* text, int index, bool select);
    bool RemoveString(int index);
    // mode: 0 contains, 1 equal ignoring case, 2 equal.
    int FindString(const char* text, int mode) const;
    // Copies at most length - 1 characters and terminates; false for a bad
    // index or length.
    bool CopyString(int index, char* buffer, int length) const;
    const char* GetString(int index) const;
    void ClearStrings();

private:
    void CountChanged();

    StringList strings;
    GdiFont font;
};
