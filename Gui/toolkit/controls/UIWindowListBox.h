#pragma once
#include "UIWindowListBoxClient.h"
#include "UIWindowListBoxStringClient.h"
#include "UIWindowScrollShell.h"

// The list control the pages create: a scroll shell around a list client,
// framed by one pixel, passing its operations on to the client.
class UIWindowListBox : public UIWindowScrollShell
{
public:
    UIWindowListBox(int id, std::unique_ptr<UIWindowListBoxClient> client, int flags);
    // A list of strings in the font given (see UIWindowListBoxStringClient).
    UIWindowListBox(int id, int flags, const char* face, int weight, int height);
    ~UIWindowListBox() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnSize(WindowMessage* msg) override;
    virtual void EnableAll(int force);
    virtual void DisableAll(int force);

    void SetItemSize(int width, int height);
    int GetItemHeight() const;
    int GetItemWidth() const;
    void SetItemCount(int count);
    int GetItemCount() const;
    void SelectItem(int index, bool redraw);
    void SetAlwaysNotify(int value);
    int GetAlwaysNotify() const;
    int GetSelection() const;

    // Allowed only with ListBoxFlags::Strings; otherwise they do nothing.
    int AddString(const char* text, bool select);
    int InsertString(const char* text, int index, bool select);
    int RemoveString(int index);
    int FindString(const char* text, int mode) const;
    int CopyString(int index, char* buffer, int length) const;
    const char* GetString(int index) const;
    int ClearStrings();

    int drawFrame = 1;

private:
    UIWindowListBoxClient* ListClient() const;
    UIWindowListBoxStringClient* StringClient() const;

    int flags;
};
