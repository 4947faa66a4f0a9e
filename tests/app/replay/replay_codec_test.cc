/*
 * These tests turn replays into bytes and back, then feed the reader files that are damaged, cut
 * short or made of noise. One richly filled replay is the shared starting point: it is encoded,
 * altered, and usually given a fresh checksum, since a stale one would hide the parser's own
 * checks. A refusal shows as an empty replay beside an error text. The random rounds start from a
 * fixed seed, so a failing round comes up again on the next run.
 */
#include "app/replay/replay_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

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
  replay.start.settings = {{"Level", engine::SettingValue::Int(7)},
                           {"volume", engine::SettingValue::Float(0.5f)}};
  ControlCommands steer;
  steer.joystick = glm::vec2(0.6f, -0.25f);
  steer.throttleChange = 0.0133f;
  steer.nitroDown = true;
  // False is a value of its own here: it lets the key go, whereas an unset field says nothing
  // about the key.
  steer.backKey = false;
  steer.focusMove = engine::FocusNavigator::Direction::Left;
  steer.confirmUp = true;
  replay.frameCount = 200;
  // A record is a first frame, a number of frames and their events. The second one covers frames 3
  // to 42 with a single entry, and the gaps between records are frames without events.
  replay.records = {
      {0, 1, {ReplayScreen{{1280, 720}}, ReplayFrameTime{1.0f / 30}, ReplayFocusHidden{}, ReplayRunPaused{}}},
      {3, 40, {steer}},
      {50,
       1,
       {ReplayKey{engine::Key::Escape, true},
        ReplayPointer{engine::Input::PointerEvent::Phase::Move, -17, {12.5f, 700.25f}},
        ReplayRequest{R"({"cmd":"tap","path":"MenuCanvas/anaEkran/Play1"})"}}},
  };
  // The middle value has all 32 bits set, so a checkpoint cut short or read with a sign would
  // show.
  replay.checkpoints = {1, 0xffffffffu, 3};
  replay.digest = 0xfeedfacecafebeefull;
  // The kept run begins at the frame of the last record, well inside the 200 frames.
  replay.runStartFrame = 50;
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
  EXPECT_EQ(a.start.settings, b.start.settings);
  EXPECT_EQ(a.frameTime, b.frameTime);
  EXPECT_EQ(a.frameCount, b.frameCount);
  // This has to stop the comparison, because the loop indexes both lists by the length of the
  // first.
  ASSERT_EQ(a.records.size(), b.records.size());
  for (size_t i = 0; i < a.records.size(); ++i) {
    EXPECT_EQ(a.records[i].frame, b.records[i].frame);
    EXPECT_EQ(a.records[i].frames, b.records[i].frames);
    EXPECT_EQ(a.records[i].events, b.records[i].events) << "record " << i;
  }
  EXPECT_EQ(a.checkpoints, b.checkpoints);
  EXPECT_EQ(a.digest, b.digest);
  EXPECT_EQ(a.runStartFrame, b.runStartFrame);
}

// The file with its checksum made right again, so a fault inside reaches the parser.
std::string Resealed(std::string bytes) {
  // The last four bytes are the checksum and are left out of their own sum. Callers must pass at
  // least four bytes, or the subtraction wraps round.
  const std::string_view body(bytes.data(), bytes.size() - 4);
  const uint32_t crc = ReplayCodec::Checksum(body);
  // The lowest byte goes first: 0x11223344 is stored as 44 33 22 11.
  for (int i = 0; i < 4; ++i)
    bytes[bytes.size() - 4 + static_cast<size_t>(i)] = static_cast<char>(crc >> (8 * i));
  return bytes;
}

TEST(ReplayCodecTest, EveryKindOfEventComesBackAsWritten) {
  const Replay replay = EveryKindOfEvent();
  const ReplayCodec::Decoded decoded = ReplayCodec::Decode(ReplayCodec::Encode(replay));
  ASSERT_TRUE(decoded.replay) << decoded.error;
  ExpectSame(replay, *decoded.replay);
}

