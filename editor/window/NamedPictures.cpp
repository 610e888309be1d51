#include "editor/window/NamedPictures.h"

#include "BinaryData.h"

namespace tl::pictures
{

EmbeddedData named (const char* name)
{
    // JUCE names each resource after its file, the dot becoming an underscore.
    const auto resourceName = juce::String (name) + "_png";
    int size = 0;
    const auto* data = BinaryData::getNamedResource (resourceName.toRawUTF8(), size);
    return data != nullptr ? EmbeddedData { data, size } : EmbeddedData {};
}

} // namespace tl::pictures
