#pragma once
#include "NavigationHistory.h"
#include "UIWnd.h"
#include "WindowTimer.h"

#include <memory>

class CachedThumbnailClient;
class UIWindowListBox;

// The work area of the Templates panel: the template folders in a list at
// the left, the chosen folder's thumbnails at the right, and the history of
// visited folders behind Back and Forward. A click on a thumbnail opens the
// template of the same name as a new, untitled logo.
class TClient : public UIWnd
{
public:
    static constexpr int FolderListId = 2000;
    static constexpr int ThumbnailListId = 2001;
    // Sent by the panel on its first showing.
    static constexpr int StartFirstLoadCommand = 2029;

    TClient();
    ~TClient() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnEraseBkgnd(WindowMessage* msg) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;

    // Loads the thumbnails of the folder in row of the folder list.
    void LoadFolder(int row);
    // The template file of the thumbnail at index, ".vtt"; false (and the
    // user told) without a chosen folder or thumbnail.
    bool TemplatePath(int index, char* path);
    // Opens path, or the logo of the same name when no template file
    // exists, as a new untitled logo on the Edit page.
    void OpenTemplate(char* path);
    void UpdateHistoryButtons();

    UIWindowListBox* GetFolderList() const { return folderList.get(); }
    UIWindowListBox* GetThumbnailList() const { return thumbnailList.get(); }
    CachedThumbnailClient* GetThumbnails() const { return thumbnails; }
    const NavigationHistory& GetHistory() const { return history; }
    bool IsTemplateLoaded() const { return templateLoaded; }

private:
    void StartFirstLoad();
    void OnFirstLoadTimer();
    void FillFolderList();
    void VisitFolder(int row);
    void ShowFolder(int row);
    void GoBack();
    void GoForward();
    void ShowHistoryEntry();
    void ReloadFolder();
    void GoHome();
    void OnThumbnailList(WORD notification, int index);
    void OpenThumbnail(int index);
    // The folder list's selected folder name, or null.
    const char* SelectedFolderName() const;

    std::unique_ptr<UIWindowListBox> folderList;
    std::unique_ptr<UIWindowListBox> thumbnailList;
    // The thumbnail list's client, owned by the list.
    CachedThumbnailClient* thumbnails = nullptr;
    NavigationHistory history;
    WindowTimer firstLoadTimer{*this, ControlTimer::Delayed};
    // Set while the first load runs from its timer: that load always shows
    // its progress.
    bool firstLoadRunning = false;
    bool templateLoaded = false;
};
