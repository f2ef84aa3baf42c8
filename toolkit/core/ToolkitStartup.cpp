/*
 * Sets the process-wide defaults (token, black pen and brush, default font, system version) and
 * the tooltip window in one start-up call, and puts them back to zero and empty for tests.
 */
#include "toolkit/core/ToolkitStartup.h"

#include "platform/ui/WindowSystem.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/Tooltip.h"

namespace toolkit {

uintptr_t g_gdiplusToken = 0;
platform::gfx::Pen g_defaultPen;
platform::gfx::Brush g_defaultBrush;
FontHandle g_defaultFont;
int g_osMajorVersion = 0;

uintptr_t ToolkitStartup(int gdiplusVersion) {
    // Bit 16 keeps the token non-zero for any version: version 1 gives 0x10001.
    g_gdiplusToken = 0x10000u | static_cast<uintptr_t>(gdiplusVersion & 0xFFFF);
    g_defaultPen = MakePen(ArgbFromRgb(0), 1.0f, 0);
    g_defaultBrush = MakeSolidBrush(ArgbFromRgb(0));
    g_defaultFont = CreateToolkitFont(DefaultFontFace(2), 12.0f, kFontRegular);
    g_osMajorVersion = platform::ui::Ui().OsMajorVersion();
    ToolkitTooltip().CreateTipWindow();
    return g_gdiplusToken;
}

void ResetToolkitGlobals() {
    g_gdiplusToken = 0;
    g_defaultPen = {};
    g_defaultBrush = {};
    g_defaultFont.reset();
    g_osMajorVersion = 0;
    ToolkitTooltip().Destroy();
}

}  // namespace toolkit
