// Toolkit start-up and the toolkit globals, set once and kept for the life of the process.
#pragma once

#include <cstdint>

#include "platform/gfx/Brush.h"
#include "platform/gfx/Pen.h"
#include "toolkit/core/ToolkitFont.h"

namespace toolkit {

extern uintptr_t g_gdiplusToken;
extern platform::gfx::Pen g_defaultPen;      // opaque black, width 1
extern platform::gfx::Brush g_defaultBrush;  // solid opaque black
extern FontHandle g_defaultFont;             // the caption face, 12 pixels, regular
extern int g_osMajorVersion;

// Creates the globals and the tooltip window; returns the start-up token (non-zero). The drawing
// layer needs no start-up of its own, so the version is only recorded in the token. The window
// system must be installed first: the default face and the system version come from it.
uintptr_t ToolkitStartup(int gdiplusVersion = 1);

// Puts the globals back as they were before start-up (for tests).
void ResetToolkitGlobals();

}  // namespace toolkit
