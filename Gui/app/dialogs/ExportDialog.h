#pragma once
#include "ExportSettings.h"
#include "ThemedDialog.h"

// The Export dialog: the format, the file's name and folder, the JPEG
// quality or BMP depth, and the output size in percent of the page. OK
// leaves the choice in the settings it was given.
class ExportDialog : public ThemedDialog
{
public:
    // settings starts at the defaults with the proposed file name as its path.
    explicit ExportDialog(ExportSettings& settings);
    ~ExportDialog() override;

    LRESULT OnInitDialog(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;

private:
    // The checked format, or -1 when none is.
    int CheckedFormat();
    // Shows the quality controls for JPEG alone and the depth radios for
    // BMP alone, then gives the file name the format's extension.
    void UpdateFormatControls();
    void FixFileExtension();
    void OnFormatRadio(int item);
    void OnDepthRadio(int item);
    void OnOK();
    // Checks the choice and stores it; false keeps the dialog open.
    bool StoreChoice();

    ExportSettings& settings;
};

// Runs the Export dialog over the main frame and, on OK, exports the open
// logo as chosen: 1 when the user confirmed, 0 on Cancel. A failed export is
// reported to the user.
int ShowExportDialog();
