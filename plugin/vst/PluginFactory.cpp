// The function through which JUCE's VST wrapper creates the processor of Pulsemold_VST64: the product
// processor with its editor window, which writes no files.
#include "engine/constants/ProductIdentity.h"
#include "plugin/ProcessorWithEditor.h"

#include <string_view>

// What plugin/CMakeLists.txt handed to JUCE's wrapper must be the deliverables' identity.
static_assert (std::string_view (JucePlugin_Name) == tl::identity::plugInName);
static_assert (std::string_view (JucePlugin_Manufacturer) == tl::identity::manufacturerName);
static_assert (JucePlugin_ManufacturerCode == tl::identity::manufacturerCode);
static_assert (JucePlugin_PluginCode == tl::identity::plugInCode);
static_assert (JucePlugin_VersionCode == tl::identity::vstVersion);

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new tl::ProcessorWithEditor();
}
