#pragma once
#include "CanvasSettings.h"
#include "LengthUnits.h"
#include "ThemedDialog.h"

#include <windows.h>

// The New logo dialog (a new document's file, folder and canvas settings)
// and the Canvas dialog (the open document's canvas settings): one dialog
// on two templates, editing its own copy of the settings.
class CanvasSettingsDialog : public ThemedDialog
{
public:
    // kind chooses the new file's extension (0 logo, 1 template); the
    // Canvas dialog when canvasOnly is 1, which starts from settings.
    CanvasSettingsDialog(int kind, int canvasOnly, const CanvasSettings& settings);
    ~CanvasSettingsDialog() override;

    LRESULT OnInitDialog(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;

    // Runs the dialog's template modally; IDOK or 0.
    INT_PTR Run(UIWnd* parent);

    const CanvasSettings& GetSettings() const { return settings; }
    // The new document's full path (New logo only; empty before OK).
    const char* GetPath() const { return path; }

private:
    bool IsNewLogo() const { return canvasOnly == 0; }
    void ShowSettings();
    void EnableBackgroundControls(int background);
    void EnableGridControls(bool enable);
    void InvalidateSwatch();
    LengthUnit CheckedUnit();
    // The value with the decimals of the unit.
    void WriteLength(int item, double value, LengthUnit unit);

    void OnBackgroundRadio();
    void OnSelectColor();
    void OnBrowseImage();
    void OnShowGrid();
    void OnResolutionNotify(int code);
    void OnSizeNotify(int item, int code);
    void OnPresetNotify(int code);
    void OnOK();
    // Reads the unit radios and converts the typed size into that unit
    // within its limits, after holding the resolution to its minimum.
    void ConvertUnits();
    // The new document's path, once its file is known to be creatable.
    bool CheckNewFile(char* newPath);
    void ReadSettings();

    int kind;
    int canvasOnly;
    CanvasSettings settings;
    char path[MAX_PATH] = {};
    // The next change of the width or height edit comes from the preset
    // list, which must not turn the preset into Custom.
    bool widthFromPreset = false;
    bool heightFromPreset = false;
};

// Runs the New logo (canvasOnly 0) or Canvas (canvasOnly 1) dialog over the
// main frame. On OK: the settings and, for New logo, the new document's
// full path (MAX_PATH) are written back, the canvas shell is laid out again
// and the info bar shown or hidden as chosen; 1. On Cancel nothing changes; 0.
int RunCanvasDialog(int kind, char* path, CanvasSettings* settings, int canvasOnly);
