/*
 * Joins the build-time update host, the web app path and query, and the product version into one
 * address.
 */
#include "editor/window/UpdateLink.h"

#include "engine/constants/ProductConstants.h"

#ifndef TL_UPDATE_HOST
 #error "TL_UPDATE_HOST (scheme and host of the update site) comes from the build"
#endif

namespace tl
{

juce::String updateLinkAddress()
{
    return juce::String (TL_UPDATE_HOST) + "/web_app.py" + "?page_name=update&product=pm&version=" + productVersion;
}

} // namespace tl
