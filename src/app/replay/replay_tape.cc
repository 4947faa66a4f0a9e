/*
 * Packs frames into records as they arrive, with equal neighbours joined and empty frames stored
 * only as a gap. One record stays open until the events change; Seal then encodes it with its
 * distance from the record before. Frame is called ahead of a game frame and AfterFrame behind it,
 * and a tape that would pass a limit notes its end state and takes nothing more.
 */
#include "app/replay/replay_tape.h"

#include "app/replay/replay_codec.h"
#include "app/replay/replay_limits.h"

namespace app {
namespace {

// A chunk's framing and counts, and the end.
constexpr uint64_t kFraming = ReplayCodec::kChunkOverhead + 16;

uint64_t RecordBytes(const std::vector<ReplayEvent>& events) {
  uint64_t bytes = ReplayCodec::kRecordOverhead;
  for (const ReplayEvent& event : events) bytes += ReplayCodec::EncodedSizeBound(event);
  return bytes;
}

}  // namespace

ReplayTape::ReplayTape(ReplayStart start, float frameTime)
    : head_(ReplayCodec::EncodeHead(start, frameTime)) {
  bytes_ = head_.size();
}

bool ReplayTape::Fits(const std::vector<ReplayEvent>& events) const {
  using namespace replay_limits;
  const uint64_t open = open_ ? RecordBytes(open_->events) : 0;
  // An upper bound: four bytes per checkpoint, with one more for the check this frame may bring,
  // and the open record counted apart.
  return static_cast<uint64_t>(frameCount_) < kMaxFrames && events.size() <= kMaxEventsInFrame &&
         bytes_ + records_.size() + 4 * (checkpoints_.size() + 1) + open + RecordBytes(events) + kFraming <=
             kMaxFileBytes;
}

void ReplayTape::Frame(std::vector<ReplayEvent> events, const Digest& digest) {
  if (full()) return;
  if (!Fits(events)) {
    endedAt_ = digest();
    return;
  }
  const int64_t frame = frameCount_++;
  if (events.empty()) return;
  // The same events on frames 10, 11 and 12 make one record of three frames. If 13 is empty and 14
  // brings them again, 10 + 3 is not 14, so a new record starts after a gap of 1.
  if (open_ && open_->frame + open_->frames == frame && open_->events == events) {
    ++open_->frames;
    return;
  }
  Seal();
  open_ = ReplayRecord{frame, 1, std::move(events)};
}

void ReplayTape::Seal() {
  if (!open_) return;
  ReplayCodec::AppendRecord(records_, open_->frame - sealedEnd_, *open_);
  ++recordCount_;
  sealedEnd_ = open_->frame + open_->frames;
  open_.reset();
}

void ReplayTape::AfterFrame(const Digest& digest) {
  if (full() || frameCount_ == 0 || frameCount_ % Replay::kCheckpointFrames != 0) return;
  checkpoints_.push_back(static_cast<uint32_t>(digest()));
}

size_t ReplayTape::bytesHeld() const {
  return records_.size() + 4 * checkpoints_.size() + (open_ ? RecordBytes(open_->events) : 0);
}

// File passes a copy of the records, so the open one can be added here without ending it on the
// tape.
std::string ReplayTape::Chunk(std::string records, uint64_t recordCount) const {
  if (open_) {
    ReplayCodec::AppendRecord(records, open_->frame - sealedEnd_, *open_);
    ++recordCount;
  }
  return ReplayCodec::EncodeChunk(frameCount_ - chunkStart_, recordCount, records, checkpoints_);
}

std::string ReplayTape::File(uint64_t digest) const {
  std::string file = head_;
  if (frameCount_ > 0) file += Chunk(records_, recordCount_);
  return file + End(digest);
}

std::string ReplayTape::TakeChunk() {
  Seal();
  std::string chunk = Chunk(std::move(records_), recordCount_);
  bytes_ += chunk.size();
  records_.clear();
  recordCount_ = 0;
  checkpoints_.clear();
  // Gaps in the next chunk count from its own first frame; empty frames at the end of this one
  // show only in its frame count.
  chunkStart_ = sealedEnd_ = frameCount_;
  return chunk;
}

std::string ReplayTape::End(uint64_t now) const {
  return ReplayCodec::EncodeEnd(endedAt_.value_or(now));
}

}  // namespace app
