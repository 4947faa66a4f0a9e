#include "app/replay/replay_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace app {
namespace {

// A replay with one of every kind of event, a steady stretch and a kept run.
Replay EveryKindOfEvent() {
  Replay replay;
  replay.start.build = "jetlane test";
  replay.start.seed = 5;
  replay.start.randomState = 0x0123456789abcdefull;
  replay.start.scene = "MainMenu";
  replay.start.language = engine::Language::Turkish;
  replay.start.ads = engine::LocalAdMode::FailOpen;
  replay.start.desktopControls = true;
  replay.start.screen = {1366, 768};
  replay.start.statics = {true, 3, true, 2400, 92, 5};
  replay.start.adverts = {true, false, true, true, 7};
  replay.start.settings = {{"Level", engine::SettingValue::Int(7)},
                           {"volume", engine::SettingValue::Float(0.5f)}};
  ControlCommands steer;
  steer.joystick = glm::vec2(0.6f, -0.25f);
  steer.throttleChange = 0.0133f;
  steer.nitroDown = true;
  steer.backKey = false;
  steer.focusMove = engine::FocusNavigator::Direction::Left;
  steer.confirmUp = true;
  replay.frameCount = 200;
  replay.records = {
      {0, 1, {ReplayScreen{{1280, 720}}, ReplayFrameTime{1.0f / 30}, ReplayFocusHidden{}, ReplayRunPaused{}}},
      {3, 40, {steer}},
      {50,
       1,
       {ReplayKey{engine::Key::Escape, true},
        ReplayPointer{engine::Input::PointerEvent::Phase::Move, -17, {12.5f, 700.25f}},
        ReplayRequest{R"({"cmd":"tap","path":"MenuCanvas/anaEkran/Play1"})"}}},
  };
  replay.checkpoints = {1, 0xffffffffu, 3};
  replay.digest = 0xfeedfacecafebeefull;
  return replay;
}

void ExpectSame(const Replay& a, const Replay& b) {
  EXPECT_EQ(a.start.build, b.start.build);
  EXPECT_EQ(a.start.seed, b.start.seed);
  EXPECT_EQ(a.start.randomState, b.start.randomState);
  EXPECT_EQ(a.start.scene, b.start.scene);
  EXPECT_EQ(a.start.language, b.start.language);
  EXPECT_EQ(a.start.ads, b.start.ads);
  EXPECT_EQ(a.start.desktopControls, b.start.desktopControls);
  EXPECT_EQ(a.start.screen, b.start.screen);
  EXPECT_EQ(a.start.statics, b.start.statics);
  EXPECT_EQ(a.start.adverts, b.start.adverts);
  EXPECT_EQ(a.start.settings, b.start.settings);
  EXPECT_EQ(a.frameTime, b.frameTime);
  EXPECT_EQ(a.frameCount, b.frameCount);
  ASSERT_EQ(a.records.size(), b.records.size());
  for (size_t i = 0; i < a.records.size(); ++i) {
    EXPECT_EQ(a.records[i].frame, b.records[i].frame);
    EXPECT_EQ(a.records[i].frames, b.records[i].frames);
    EXPECT_EQ(a.records[i].events, b.records[i].events) << "record " << i;
  }
  EXPECT_EQ(a.checkpoints, b.checkpoints);
  EXPECT_EQ(a.digest, b.digest);
  EXPECT_EQ(a.complete, b.complete);
}

// A file's parts as the codec lays them out after the magic and the version: a kind, a varint
// length, the payload, a CRC-32 of the three.
struct FilePart {
  uint8_t kind;
  std::string payload;
};
constexpr size_t kPreamble = 10;

std::vector<FilePart> Parts(const std::string& file) {
  std::vector<FilePart> parts;
  size_t at = kPreamble;
  while (at < file.size()) {
    const auto kind = static_cast<uint8_t>(file[at++]);
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
      const auto byte = static_cast<uint8_t>(file[at++]);
      length |= static_cast<size_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) break;
    }
    parts.push_back({kind, file.substr(at, length)});
    at += length + 4;
  }
  return parts;
}

