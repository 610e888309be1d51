// The programs of AudioProcessorBase: the ports are the working copy of the current program;
// the bank holds all 16 and is what the host saves. Host threads only, one at a time.
#include "engine/processing/AudioProcessorBase.h"

#include "engine/bank/Document.h"
#include "engine/events/EventId.h"
#include "engine/bank/BankRestore.h"
#include "engine/processing/AudioProcessorMixin.h"

namespace tl
{

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

static bool isProgramIndex (int index) noexcept
{
    return juce::isPositiveAndBelow (index, kNumPrograms);
}

int AudioProcessorBase::getNumPrograms()        { return kNumPrograms; }
int AudioProcessorBase::getCurrentProgram()     { return currentProgram.load(); }

void AudioProcessorBase::setCurrentProgram (int index)
{
    // Out-of-range indices are ignored. Without force, only parameters whose stored value differs
    // from the port's fire their handlers.
    if (isProgramIndex (index))
        loadProgram (index, false);
}

const juce::String AudioProcessorBase::getProgramName (int index)
{
    if (! isProgramIndex (index))
        return {};

    const juce::ScopedLock sl (programLock);
    return document->getProgramName (index);
}

void AudioProcessorBase::changeProgramName (int index, const juce::String& newName)
{
    if (! isProgramIndex (index))
        return;

    {
        const juce::ScopedLock sl (programLock);
        document->setProgramName (index, newName);
    }

    // The rename event is posted after the lock is released.
    postString (EventId::ProgramRenamed, newName);
}

void AudioProcessorBase::loadProgram (int index, bool force)
{
    const juce::ScopedLock sl (programLock);

    // Switching programs keeps the edits, because the ports go into the old program's record
    // first. Reloading the current program skips this, so its stored values replace unsaved edits.
    if (index != currentProgram.load())
        storeCurrentProgram();

    currentProgram = index;
    applyProgram (index, force);
}

void AudioProcessorBase::applyProgram (int index, bool force)
{
    // The wave processor is told before and after the whole run of parameter writes, so any
    // wavePointChanged calls arrive between these two.
    if (waveProcessor != nullptr)
        waveProcessor->programApplying();

    for (int i = 0; i < getNumParameters(); ++i)
        setParameterValue (i, document->getValue (index, i), force);

    if (waveProcessor != nullptr)
        waveProcessor->programApplied();
}

void AudioProcessorBase::storeCurrentProgram()
{
    // This lock is re-entered from loadProgram and the state writers; a juce CriticalSection lets
    // the same thread lock it again.
    const juce::ScopedLock sl (programLock);
    const int program = currentProgram.load();

    // Values are read back through getParameter, so stepped ports are stored quantized.
    for (int i = 0; i < getNumParameters(); ++i)
        document->setValue (program, i, getParameter (i));
}

//==============================================================================
void AudioProcessorBase::getStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock sl (programLock);
    // The ports are stored first, so the saved bank includes edits not yet in the document.
    storeCurrentProgram();
    document->writeBank (destData);
}

void AudioProcessorBase::getCurrentProgramStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock sl (programLock);
    storeCurrentProgram();
    document->writeProgram (destData, currentProgram.load());
}

void AudioProcessorBase::setStateInformation (const void* data, int sizeInBytes)
{
    ConversionStatus status;

    {
        const juce::ScopedLock sl (programLock);
        status = restoreBank (*document, data, sizeInBytes);

        // The current program is applied again from the restored record, not stored first. The
        // restore is counted before any of its values goes out.
        if (status == ConversionStatus::converted)
        {
            if (waveProcessor != nullptr)
                waveProcessor->bankRestored();

            applyProgram (currentProgram.load(), false);
        }
    }

    // Events go out after the lock is released, and a failed restore posts a status describing
    // why.
    if (status == ConversionStatus::converted)
        postString (EventId::BankLoaded, {});
    else
        postStatus (describeRestoreFailure (status));
}

void AudioProcessorBase::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    const juce::ScopedLock sl (programLock);
    const int program = currentProgram.load();

    // Only a successful restore is applied to the ports; a failure posts nothing.
    if (restoreProgram (*document, program, data, sizeInBytes))
        applyProgram (program, false);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

} // namespace tl
