// What Pulsemold_RTAS32 hands our RTAS layer: its processor and the names and codes Pro Tools knows it by.
#include "engine/constants/ProductIdentity.h"
#include "platform/rtas/RtasPlugInDefinition.h"
#include "plugin/rtas/RtasAudioProcessor.h"

const tl::rtas::PlugInCharacteristics& tl::rtas::getPlugInCharacteristics()
{
    static constexpr PlugInCharacteristics characteristics {
        identity::manufacturerName, identity::plugInName,
        identity::manufacturerCode, identity::plugInCode, identity::rtasTypeCode
    };

    return characteristics;
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new tl::RtasAudioProcessor();
}
