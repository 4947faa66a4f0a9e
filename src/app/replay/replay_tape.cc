#include "app/replay/replay_tape.h"

#include "app/replay/replay_codec.h"
#include "app/replay/replay_limits.h"

namespace app {
namespace {

constexpr uint64_t kEndBytes = 16;

uint64_t RecordBytes(const std::vector<ReplayEvent>& events) {
  uint64_t bytes = ReplayCodec::kRecordOverhead;
  for (const ReplayEvent& event : events) bytes += ReplayCodec::EncodedSizeBound(event);
  return bytes;
}

}  // namespace

ReplayTape::ReplayTape(ReplayStart start, float frameTime) {
  replay_.start = std::move(start);
  replay_.frameTime = frameTime;
  bytes_ = ReplayCodec::EncodeHead(replay_.start, frameTime).size() + ReplayCodec::kChunkOverhead + kEndBytes;
}

bool ReplayTape::Fits(const std::vector<ReplayEvent>& events) const {
  using namespace replay_limits;
  return static_cast<uint64_t>(replay_.frameCount) < kMaxFrames && events.size() <= kMaxEventsInFrame &&
         bytes_ + RecordBytes(events) + sizeof(uint32_t) <= kMaxFileBytes;
}

void ReplayTape::Frame(std::vector<ReplayEvent> events, const Digest& digest) {
  if (full()) return;
  if (!Fits(events)) {
    endedAt_ = digest();
    return;
  }
  const int64_t frame = replay_.frameCount++;
  if (events.empty()) return;
  std::vector<ReplayRecord>& records = replay_.records;
  // A steady stretch (a key held, the joystick kept leaning) stays one record.
  if (!records.empty() && records.back().frame + records.back().frames == frame &&
      records.back().events == events) {
    ++records.back().frames;
    return;
  }
  bytes_ += RecordBytes(events);
  records.push_back({frame, 1, std::move(events)});
}

void ReplayTape::AfterFrame(const Digest& digest) {
  if (full() || replay_.frameCount == 0 || replay_.frameCount % Replay::kCheckpointFrames != 0) return;
  replay_.checkpoints.push_back(static_cast<uint32_t>(digest()));
  bytes_ += sizeof(uint32_t);
}

size_t ReplayTape::eventsHeld() const {
  size_t events = 0;
  for (const ReplayRecord& record : replay_.records) events += record.events.size();
  return events;
}

Replay ReplayTape::Finish(uint64_t digest) const {
  Replay replay = replay_;
  replay.digest = EndDigest(digest);
  return replay;
}

ReplayTape::Chunk ReplayTape::TakeChunk() {
  Chunk chunk{chunkStart_, replay_.frameCount - chunkStart_, std::move(replay_.records),
              std::move(replay_.checkpoints)};
  replay_.records.clear();
  replay_.checkpoints.clear();
  chunkStart_ = replay_.frameCount;
  bytes_ += ReplayCodec::kChunkOverhead;
  return chunk;
}

}  // namespace app
