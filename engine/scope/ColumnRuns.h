// The display columns that a run of samples falls on, as runs of consecutive samples on one
// column. Computed once per sub-block and shared by the four traces, which follow the same cycle.
#pragma once

namespace tl
{

/*  The position moves by d columns per sample from its start, accumulated sample by sample
    exactly as a single trace would (p += d; past the cycle's end it wraps and the column being
    collected ends). A run starts where the column changes or the position wrapped.
*/
class ColumnRuns
{
public:
    static constexpr int maxSamples = 512;

    struct Run
    {
        int column;     // 0..N-1
        int start;      // first sample of the run
        bool restart;   // the position wrapped just before this run: no column is being collected
    };

    /** Computes the runs of up to maxSamples samples, unless the last computation had the same inputs. */
    void prepare (double startPosition, double advance, int columns, int count) noexcept;

    int getNumRuns() const noexcept                 { return numRuns; }
    double getEndPosition() const noexcept          { return endPosition; }    // after the last sample
    bool wrapsAtEnd() const noexcept                { return wrappedAtEnd; }   // the last sample ended the cycle
    const Run& getRun (int k) const noexcept        { return runs[k]; }
    int getRunEnd (int k) const noexcept            { return k + 1 < numRuns ? runs[k + 1].start : count; }

private:
    Run runs[maxSamples];
    int numRuns = 0;
    int count = 0;

    // What the runs were computed from, and where they left the position.
    double preparedStart = -1.0;
    double preparedAdvance = 0.0;
    int preparedColumns = 0;
    double endPosition = 0.0;
    bool wrappedAtEnd = false;
};

/** Lowers `lowest` to every lower sample and raises `highest` to every higher one; NaN samples
    change nothing. */
void accumulateMinMax (const float* samples, int count, float& lowest, float& highest) noexcept;

} // namespace tl
