/*
 * Encodes a clip as a mono 16-bit PCM WAV file. The whole file is built in memory, header first
 * and samples after, and then written in one call whose result is returned.
 */
#include "platform/audio/wav_writer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/plain_file.h"

namespace engine {
namespace {

// WAV is little-endian whatever the machine is.
void PutLittleEndian(std::vector<unsigned char>& bytes, uint32_t value, int size) {
  // Lowest byte first: 44100 is 0xAC44, so with size 4 it becomes 44 AC 00 00.
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// The array of 5 is four letters and the terminator, which is not written.
void PutTag(std::vector<unsigned char>& bytes, const char (&tag)[5]) {
  bytes.insert(bytes.end(), tag, tag + 4);
}

std::vector<unsigned char> Encode(const AudioClip& clip) {
  constexpr uint32_t kBytesPerSample = 2;
  const auto samples = clip.samples();
  const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  const auto rate = static_cast<uint32_t>(clip.sampleRate());
  std::vector<unsigned char> bytes;
  // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the data
  // chunk's tag and size.
  bytes.reserve(44 + dataSize);
  PutTag(bytes, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes: 100 samples give 200 data bytes,
  // 236 here and a file of 244.
  PutLittleEndian(bytes, 36 + dataSize, 4);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutLittleEndian(bytes, 16, 4);                      // format chunk size
  PutLittleEndian(bytes, 1, 2);                       // PCM
  PutLittleEndian(bytes, 1, 2);                       // mono
  PutLittleEndian(bytes, rate, 4);                    // frames per second
  PutLittleEndian(bytes, rate * kBytesPerSample, 4);  // bytes per second
  PutLittleEndian(bytes, kBytesPerSample, 2);         // bytes per frame
  PutLittleEndian(bytes, 16, 2);                      // bits per sample
  PutTag(bytes, "data");
  PutLittleEndian(bytes, dataSize, 4);
  // The cast keeps the two's complement bits, so -1 is written as FF FF.
  for (int16_t sample : samples) PutLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
  return bytes;
}

}  // namespace

bool WriteWav(const AudioClip& clip, const std::filesystem::path& file) {
  const std::vector<unsigned char> bytes = Encode(clip);
  return WritePlainFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace engine
