// The waveform view: the grid, the oscilloscope traces, the shown wave's rendered line and one
// handle per point; the user edits the wave here with the mouse and the edit commands.
#pragma once

#include "editor/controls/Mouse.h"
#include "editor/toolkit/MillisecondClock.h"
#include "editor/waveform/PointWriter.h"
#include "editor/waveform/Random15.h"
#include "editor/waveform/ScopeTraces.h"
#include "editor/waveform/WaveGeometry.h"
#include "editor/waveform/WaveLine.h"
#include "editor/waveform/WaveViewOwner.h"
#include "engine/waves/WavePointStore.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <vector>

namespace tl
{

class OscilloscopeData;

/*  Message thread only. The view keeps no wave data of its own: points, flags, histories and the
    copy buffer live in the wave point store, which outlives the view. Every point value it changes
    leaves through its owner as one parameter gesture; the wave line comes back when the engine
    has rendered the change (waveRendered), or, while the engine renders nothing (a host that runs
    no blocks), as soon as the change comes back through the parameter queue.
*/
class WaveComponent : public juce::Component
{
public:
    WaveComponent (WaveViewOwner& owner, WavePointStore& store, float readoutMin, float readoutMax,
                   juce::Colour lineColour, OscilloscopeData* inputLeftTrace, OscilloscopeData* inputRightTrace,
                   OscilloscopeData* outputLeftTrace, OscilloscopeData* outputRightTrace);
    ~WaveComponent() override;

    //==============================================================================
    // Point setters: store the value and send it as one gesture. They do not repaint.

    void setPointPosition (int wave, int slot, int position);
    void setPointLevel (int wave, int slot, float level);
    void setPointMode (int wave, int slot, int mode);
    void setPoint (int wave, int slot, int position, float level, int mode);

    //==============================================================================
    // State of the view.

    int getCurrentWave() const noexcept                 { return currentWave; }
    void setCurrentWave (int wave);
    void setInactive (bool shouldBeInactive);
    bool isInactive() const noexcept                    { return inactive; }

    /** The next side margin of the width cycle; the traces are asked for the new column count. */
    void cycleWaveWidth();
    const WaveGeometry& getGeometry() const noexcept    { return geometry; }

    /** The grid's triplet setting changed in the store. */
    void gridChanged();

    /** The engine re-rendered a wave: the shown table is copied again at the next paint. */
    void waveRendered();

    /** A scope tick: the traces are copied and the columns that changed are repainted. */
    void scopeUpdated();

    /** The store's oscilloscope switches changed: the traces are copied and all is repainted. */
    void scopeSwitchesChanged();

    //==============================================================================
    // Parameter changes from the editor's queue.

    /** A point's X or Type step, or else the "Visible Wave" step. Steps out of range are ignored. */
    void parameterStepChanged (int parameterIndex, int step);

    /** A point's Y value; other indexes and NaN are ignored. */
    void parameterValueChanged (int parameterIndex, float value);

    /** True while an incoming value for the wave is answered with the store's value: within
        200 ms of the start of the last edit command, on that command's wave, when the command had
        every change queued before it delivered first and no program was being applied then or
        has been since. */
    bool isEchoWindowOpen (int wave) const noexcept;

    /** The clock of the echo window; juce::Time::getMillisecondCounter by default. */
    void setClock (MillisecondClock newClock) noexcept  { clock = newClock; }

    //==============================================================================
    // Edit commands on the shown wave, each inside the command frame.

    /** Runs the command of an action id (shapes, clear, transforms, randomize, undo, redo, copy,
        paste) on what the editor's parameter queue holds delivered first; false for an id that is
        no command. A command that starts while another runs is dropped. */
    bool runCommand (int eventId);

    //==============================================================================
    // Mouse editing of the shown wave: hover, add, drag, retype.

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;

    bool isDragging() const noexcept                    { return dragging; }
    int getHoverPoint() const noexcept                  { return hoverPoint; }

    /** The pointer the view hides during a drag; tests hand it a recording one. */
    Mouse& getMouse() noexcept                          { return mouse; }

    //==============================================================================
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    class ShownWaveWriter;
    struct ParameterTarget
    {
        int wave = -1, slot = -1, component = -1;
    };

    void buildParameterTargets();
    ParameterTarget findParameterTarget (int parameterIndex) const noexcept;
    void sendPointParameter (const int (&indexes)[kNumWaves][kNumWavePoints], int wave, int slot, float value);

    /** A host value of a point: stored, or answered with the store's while the echo window is open. */
    template <typename Value>
    void takeHostValue (ParameterTarget target, Value& stored, Value value);
    void sendStoredValue (ParameterTarget target);

    void updateWaveLine();                  // takes the shown table when the line is stale or behind

    /** A point parameter of the wave came through the queue: the engine has its new value. */
    void pointArrived (int wave);
    ScopeSwitches getScopeSwitches() const noexcept;
    void postStatus (const juce::String& text);

    void runFramedCommand (int eventId);

    /** Writes a state from the history or the copy buffer into the wave; posts the text instead
        when there is none. */
    bool applyToWave (int wave, const WaveState* state, const char* textWhenMissing);

    void grabPointAt (const juce::MouseEvent& e);
    void cyclePointModeAt (const juce::MouseEvent& e);
    void createPoint (int wave, int x, int y, int type);
    void startDrag (const juce::MouseEvent& e);
    void dragStep (const juce::MouseEvent& e);
    void finishDrag();
    void hover (int x, int y);
    void moveCursorOntoPoint (int wave, int slot);
    void repaintHandle (int slot);

    juce::Rectangle<int> getHandleArea (int slot) const noexcept;     // of the shown wave's slot
    void paintReadout (juce::Graphics& g);
    void paintHandles (juce::Graphics& g) const;

    WaveViewOwner& owner;
    WavePointStore& store;
    ScopeTraces traces;
    WaveLine waveLine;
    bool waveLineStale = true;              // the shown table is to be copied again
    juce::Image gridImage;                  // backdrop and grid, rebuilt on resize and grid change
    WaveGeometry geometry;
    std::vector<ParameterTarget> parameterTargets;     // by parameter index

    int currentWave = 0;                    // 0..9
    const float readoutMin, readoutMax;
    bool showReadout = false;
    int readoutPosition = 0;                // the dragged point's position and level
    float readoutLevel = 0.0f;
    bool inactive = false;
    juce::Colour lineColour;

    Mouse mouse;                            // hides the pointer while a point is dragged
    bool dragging = false;
    int editWave = 0;                       // wave of the hovered or dragged point
    int hoverPoint = -1;                    // slot of the hovered or dragged point, -1 none
    bool leftPress = false;                 // the kind of the last two presses
    bool previousLeftPress = false;
    int lastMouseX = 0, lastMouseY = 0;     // the last pointer position a drag step handled
    juce::Point<int> screenOffset;          // the view's top-left corner on the screen, at the press
    int skipMoves = 0;                      // moves still to ignore after a hop over a neighbour

    bool editing = false;                   // a command is running
    bool echoWindowOpened = false;          // the last command opened an echo window
    int lastEditWave = 0;
    std::uint32_t lastEditTime = 0;         // clock at the start of the last command
    std::uint32_t programsAtLastEdit = 0;   // the store's programApplications at the start of the last command
    MillisecondClock clock;
    Random15 random;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveComponent)
};

} // namespace tl
