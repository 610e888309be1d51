// The window's strips found by the picture names its layout tables give.
#pragma once

#include "editor/toolkit/Pictures.h"

namespace tl::pictures
{

/** The embedded PNG named `name` (without ".png", e.g. "tool_undo"); empty when there is none. */
EmbeddedData named (const char* name);

} // namespace tl::pictures