// The parts framed again with lengths and checksums that fit them, so a fault inside reaches the
// parser.
std::string Framed(const std::string& preamble, const std::vector<FilePart>& parts) {
  std::string file = preamble.substr(0, kPreamble);
  for (const FilePart& part : parts) {
    std::string framed(1, static_cast<char>(part.kind));
    for (size_t length = part.payload.size();; length >>= 7) {
      framed += static_cast<char>((length & 0x7f) | (length >= 0x80 ? 0x80 : 0));
      if (length < 0x80) break;
    }
    framed += part.payload;
    const uint32_t crc = ReplayCodec::Checksum(framed);
    for (int i = 0; i < 4; ++i) framed += static_cast<char>(crc >> (8 * i));
    file += framed;
  }
  return file;
}

// The replay written as a recording writes it: the head, chunks of `every` frames, the end. No
// record of the replay may run over a chunk's end, as none the recorder writes does.
std::string Streamed(const Replay& replay, int64_t every) {
  std::string file = ReplayCodec::EncodeHead(replay.start, replay.frameTime);
  size_t record = 0, checkpoint = 0;
  for (int64_t first = 0; first < replay.frameCount; first += every) {
    const int64_t frames = std::min(every, replay.frameCount - first);
    std::string records;
    uint64_t count = 0;
    for (int64_t next = first;
         record < replay.records.size() && replay.records[record].frame < first + frames; ++record, ++count) {
      EXPECT_LE(replay.records[record].frame + replay.records[record].frames, first + frames);
      ReplayCodec::AppendRecord(records, replay.records[record].frame - next, replay.records[record]);
      next = replay.records[record].frame + replay.records[record].frames;
    }
    const auto due = static_cast<size_t>((first + frames) / Replay::kCheckpointFrames);
    const std::vector<uint32_t> checkpoints(replay.checkpoints.begin() + static_cast<long>(checkpoint),
                                            replay.checkpoints.begin() + static_cast<long>(due));
    checkpoint = due;
    file += ReplayCodec::EncodeChunk(frames, count, records, checkpoints);
  }
  return file + ReplayCodec::EncodeEnd(replay.digest);
}

TEST(ReplayCodecTest, EveryKindOfEventComesBackAsWritten) {
  const Replay replay = EveryKindOfEvent();
  const ReplayCodec::Decoded decoded = ReplayCodec::Decode(ReplayCodec::Encode(replay));
  ASSERT_TRUE(decoded.replay) << decoded.error;
  ExpectSame(replay, *decoded.replay);
}

TEST(ReplayCodecTest, AStreamedRecordingReadsAsTheWholeReplay) {
  const Replay replay = EveryKindOfEvent();
  const ReplayCodec::Decoded decoded = ReplayCodec::Decode(Streamed(replay, 70));
  ASSERT_TRUE(decoded.replay) << decoded.error;
  ExpectSame(replay, *decoded.replay);
}