TEST(ReplayCodecTest, ADamagedOrForeignFileIsRefusedWithItsReason) {
  const std::string good = ReplayCodec::Encode(EveryKindOfEvent());
  std::string flipped = good;
  // Flipping one bit in the middle and leaving the old checksum in place makes this the case where
  // the sum itself has to notice.
  flipped[good.size() / 2] ^= 0x10;
  std::string newer = good;
  // The byte at offset 8 holds the format number, which the expected message repeats.
  newer[8] = 9;
  std::string badKey = good;
  // The scene name "MainMenu" turned into a name with a stray length byte is caught by the parser.
  const size_t scene = good.find("MainMenu");
  badKey[scene - 1] = 100;
  struct Case {
    const char* what;
    std::string bytes;
    // A part of the message is enough, so the wording around it can change without breaking the
    // case.
    const char* says;
  } cases[] = {
      {"empty", "", "not a Jetlane replay"},
      {"another format", "PK\x03\x04 and more bytes than a header", "not a Jetlane replay"},
      {"a flipped byte", flipped, "checksum"},
      {"a newer format", Resealed(newer), "format 9"},
      {"a length past the end, resealed", Resealed(badKey), "damaged"},
      {"bytes after the replay",
       Resealed(good.substr(0, good.size() - 4) + "xx" + good.substr(good.size() - 4)), "more than a replay"},
  };
  for (const Case& c : cases) {
    const ReplayCodec::Decoded decoded = ReplayCodec::Decode(c.bytes);
    EXPECT_FALSE(decoded.replay) << c.what;
    EXPECT_NE(decoded.error.find(c.says), std::string::npos) << c.what << ": " << decoded.error;
  }
}

TEST(ReplayCodecTest, EveryTruncationIsRefused) {
  const std::string good = ReplayCodec::Encode(EveryKindOfEvent());
  const size_t body = good.size() - 4;
  for (size_t size = 0; size < good.size(); ++size) {
    EXPECT_FALSE(ReplayCodec::Decode(good.substr(0, size)).replay) << size;
    // Cut inside, with a checksum that fits what is left.
    if (size < body) {
      // The four zeros only make room: Resealed overwrites them with the sum of what is left. With
      // size 0 that is the sum of an empty body.
      EXPECT_FALSE(ReplayCodec::Decode(Resealed(good.substr(0, size) + std::string(4, '\0'))).replay) << size;
    }
  }
}

// Random damage with the checksum made right, so the parser meets it: it must refuse or read a
// replay, never crash, hang or reserve what the file merely claims.
TEST(ReplayCodecTest, RandomDamageNeverCrashesTheReader) {
  const std::string good = ReplayCodec::Encode(EveryKindOfEvent());
  std::mt19937 random(17);
  int refused = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string bytes = good;
    const int faults = 1 + static_cast<int>(random() % 4);
    for (int f = 0; f < faults; ++f) {
      // Faults start after the first ten bytes and before the last four. With 100 bytes the offset
      // runs from 10 to 95.
      const size_t at = 10 + random() % (bytes.size() - 14);
      switch (random() % 3) {
        case 0:
          bytes[at] = static_cast<char>(random());
          break;
        // An erase close to the end may run into the checksum, which does no harm because Resealed
        // rewrites the last four bytes afterwards.
        case 1:
          bytes.erase(at, 1 + random() % 8);
          break;
        default:
          bytes.insert(at, std::string(1 + random() % 8, static_cast<char>(0xff)));
      }
      // The offset above divides by the size less 14, so a file that shrinks below 16 bytes is
      // replaced by the good one before the next fault.
      if (bytes.size() < 16) bytes = good;
    }
    const ReplayCodec::Decoded decoded = ReplayCodec::Decode(Resealed(bytes));
    // A round may still decode, for instance when a byte is overwritten with its old value, so
    // refusals are counted rather than demanded each time.
    if (!decoded.replay) {
      ++refused;
      EXPECT_FALSE(decoded.error.empty());
    }
  }
  EXPECT_GT(refused, 10000) << "most damage is seen for what it is";
  // Pure noise, with and without a valid header.
  for (int round = 0; round < 2000; ++round) {
    std::string noise(random() % 300, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    EXPECT_FALSE(ReplayCodec::Decode(noise).replay);
    EXPECT_FALSE(ReplayCodec::Decode(Resealed(good.substr(0, 10) + noise + std::string(4, '\0'))).replay);
  }
}

}  // namespace
}  // namespace app
