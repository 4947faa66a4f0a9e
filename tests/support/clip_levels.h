// How loud a clip is, measured the way broadcasters compare programmes, so every synthesised sound
// can be checked against the place in the mix it is made for.
#pragma once

#include <cstdint>
#include <span>

namespace testing_support {

// The largest sample in dB below full scale (32767); -inf for silence.
double PeakDb(std::span<const int16_t> samples);

// The jump a loop makes from its last sample back to its first.
int SeamStep(std::span<const int16_t> samples);

// The sample-to-sample step that the given share of the clip's steps stay within (1: the largest).
int StepWithin(std::span<const int16_t> samples, double share);

// Integrated loudness in LUFS: the signal K-weighted (a high shelf near 1.7 kHz and a high-pass near
// 38 Hz, the ear's sensitivity), averaged over 400 ms blocks every 100 ms that pass the absolute
// gate (-70 LUFS) and the relative one (10 LU under the gated mean). A clip shorter than one block
// counts as padded with silence to 400 ms. -inf when no block passes.
double Loudness(std::span<const int16_t> samples, int sampleRate);

}  // namespace testing_support
