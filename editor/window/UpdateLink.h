// The address behind the editor's "Check for updates" link. Only a click on the link opens it, in
// the user's browser; the plug-in itself never makes a request.
#pragma once

#include <juce_core/juce_core.h>

namespace tl
{

/** The update host chosen when the plug-in was built (the CMake setting TL_UPDATE_HOST), then
    "/web_app.py?page_name=update&product=pm&version=" and the product version. */
juce::String updateLinkAddress();

} // namespace tl
