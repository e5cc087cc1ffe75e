#pragma once
#include <windows.h>

#include <memory>

class CommandButton;
class UIStatic;
class UIWindowCheckBox;
class UIWindowComboButton;
class UIWindowScaleBarPlus;
class UIWindowScrollShell;

// The controls of the settings pages in their common styles: white text in
// "Small Fonts" that turns grey when disabled, grey number fields beside the
// scale bars, etched separators and "Reset" buttons.
namespace PageControls {

constexpr COLORREF Text = RGB(255, 255, 255);
constexpr COLORREF DisabledText = RGB(80, 80, 80);
constexpr const char* Face = "Small Fonts";
constexpr int FontHeight = -9;
constexpr int FontWeight = 400;
constexpr COLORREF EditBack = RGB(160, 160, 160);
constexpr COLORREF EditText = RGB(255, 255, 255);
constexpr COLORREF SeparatorUpper = RGB(113, 113, 113);
constexpr COLORREF SeparatorLower = RGB(173, 173, 173);
constexpr int ResetWidth = 70;

// A label of a string-table text; the pages without ids for their labels give -1.
std::unique_ptr<UIStatic> MakeLabel(int id, int textId);
std::unique_ptr<UIWindowCheckBox> MakeCheckBox(int id, int textId);
std::unique_ptr<UIWindowScaleBarPlus> MakeScaleBar(int id, int minimum, int maximum, int editLength);
std::unique_ptr<UIStatic> MakeSeparator(int id);
std::unique_ptr<CommandButton> MakeResetButton(int id);
// A choice button with a string-table caption; 0 leaves it without one
// until the page sets it.
std::unique_ptr<UIWindowComboButton> MakeChoiceButton(int id, int captionId);
// Dresses a list's vertical bar in the pages' lighter track and arrows (the
// thumb keeps its look); the lists of the Plug-ins and Layers pages use it.
void UseAlternateVertBar(UIWindowScrollShell& list);

} // namespace PageControls
