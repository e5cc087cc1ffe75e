/*
 * Offers the kinds of text object as preview rows and keeps the text that the next one gets. The
 * edit takes its text from the settings, or the default text, on creation, and the text is stored
 * again on destruction. A drop picks the command by its row and puts the edit's text in
 * newObjectText before the command is sent.
 */
#include "TextTab.h"

#include "DataFolders.h"
#include "FileThumbnailClient.h"
#include "GdiUtilities.h"
#include "IniStore.h"
#include "LibraryItems.h"
#include "StringIds.h"
#include "UIEdit.h"
#include "UIWindowListBox.h"
#include "WaitCursorScope.h"

namespace {

constexpr const char* TextKey = "defNewText";
constexpr const char* SettingsSection = "Settings";
// The foot of the page under the list, and where the help text is measured.
constexpr int FootHeight = 100;
// Measuring starts 10 pixels higher than the band is painted, so the gap of 18 leaves 8 between
// the painted text and the edit.
constexpr int HelpMeasureHeight = 110;
constexpr int EditGap = 18;
constexpr int EditHeight = 20;
constexpr int EditInset = 5;
// The edit holds what newObjectText can take.
constexpr int MaxTextLength = 254;

const ThumbnailStyle TextThumbnails{80, 80, 5, 4, 2, PreviewMode::Bitmap, false};

} // namespace

TextTab::TextTab(UIWnd* pageOwner)
    : LibraryPage(pageOwner, false, TextThumbnails),
      edit(std::make_unique<UIEdit>(TextEditId, ES_AUTOHSCROLL, MaxTextLength, -1, -1, nullptr, -1, -1))
{
}

TextTab::~TextTab() = default;

LRESULT TextTab::OnCreate(WindowMessage*)
{
    if (!CreateThumbnailList())
        return -1;
    char folder[MAX_PATH];
    GetDataFolder(folder, DataFolder::TextStyles);
    {
        WaitCursorScope wait;
        LoadThumbnails(folder, "*.bmp");
    }
    if (!edit->Create(this, nullptr, -1))
        return -1;
    char text[MaxTextLength + 1] = {};
    if (!IniStore(IniStoreKind::Settings).ReadString(SettingsSection, TextKey, text, sizeof text) || !text[0])
        lstrcpynA(text, GetResString(IDS_DEFAULT_NEW_TEXT), sizeof text);
    edit->SetEditText(text);
    return 0;
}

LRESULT TextTab::OnDestroy(WindowMessage* msg)
{
    char text[MaxTextLength + 1] = {};
    // An empty edit does not overwrite the stored text.
    if (edit->GetEditText(text, sizeof text) > 0 && text[0])
        IniStore(IniStoreKind::Settings).WriteString(SettingsSection, TextKey, text);
    return LibraryPage::OnDestroy(msg);
}

LRESULT TextTab::OnSize(WindowMessage* msg)
{
    RECT client{};
    GetClientRect(&client);
    const int width = client.right - client.left;
    ThumbnailList().Move(client.left, client.top, width, client.bottom - client.top - FootHeight, 1);
    // The help text wraps with the page width, so the edit's place is measured anew at each size
    // change.
    const int textBottom = MeasureHelpBottom(IDS_LIBRARY_TEXT_HELP, HelpMeasureHeight);
    edit->Move(client.left + EditInset, textBottom + EditGap, width - 2 * EditInset, EditHeight, 1);
    Invalidate(nullptr, 0);
    return LibraryPage::OnSize(msg);
}

void TextTab::OnPaint(DrawContext* context)
{
    PaintUnderChildren(context);
    RepaintOverBand(edit.get());
}

void TextTab::PaintUnderChildren(DrawContext* context)
{
    PaintHelpBand(context, IDS_LIBRARY_TEXT_HELP, FootHeight);
}

void TextTab::OnItemDropped(int index)
{
    CanvasCommand command;
    // Rows past the known kinds are turned away before newObjectText is touched.
    if (!TextRowCommand(index, &command))
        return;
    edit->GetEditText(newObjectText, sizeof newObjectText);
    if (!newObjectText[0]) {
        // An empty edit gets the default text, which is also put in the edit so that it shows what
        // the object received.
        lstrcpynA(newObjectText, GetResString(IDS_DEFAULT_NEW_TEXT), sizeof newObjectText);
        edit->SetEditText(newObjectText);
    }
    SendCanvasCommand(command, 0);
}