TEST(ReplayCodecTest, ADamagedOrForeignFileIsRefusedWithItsReason) {
  const std::string good = ReplayCodec::Encode(EveryKindOfEvent());
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x10;
  std::string newer = good;
  newer[8] = 9;
  std::string older = good;
  older[8] = 1;
  std::vector<FilePart> badScene = Parts(good);
  // The scene name "MainMenu" turned into a name with a stray length byte is caught by the parser.
  badScene[0].payload[badScene[0].payload.find("MainMenu") - 1] = 100;
  std::vector<FilePart> twoStarts = Parts(good);
  twoStarts.insert(twoStarts.begin() + 1, twoStarts[0]);
  std::vector<FilePart> unknownPart = Parts(good);
  unknownPart[1].kind = 9;
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"empty", "", "not a Jetlane replay"},
      {"another format", "PK\x03\x04 and more bytes than a header", "not a Jetlane replay"},
      {"a flipped byte", flipped, "checksum"},
      {"a newer format", newer, "format 9"},
      {"the first format", older, "it is a replay of format 1; this build reads format 2"},
      {"a length past the end, framed right", Framed(good, badScene), "damaged"},
      {"a second start", Framed(good, twoStarts), "second start"},
      {"a part of no known kind", Framed(good, unknownPart), "unknown kind"},
      {"bytes after the end", good + "xx", "more than a replay"},
      {"cut inside its start", good.substr(0, 20), "ends inside its start"},
  };
  for (const Case& c : cases) {
    const ReplayCodec::Decoded decoded = ReplayCodec::Decode(c.bytes);
    EXPECT_FALSE(decoded.replay) << c.what;
    EXPECT_NE(decoded.error.find(c.says), std::string::npos) << c.what << ": " << decoded.error;
  }
}

// A recording whose program was killed ends wherever the last write stopped: it plays its whole
// chunks and says it is cut short; a file cut inside its start is refused.
TEST(ReplayCodecTest, ACutFilePlaysToItsLastWholeChunk) {
  const std::string file = Streamed(EveryKindOfEvent(), 70);
  const size_t head = Parts(file)[0].payload.size() + kPreamble + 6;
  for (size_t size = 0; size < file.size(); ++size) {
    const ReplayCodec::Decoded decoded = ReplayCodec::Decode(file.substr(0, size));
    if (size < head) {
      EXPECT_FALSE(decoded.replay) << size;
      continue;
    }
    ASSERT_TRUE(decoded.replay) << size << ": " << decoded.error;
    EXPECT_FALSE(decoded.replay->complete) << size;
    const int64_t frames = decoded.replay->frameCount;
    EXPECT_TRUE(frames == 0 || frames == 70 || frames == 140 || frames == 200) << size << ": " << frames;
    EXPECT_EQ(decoded.replay->checkpoints.size(), static_cast<size_t>(frames / Replay::kCheckpointFrames));
  }
  EXPECT_TRUE(ReplayCodec::Decode(file).replay->complete);
}

// Random damage with the checksums made right, so the parser meets it: it must refuse or read a
// replay, never crash, hang or reserve what the file merely claims.
TEST(ReplayCodecTest, RandomDamageNeverCrashesTheReader) {
  const std::string good = Streamed(EveryKindOfEvent(), 70);
  const std::vector<FilePart> parts = Parts(good);
  std::mt19937 random(17);
  int refused = 0;
  for (int round = 0; round < 20000; ++round) {
    std::vector<FilePart> damaged = parts;
    const int faults = 1 + static_cast<int>(random() % 4);
    for (int f = 0; f < faults; ++f) {
      std::string& bytes = damaged[random() % damaged.size()].payload;
      if (bytes.size() < 2) continue;
      const size_t at = random() % bytes.size();
      switch (random() % 3) {
        case 0:
          bytes[at] = static_cast<char>(random());
          break;
        case 1:
          bytes.erase(at, 1 + random() % 8);
          break;
        default:
          bytes.insert(at, std::string(1 + random() % 8, static_cast<char>(0xff)));
      }
    }
    const ReplayCodec::Decoded decoded = ReplayCodec::Decode(Framed(good, damaged));
    if (!decoded.replay) {
      ++refused;
      EXPECT_FALSE(decoded.error.empty());
    }
  }
  EXPECT_GT(refused, 10000) << "most damage is seen for what it is";
  // Pure noise, with and without a valid preamble.
  for (int round = 0; round < 2000; ++round) {
    std::string noise(random() % 300, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    EXPECT_FALSE(ReplayCodec::Decode(noise).replay);
    EXPECT_FALSE(ReplayCodec::Decode(Framed(good, {{1, noise}})).replay);
  }
}

}  // namespace
}  // namespace app
