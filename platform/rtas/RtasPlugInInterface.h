// The interface between a host and an RTAS plug-in library of ours, in plain C so that a host in any
// language can load the library, drive its instances and keep their settings.
#ifndef TL_RTAS_PLUGIN_INTERFACE_H
#define TL_RTAS_PLUGIN_INTERFACE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/*  How a host uses the library:

    1. WinPlugInOpen() once after loading the library (it sets up the plug-in's framework), and
       WinPlugInClose() once before unloading it. Opens and closes may nest; the framework is shut
       down when the last close has come and the last instance is deleted.
    2. _PI_GetRoutineDescriptor (TL_RTAS_INTERFACE_VERSION) gives the table of routines through
       which every instance is driven (null for an interface version the library does not know).
    3. NewPlugIn() creates an instance (null while the library is not open); the table's
       deletePlugIn deletes it.
    4. describe, then prepare (sample rate and largest block) before the first process call;
       release when processing stops. Between the two, process takes blocks of up to that length.
    5. The plug-in's window (its view), whenever the user wants to see it: getViewSize, then
       openView into a window of the host's, idleView every few tens of milliseconds while it is
       open (the view repaints, runs its timers and takes the mouse only then), closeView.

    Threads: process runs on the host's audio thread and never allocates or waits; like JUCE's
    wrappers it holds the processor's own callback lock while the processor works, which nothing
    else takes during playback. Controls may be read and set from any thread. Everything else
    comes from the host's main thread, one call at a time.

    Controls: control 0 is unused (every call with it fails or answers 0), control 1 is the master
    bypass (code 'bypa'; value 1 bypassed, 0 processing; while bypassed the output is the input,
    bit for bit, and the plug-in's processing is not called), and control i + 2 is the plug-in's
    parameter i. Every value is a float from 0 to 1.

    Settings: the instance's state travels as one chunk of the type given in the description
    ('juce'): a 56-byte header (the chunk's total size as a little-endian int32, an int32 0, the
    manufacturer, product, type and chunk codes as four characters each, the current program's
    name as UTF-8 in 32 zero-padded bytes) followed by the plug-in's own state. A chunk handed back
    must be of that type (in the call and in its header) and complete: a total size below 56 or
    above the bytes handed over is refused; a chunk of only its header changes nothing.
*/

#define TL_RTAS_INTERFACE_VERSION 1

/* A four-character code as a number, its first character in the highest byte: TL_RTAS_CODE ('T', 'o', 'l', 'v'). */
#define TL_RTAS_CODE(a, b, c, d) \
    (((uint32_t) (uint8_t) (a) << 24) | ((uint32_t) (uint8_t) (b) << 16) | ((uint32_t) (uint8_t) (c) << 8) | (uint32_t) (uint8_t) (d))

/* Results of the routines that report one. */
enum
{
    TL_RTAS_OK = 0,
    TL_RTAS_ERROR_BAD_ARGUMENT = -1,    /* a null pointer, an unknown control, a rate or size out of range */
    TL_RTAS_ERROR_NOT_PREPARED = -2,    /* process before prepare: the input was passed through */
    TL_RTAS_ERROR_REFUSED = -3,         /* a chunk of another type, or damaged: nothing changed */
    TL_RTAS_ERROR_NO_VIEW = -4          /* the plug-in has no view, or there is no display to show it on */
};

/* One instance of the plug-in; only the library looks inside. */
typedef struct TlRtasPlugIn TlRtasPlugIn;

typedef struct TlRtasDescription
{
    char manufacturerName[32];          /* UTF-8, zero-terminated: "Tolvane" */
    char plugInName[32];                /* UTF-8, zero-terminated */
    uint32_t manufacturerCode;          /* 'Tolv' */
    uint32_t productCode;               /* 'TLP1' */
    uint32_t typeCode;                  /* 'jcaa' */
    int32_t numInputs;                  /* 2: stereo in */
    int32_t numOutputs;                 /* 2: stereo out */
    int32_t acceptsMidi;                /* non-zero when process takes MIDI events */
    int32_t numControls;                /* controls 0 .. numControls - 1, control 0 unused */
    int32_t bypassControl;              /* 1 */
    uint32_t bypassCode;                /* 'bypa' */
    int32_t firstParameterControl;      /* 2: parameter i is control i + firstParameterControl */
    int32_t latencySamples;             /* 0 */
    uint32_t settingsChunkType;         /* 'juce' */
    char settingsChunkName[32];         /* UTF-8, zero-terminated: "Juce Audio Plugin Data" */
} TlRtasDescription;

/* A MIDI message of one to three bytes at a frame of the block being processed. */
typedef struct TlRtasMidiEvent
{
    int32_t frame;                      /* 0 .. numFrames - 1; others are moved to the nearest end */
    uint8_t size;                       /* 1 to 3; other sizes are skipped */
    uint8_t data[3];
} TlRtasMidiEvent;

/* The host's transport at the first frame of the block. */
typedef struct TlRtasTransport
{
    double bpm;                         /* tempo in beats per minute */
    double ppqPosition;                 /* position in quarter notes from the session's start */
    double timeInSeconds;               /* position in seconds from the session's start */
    int32_t isPlaying;                  /* non-zero while the transport runs */
} TlRtasTransport;

typedef struct TlRtasRoutines
{
    uint32_t interfaceVersion;          /* TL_RTAS_INTERFACE_VERSION */
    uint32_t size;                      /* sizeof (TlRtasRoutines) */

    void (*deletePlugIn) (TlRtasPlugIn* plugIn);

    int32_t (*describe) (TlRtasPlugIn* plugIn, TlRtasDescription* description);

    /* Before processing starts or when the rate changes; not while process may run. */
    int32_t (*prepare) (TlRtasPlugIn* plugIn, double sampleRate, int32_t maxFramesPerBlock);
    void (*release) (TlRtasPlugIn* plugIn);

    /* Audio thread. inputs and outputs hold two channels of numFrames floats each; an output
       channel may be the same buffer as its input channel, other overlaps are not allowed.
       events (numEvents of them, at most 2048 taken per block) may be null when numEvents is 0;
       transport may be null when the host has none (the processor then keeps its own time). */
    int32_t (*process) (TlRtasPlugIn* plugIn, const float* const* inputs, float* const* outputs, int32_t numFrames,
                        const TlRtasMidiEvent* events, int32_t numEvents, const TlRtasTransport* transport);

    /* The control's name, or its value as text, as UTF-8 cut to whole characters and
       zero-terminated in capacity bytes. Returns the bytes written before the zero, or an error. */
    int32_t (*getControlName) (TlRtasPlugIn* plugIn, int32_t control, char* text, int32_t capacity);
    int32_t (*getControlValueText) (TlRtasPlugIn* plugIn, int32_t control, char* text, int32_t capacity);

    /* Normalised values 0 to 1; an unknown control reads 0. Any thread. */
    float (*getControlValue) (TlRtasPlugIn* plugIn, int32_t control);
    int32_t (*setControlValue) (TlRtasPlugIn* plugIn, int32_t control, float value);

    /* The settings chunk: returns its total size in bytes (or an error) and writes it into chunk
       when capacity is at least that size; a null chunk asks for the size only. */
    int32_t (*getChunk) (TlRtasPlugIn* plugIn, uint32_t chunkType, void* chunk, int32_t capacity);

    /* Restores a chunk that getChunk gave (size: the bytes at chunk). */
    int32_t (*setChunk) (TlRtasPlugIn* plugIn, uint32_t chunkType, const void* chunk, int32_t size);

    /* The view, on the host's main thread. getViewSize writes its size in pixels. openView shows
       it at the top-left corner of parentWindow, a native window of the host's (an X11 Window
       on Linux), closing a view that is open first. idleView dispatches what is pending for the
       view (paints, timers, mouse and keys) and returns; closeView deletes the view. Both are
       harmless without an open view, and deletePlugIn closes one that is still open. */
    int32_t (*getViewSize) (TlRtasPlugIn* plugIn, int32_t* width, int32_t* height);
    int32_t (*openView) (TlRtasPlugIn* plugIn, uintptr_t parentWindow);
    void (*idleView) (TlRtasPlugIn* plugIn);
    void (*closeView) (TlRtasPlugIn* plugIn);
} TlRtasRoutines;

/* The library's exports, the only symbols it exports. */
int32_t WinPlugInOpen (void);
void WinPlugInClose (void);
TlRtasPlugIn* NewPlugIn (void);
const TlRtasRoutines* _PI_GetRoutineDescriptor (uint32_t interfaceVersion);

/* The exports' types, for a host that finds them by name. */
typedef int32_t (*TlRtasOpenFunction) (void);
typedef void (*TlRtasCloseFunction) (void);
typedef TlRtasPlugIn* (*TlRtasNewPlugInFunction) (void);
typedef const TlRtasRoutines* (*TlRtasGetRoutinesFunction) (uint32_t interfaceVersion);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* TL_RTAS_PLUGIN_INTERFACE_H */
