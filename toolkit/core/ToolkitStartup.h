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

// The system version the toolkit reports: 5, as there is no theme service for glowing caption text.
inline constexpr int kOsMajorVersion = 5;

// Creates the globals; returns the start-up token (non-zero). The drawing layer needs no start-up of
// its own, so the version is only recorded in the token.
uintptr_t ToolkitStartup(int gdiplusVersion = 1);

// Puts the globals back as they were before start-up (for tests).
void ResetToolkitGlobals();

}  // namespace toolkit
