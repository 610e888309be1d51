// Base of the plug-in's editor window: the link to the engine's events, the registry of the
// parameter controls, the drain of the parameter queue, the parameter writes and the furniture.
#pragma once

#include "editor/toolkit/AudioControl.h"
#include "editor/toolkit/ControlEditor.h"
#include "editor/toolkit/EmbeddedTypefaces.h"
#include "editor/toolkit/ParameterWriter.h"
#include "engine/params/QueuedParameter.h"
#include "engine/ports/Port.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <memory>
#include <vector>

namespace tl
{

class AudioProcessorBase;
class EditorChannel;
class ImagePanel;
class InfoLabel;
class Layout;
class Menu;
class MessageBoxW;
class ScrollableText;

// Made by the factories below; the controls library defines them (editor/controls).
class KnobUnit;
class ParamDisplay;
class ButtonWithParameterControl;
class ButtonControl;

/*  Message thread only, except that the engine fills the parameter queue from any thread.

    Lifetime: the constructor opens the processor's parameter queue (filled at once with every
    parameter's current state) and links the editor's dispatcher with the engine's.
    detachFromProcessor() closes the queue; it is the first thing the destructor does, before any
    child goes, and a concrete editor may call it first itself. Events reach the editor only
    through its dispatcher's message-thread timer, so none arrives while it is being destroyed;
    the event link ends with the dispatcher, after the controls that post through it.
*/
class AudioEditorBase : public juce::AudioProcessorEditor,
                        public ControlEditor,
                        private juce::Timer
{
public:
    explicit AudioEditorBase (AudioProcessorBase& processor);
    ~AudioEditorBase() override;

    /** The concrete editor's last constructor step: adds the message box on top, shows the about
        text on the info line, delivers what the queues hold so far and starts the 50 ms drain. */
    void finishConstruction();

    /** Stops listening to the engine's parameter changes; later changes are not queued. */
    void detachFromProcessor();

    //==============================================================================
    // Registry. A control may be registered under several indexes, at most once under each.
    void registerControl (int parameterIndex, AudioControl* control);
    void registerControl (AudioControl* control);

    /** Enables or disables, in registration order, every control of the index. */
    void setControlsEnabled (int parameterIndex, bool enabled);

    /** The controls registered under an index, in registration order (empty when none). */
    const std::vector<AudioControl*>& getControls (int parameterIndex) const;

    //==============================================================================
    // The drain's calls to the editor itself, after the index's controls. Nothing by default.
    virtual void parameterStepChanged (int parameterIndex, int step);
    virtual void parameterValueChanged (int parameterIndex, float value);

    //==============================================================================
    // Parameter writes from the controls: begin, any number of sets, end. They write the
    // processor and tell the host, in that order, through the current writer.
    virtual void setParameterNotifyingHost (int parameterIndex, float value);
    virtual void beginParameterChangeGesture (int parameterIndex);
    virtual void endParameterChangeGesture (int parameterIndex);

    /** Tests: the writes go to `writer` instead of the processor; null restores the processor. */
    void setParameterWriter (ParameterWriter* writer) noexcept;

    //==============================================================================
    // Children and scrolling texts.
    void addChildBelowHeader (juce::Component* c);
    void addAndMakeVisibleBelowHeader (juce::Component* c);

    /** Every scrolling text registers itself; each is stepped after every drain. */
    void addScrollableText (ScrollableText* text);

    //==============================================================================
    // Factories: create, place on the background panel and register the standard controls.
    // addMenuControl is the toolkit's; the other four are defined with their controls.
    Menu* addMenuControl (const ScalarPort& port, int x, int y, const void* imageData,
                          int imageSize, int frames, const juce::String& helpText);
    KnobUnit* addKnobUnit (const ScalarPort& port, const juce::String& caption,
                           const juce::String& helpText, float defaultValue);
    ParamDisplay* addParamDisplay (const ScalarPort& port, const juce::String& helpText, float defaultValue);
    ButtonWithParameterControl* addButtonWithParameterControl (int parameterIndex, float defaultValue,
                                                               const juce::String& helpText);
    ButtonControl* addButtonControl (int x, int y, const void* imageData, int imageSize, int clickId,
                                     int shiftClickId, const juce::String& helpText, int frames,
                                     bool clickingTogglesState, int offStateId, int onStateId);

    //==============================================================================
    // The parameter queue.

    /** Delivers every change queued before the call, for a control about to act on the values
        the processor holds. A producer preempted between claiming its place in the queue and
        filling it holds back the changes behind it: the call waits for it a few milliseconds at
        most, delivering as it goes, and returns false if it is still not done (those changes
        then come at a later tick). Producers never wait; only this call does, and only then. */
    bool deliverEveryQueuedParameter();

    //==============================================================================
    /** The 50 ms tick: drains the parameter queue into the controls, then steps the scrolling
        texts. Public so that tests drive it without a message loop. */
    void timerCallback() override;

    /** The base acts on no event; the concrete editor subscribes and handles its own. */
    void handleEvent (const Event&) override;

    /** Draws nothing: the background panel covers the whole editor. */
    void paint (juce::Graphics&) override;

    AudioProcessorBase& getProcessorBase() const noexcept   { return *processorBase; }
    ImagePanel* getBackground() const noexcept              { return background; }
    InfoLabel* getInfoLabel() const noexcept                { return infoLabel; }
    Layout* getLayout() const noexcept                      { return layout.get(); }
    MessageBoxW* getMessageBox() const noexcept             { return messageBox; }

protected:
    /** One pause of deliverEveryQueuedParameter while a producer fills its place: the message
        thread gives up its core for a tenth of a millisecond. */
    virtual void pauseForParameterProducer();

private:
    /** Writes the processor through JUCE's index-based calls, which reach the host wrapper. */
    class ProcessorWriter : public ParameterWriter
    {
    public:
        explicit ProcessorWriter (juce::AudioProcessor& p) : processor (p) {}
        void beginGesture (int parameterIndex) override;
        void setValue (int parameterIndex, float value) override;
        void endGesture (int parameterIndex) override;

    private:
        juce::AudioProcessor& processor;
    };

    /** Delivers what the queue holds to the controls, as every tick does first. */
    void deliverQueuedParameters();
    void deliverParameter (const QueuedParameter& item);

    /** The factories' last steps: visible, on top of the background's children, at (x, y). */
    void placeOnBackground (juce::Component* c, int x, int y);

    AudioProcessorBase* processorBase;
    EditorChannel& channel;
    ProcessorWriter processorWriter;
    ParameterWriter* writer;
    bool attached = false;

    std::map<int, std::vector<AudioControl*>> controlsByParameter;   // controls not owned
    std::vector<ScrollableText*> scrollingTexts;                     // not owned

    ScopedEmbeddedTypefaces typefaces;      // before any text is measured, gone after the last
    std::unique_ptr<Layout> layout;         // outlives every menu: children go first
    ImagePanel* background = nullptr;       // child of the editor, carries every control
    InfoLabel* infoLabel = nullptr;         // child of the background panel
    MessageBoxW* messageBox = nullptr;      // hidden child of the editor until a message comes

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioEditorBase)
};

} // namespace tl
