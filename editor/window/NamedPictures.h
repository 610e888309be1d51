// The window's picture strips looked up by the names its layout tables give ("tool_undo"), so
// the tables stay plain data.
#pragma once

#include "editor/toolkit/Pictures.h"

namespace tl::pictures
{

/** The embedded PNG named `name` (without ".png", e.g. "tool_undo"); empty when there is none. */
EmbeddedData named (const char* name);

} // namespace tl::pictures
