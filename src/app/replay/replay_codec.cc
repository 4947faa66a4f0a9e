/*
 * Turns a replay into a byte string and back. Encode appends the fields to a ByteWriter in a fixed
 * order and closes with a checksum; Decode checks the magic, the version and the checksum before a
 * ByteReader walks the payload. Little in the payload says which field comes next, so a Write
 * function and its Read counterpart must handle the same fields in the same order and widths.
 * Faults travel in the reader's kept error, not in return values, so the parsers carry on with
 * defaults and Decode looks at the error after the payload has been read.
 */
#include "app/replay/replay_codec.h"

#include <SDL_stdinc.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/core/bit_cast.h"

namespace app {
namespace {

// A string_view leaves out the terminating null, so exactly these eight bytes open the file.
constexpr std::string_view kMagic = "JLREPLAY";
// A day of play at 60 frames a second: longer than any session, short enough that no count in a
// hostile file makes the player loop for ever.
constexpr uint64_t kMaxFrames = 60ull * 60 * 60 * 24;
constexpr size_t kMaxSceneName = 64;
constexpr size_t kMaxKeyName = 256;
constexpr int kMaxScreenSide = 16384;

// These numbers are stored as an event's first byte, so renumbering one would make existing
// replays read as other events. Zero stays unused: a failed reader yields zero, which ReadEvent
// then treats as an unknown kind.
enum class EventKind : uint8_t {
  Key = 1,
  Pointer,
  Screen,
  FrameTime,
  FocusHidden,
  Controls,
  Request,
  RunPaused
};

// The mask goes out as a varint: one byte while only bits 0 to 6 are set, two with a higher one.
// kAllControlBits is 2047, the eleven bits in use, and must grow with a new command, since
// ReadControls refuses any bit outside it.
enum ControlBits : uint32_t {
  kJoystick = 1u << 0,
  kThrottle = 1u << 1,
  kNitroDown = 1u << 2,
  kNitroUp = 1u << 3,
  kCamera = 1u << 4,
  kPause = 1u << 5,
  kBack = 1u << 6,
  kBackDown = 1u << 7,
  kFocusMove = 1u << 8,
  kConfirmDown = 1u << 9,
  kConfirmUp = 1u << 10,
  kAllControlBits = (1u << 11) - 1,
};

class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
  // Stores the exact bits in little-endian order on any machine: 0x0102 as a uint16_t becomes 02
  // 01. Floats go the same way and come back bit for bit. The width follows T, so changing a
  // field's type changes the format.
  template <class T>
  void Fixed(T v) {
    auto bits = engine::BitCast<std::array<uint8_t, sizeof(T)>>(v);
    if constexpr (std::endian::native == std::endian::big) std::reverse(bits.begin(), bits.end());
    for (uint8_t b : bits) U8(b);
  }
  // Seven bits a byte, lowest first, with the top bit set on all but the last byte. 300 is 0x12C:
  // the first pass writes 0xAC and leaves 2, which goes out as 0x02.
  void Varint(uint64_t v) {
    while (v >= 0x80) {
      U8(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    U8(static_cast<uint8_t>(v));
  }
  // Zigzag folding keeps small negative numbers short: 0, -1, 1, -2 become 0, 1, 2, 3. For a
  // negative v, v >> 63 is all ones, so the XOR flips every bit of the doubled value.
  void Signed(int64_t v) { Varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
  void Text(std::string_view text) {
    Varint(text.size());
    bytes_.append(text);
  }
  void Vec2(glm::vec2 v) {
    Fixed(v.x);
    Fixed(v.y);
  }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// Reads until the first fault, which it keeps; every later read gives zero, so the parser checks
// once where it matters rather than after every field.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  size_t left() const { return bytes_.size() - at_; }
  // Only the first message is kept, because later ones are often mere consequences of it. The
  // position counts from the start of the view this reader was given, which for the payload lies
  // ten bytes into the file.
  void Fail(std::string message) {
    if (ok()) error_ = std::move(message) + " (at byte " + std::to_string(at_) + ")";
  }

  uint8_t U8() {
    if (!ok()) return 0;
    if (left() < 1) return Truncated(), 0;
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  template <class T>
  T Fixed() {
    std::array<uint8_t, sizeof(T)> bits{};
    // The whole width is checked before the first byte is taken, so a value cut short is never
    // half read. After an earlier fault U8 hands out zeros, and the result is zero as well.
    if (left() < sizeof(T)) return Truncated(), T{};
    for (uint8_t& b : bits) b = U8();
    if constexpr (std::endian::native == std::endian::big) std::reverse(bits.begin(), bits.end());
    return engine::BitCast<T>(bits);
  }
  // The shift runs 0, 7 and on to 63, so a number takes at most ten bytes; a tenth that still asks
  // for another ends in the failure below. On a reader that has already failed the loop does not
  // run, and Fail changes nothing.
  uint64_t Varint() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64 && ok(); shift += 7) {
      const uint8_t byte = U8();
      value |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return value;
    }
    Fail("a number runs on too long");
    return 0;
  }
  // Undoes the writer's zigzag: 3 gives 1 ^ -1, which is -2, and 4 gives 2 ^ 0, which is 2.
  int64_t Signed() {
    const uint64_t v = Varint();
    return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
  }
  // A count of things each at least `smallest` bytes long: more than the bytes left is a lie.
  uint64_t Count(const char* what, uint64_t max, size_t smallest = 1) {
    const uint64_t count = Varint();
    // Dividing the bytes left, rather than multiplying the count, cannot overflow. With 20 bytes
    // left and a smallest size of 3, a count of 7 fails because 20 / 3 is 6.
    if (count > max || count > left() / smallest) Fail(std::string("too many ") + what);
    return ok() ? count : 0;
  }
  std::string Text(const char* what, size_t max) {
    const uint64_t size = Varint();
    if (!ok()) return {};
    // Both checks come before the string is made, so a false length costs no memory.
    if (size > max) return Fail(std::string(what) + " is too long"), std::string();
    if (size > left()) return Truncated(), std::string();
    std::string text(bytes_.substr(at_, size));
    at_ += size;
    return text;
  }
  bool Flag(const char* what) {
    const uint8_t v = U8();
    if (v > 1) Fail(std::string(what) + " is neither yes nor no");
    return v == 1;
  }
  float Float(const char* what, float limit) {
    const float v = Fixed<float>();
    // The finite test has to be there on its own: a NaN compares false with any limit and would
    // pass the second half.
    if (!std::isfinite(v) || std::fabs(v) > limit) Fail(std::string(what) + " is out of range");
    return ok() ? v : 0.0f;
  }
  glm::vec2 Vec2(const char* what, float limit) {
    const float x = Float(what, limit);
    return {x, Float(what, limit)};
  }
  // Gives min after a fault, so the result is within the range either way and callers may narrow
  // it to int when the range fits one.
  int64_t Integer(const char* what, int64_t min, int64_t max) {
    const int64_t v = Signed();
    if (v < min || v > max) Fail(std::string(what) + " is out of range");
    return ok() ? v : min;
  }

 private:
  void Truncated() { Fail("the file ends too soon"); }

  std::string_view bytes_;
  size_t at_ = 0;
  std::string error_;
};

// --- writing ---

void WriteControls(ByteWriter& out, const ControlCommands& c) {
  uint32_t mask = 0;
  if (c.joystick) mask |= kJoystick;
  if (c.throttleChange != 0) mask |= kThrottle;
  if (c.nitroDown) mask |= kNitroDown;
  if (c.nitroUp) mask |= kNitroUp;
  if (c.cameraTap) mask |= kCamera;
  if (c.pauseTap) mask |= kPause;
  // backKey has three states: absent sets no bit, released sets kBack (64), pressed sets kBack and
  // kBackDown (192).
  if (c.backKey) mask |= *c.backKey ? kBack | kBackDown : uint32_t{kBack};
  if (c.focusMove) mask |= kFocusMove;
  if (c.confirmDown) mask |= kConfirmDown;
  if (c.confirmUp) mask |= kConfirmUp;
  out.Varint(mask);
  // The values follow the mask in this order, and ReadControls takes them in the same one. The
  // other commands live in the mask alone.
  if (c.joystick) out.Vec2(*c.joystick);
  if (c.throttleChange != 0) out.Fixed(c.throttleChange);
  if (c.focusMove) out.U8(static_cast<uint8_t>(*c.focusMove));
}

// Writes one kind byte and then the fields of that kind; hidden focus and a paused run are the
// kind byte alone.
void WriteEvent(ByteWriter& out, const ReplayEvent& event) {
  const auto kind = [&](EventKind k) { out.U8(static_cast<uint8_t>(k)); };
  std::visit(
      [&](const auto& e) {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, ReplayKey>) {
          kind(EventKind::Key);
          out.U8(static_cast<uint8_t>(e.key));
          out.U8(e.down ? 1 : 0);
        } else if constexpr (std::is_same_v<T, ReplayPointer>) {
          kind(EventKind::Pointer);
          out.U8(static_cast<uint8_t>(e.phase));
          out.Signed(e.pointer);
          out.Vec2(e.position);
        } else if constexpr (std::is_same_v<T, ReplayScreen>) {
          kind(EventKind::Screen);
          out.Varint(static_cast<uint64_t>(e.size.x));
          out.Varint(static_cast<uint64_t>(e.size.y));
        } else if constexpr (std::is_same_v<T, ReplayFrameTime>) {
          kind(EventKind::FrameTime);
          out.Fixed(e.seconds);
        } else if constexpr (std::is_same_v<T, ReplayFocusHidden>) {
          kind(EventKind::FocusHidden);
        } else if constexpr (std::is_same_v<T, ReplayRunPaused>) {
          kind(EventKind::RunPaused);
        } else if constexpr (std::is_same_v<T, ControlCommands>) {
          kind(EventKind::Controls);
          WriteControls(out, e);
        } else {
          // A new alternative of ReplayEvent needs its own branch above this one, or it is handled
          // here as a request line.
          kind(EventKind::Request);
          out.Text(e.line);
        }
      },
      event);
}

void WriteStart(ByteWriter& out, const ReplayStart& s) {
  out.Text(s.build);
  out.Fixed(s.seed);
  out.Fixed(s.randomState);
  out.Text(s.scene);
  out.U8(static_cast<uint8_t>(s.language));
  out.U8(static_cast<uint8_t>(s.ads));
  out.U8(s.desktopControls ? 1 : 0);
  out.Varint(static_cast<uint64_t>(s.screen.x));
  out.Varint(static_cast<uint64_t>(s.screen.y));
  out.U8(s.statics.isOyundan ? 1 : 0);
  out.Signed(s.statics.hangiCar);
  out.U8(s.statics.moneyAtaMi ? 1 : 0);
  out.Fixed(s.statics.distanceG);
  out.Fixed(s.statics.timeG);
  out.Signed(s.statics.starG);
  out.Varint(s.settings.size());
  // The settings must come in strictly ascending key order, because ReadStart refuses a repeated
  // or misplaced key. Each value is stored as its raw 32 bits next to its type.
  for (const auto& [key, value] : s.settings) {
    out.Text(key);
    out.U8(static_cast<uint8_t>(value.type));
    out.Fixed(value.bits);
  }
}

// --- reading ---

glm::ivec2 ReadScreenSize(ByteReader& in) {
  const uint64_t w = in.Varint(), h = in.Varint();
  // The sides are compared as 64-bit numbers before they are narrowed to int, so a huge one cannot
  // wrap round into the range.
  if (w < 1 || h < 1 || w > kMaxScreenSide || h > kMaxScreenSide) in.Fail("a screen size is out of range");
  return in.ok() ? glm::ivec2(static_cast<int>(w), static_cast<int>(h)) : glm::ivec2(1, 1);
}

ControlCommands ReadControls(ByteReader& in) {
  ControlCommands c;
  const uint64_t mask = in.Varint();
  if (mask & ~uint64_t{kAllControlBits}) in.Fail("the controls hold an unknown command");
  if (mask & kJoystick) c.joystick = in.Vec2("a joystick direction", 1.0f);
  if (mask & kThrottle) c.throttleChange = in.Float("a throttle change", 1.0f);
  c.nitroDown = mask & kNitroDown;
  c.nitroUp = mask & kNitroUp;
  c.cameraTap = mask & kCamera;
  c.pauseTap = mask & kPause;
  // The inner optional is set only when kBack is there; kBackDown then says whether the key went
  // down or up.
  if (mask & kBack) c.backKey = (mask & kBackDown) != 0;
  if (mask & kFocusMove) {
    const uint8_t direction = in.U8();
    if (direction > static_cast<uint8_t>(engine::FocusNavigator::Direction::Right))
      in.Fail("a focus move has no direction");
    c.focusMove = static_cast<engine::FocusNavigator::Direction>(direction);
  }
  c.confirmDown = mask & kConfirmDown;
  c.confirmUp = mask & kConfirmUp;
  return c;
}

ReplayEvent ReadEvent(ByteReader& in) {
  // The enum has a fixed underlying type, so any byte may be cast to it; one that matches no case
  // leaves the switch and fails below.
  switch (static_cast<EventKind>(in.U8())) {
    case EventKind::Key: {
      const uint8_t key = in.U8();
      if (key >= engine::kKeyCount) in.Fail("a key is unknown");
      return ReplayKey{static_cast<engine::Key>(key), in.Flag("a key's state")};
    }
    case EventKind::Pointer: {
      const uint8_t phase = in.U8();
      if (phase > static_cast<uint8_t>(engine::Input::PointerEvent::Phase::Up))
        in.Fail("a pointer event is unknown");
      const int64_t pointer = in.Signed();
      return ReplayPointer{static_cast<engine::Input::PointerEvent::Phase>(phase), pointer,
                           in.Vec2("a pointer position", 1e6f)};
    }
    case EventKind::Screen:
      return ReplayScreen{ReadScreenSize(in)};
    case EventKind::FrameTime: {
      const float seconds = in.Float("a frame time", 1.0f);
      // Float limits the magnitude and lets zero and negatives through, so the lower bound is
      // checked here. The ok() test matters little for the message, since Fail keeps the first
      // one.
      if (in.ok() && seconds <= 0) in.Fail("a frame time is not positive");
      return ReplayFrameTime{seconds};
    }
    case EventKind::FocusHidden:
      return ReplayFocusHidden{};
    case EventKind::RunPaused:
      return ReplayRunPaused{};
    case EventKind::Controls:
      return ReadControls(in);
    case EventKind::Request:
      return ReplayRequest{in.Text("a request", ReplayCodec::kMaxText)};
  }
  in.Fail("an event is of an unknown kind");
  // Some event has to be returned; the reader has failed by now, so Decode throws the whole replay
  // away.
  return ReplayFocusHidden{};
}

ReplayStart ReadStart(ByteReader& in) {
  ReplayStart s;
  s.build = in.Text("the build name", ReplayCodec::kMaxText);
  s.seed = in.Fixed<uint64_t>();
  s.randomState = in.Fixed<uint64_t>();
  s.scene = in.Text("the scene name", kMaxSceneName);
  const uint8_t language = in.U8();
  if (language > static_cast<uint8_t>(engine::Language::Other)) in.Fail("the language is unknown");
  s.language = static_cast<engine::Language>(language);
  const uint8_t ads = in.U8();
  if (ads >= engine::LocalAdNetwork::kModes.size()) in.Fail("the advert fill is unknown");
  s.ads = static_cast<engine::LocalAdMode>(ads);
  s.desktopControls = in.Flag("the controls flag");
  s.screen = ReadScreenSize(in);
  s.statics.isOyundan = in.Flag("the menu flag");
  s.statics.hangiCar = static_cast<int>(in.Integer("the aircraft on display", 0, 1000));
  s.statics.moneyAtaMi = in.Flag("the garage's gift flag");
  s.statics.distanceG = in.Float("the mission's distance", 1e9f);
  s.statics.timeG = in.Float("the mission's time", 1e9f);
  s.statics.starG = static_cast<int>(in.Integer("the mission's stars", 0, 1'000'000));
  // Six is the least a row can take: one byte of key length, one of type and four of value.
  const uint64_t rows = in.Count("saved keys", 100'000, 6);
  s.settings.reserve(rows);
  for (uint64_t i = 0; i < rows && in.ok(); ++i) {
    std::string key = in.Text("a saved key", kMaxKeyName);
    if (in.ok() && key.empty()) in.Fail("a saved key has no name");
    const uint8_t type = in.U8();
    if (type > static_cast<uint8_t>(engine::SettingType::Float)) in.Fail("a saved key's type is unknown");
    const engine::SettingValue value{static_cast<engine::SettingType>(type), in.Fixed<uint32_t>()};
    if (value.type == engine::SettingType::Float && !std::isfinite(value.AsFloat()))
      in.Fail("a saved key holds no number");
    // Using <= refuses duplicates as well as wrong order, so each key appears once.
    if (!s.settings.empty() && in.ok() && key <= s.settings.back().first)
      in.Fail("the saved keys are out of order");
    s.settings.emplace_back(std::move(key), value);
  }
  return s;
}

void ReadRecords(ByteReader& in, Replay& replay) {
  // The least a record can take is counted as three bytes: gap, length and event count.
  const uint64_t count = in.Count("records", kMaxFrames, 3);
  replay.records.reserve(count);
  int64_t next = 0;  // the first frame the next record may hold
  for (uint64_t i = 0; i < count && in.ok(); ++i) {
    ReplayRecord record;
    const uint64_t gap = in.Varint();
    const uint64_t frames = in.Varint();
    // A record's events hold for a run of frames, and its start is stored as the gap after the
    // previous run. Records at frame 10 for 5 frames and at frame 20 have gaps 10 and 5, since
    // next is 15 after the first. Gap and length are capped before they are added, so the sum
    // cannot overflow, and the runs cannot overlap.
    if (gap > kMaxFrames || frames < 1 || frames > kMaxFrames ||
        static_cast<uint64_t>(next) + gap + frames > static_cast<uint64_t>(replay.frameCount))
      in.Fail("a record lies outside the replay's frames");
    if (!in.ok()) return;
    record.frame = next + static_cast<int64_t>(gap);
    record.frames = static_cast<int64_t>(frames);
    next = record.frame + record.frames;
    const uint64_t events = in.Count("events in a frame", 100'000);
    if (in.ok() && events == 0) in.Fail("a record holds no events");
    record.events.reserve(events);
    for (uint64_t e = 0; e < events && in.ok(); ++e) record.events.push_back(ReadEvent(in));
    replay.records.push_back(std::move(record));
  }
}

Replay ReadPayload(ByteReader& in) {
  Replay replay;
  replay.start = ReadStart(in);
  replay.frameTime = in.Float("the frame time", 1.0f);
  if (in.ok() && replay.frameTime <= 0) in.Fail("the frame time is not positive");
  // Must be read before the records, the checkpoints and the run's first frame, which are all
  // checked against it.
  replay.frameCount = in.Integer("the frame count", 0, static_cast<int64_t>(kMaxFrames));
  ReadRecords(in, replay);
  const uint64_t checkpoints = in.Count("checkpoints", kMaxFrames, 4);
  // One checkpoint belongs to each full stretch of kCheckpointFrames; a shorter stretch at the end
  // has none, which the integer division drops.
  if (in.ok() && checkpoints != static_cast<uint64_t>(replay.frameCount / Replay::kCheckpointFrames))
    in.Fail("the checkpoints do not match the frame count");
  replay.checkpoints.reserve(checkpoints);
  for (uint64_t i = 0; i < checkpoints && in.ok(); ++i) replay.checkpoints.push_back(in.Fixed<uint32_t>());
  replay.digest = in.Fixed<uint64_t>();
  replay.runStartFrame = in.Integer("the run's first frame", -1, replay.frameCount);
  return replay;
}

}  // namespace

std::string ReplayCodec::Encode(const Replay& replay) {
  ByteWriter out;
  out.bytes().append(kMagic);
  out.Fixed(kVersion);
  WriteStart(out, replay.start);
  out.Fixed(replay.frameTime);
  out.Signed(replay.frameCount);
  out.Varint(replay.records.size());
  int64_t next = 0;
  for (const ReplayRecord& record : replay.records) {
    // Needs records in frame order without overlap: a negative difference would turn into a huge
    // unsigned gap, which the reader refuses.
    out.Varint(static_cast<uint64_t>(record.frame - next));
    out.Varint(static_cast<uint64_t>(record.frames));
    next = record.frame + record.frames;
    out.Varint(record.events.size());
    for (const ReplayEvent& event : record.events) WriteEvent(out, event);
  }
  out.Varint(replay.checkpoints.size());
  for (uint32_t checkpoint : replay.checkpoints) out.Fixed(checkpoint);
  out.Fixed(replay.digest);
  out.Signed(replay.runStartFrame);
  // The argument is worked out before Fixed appends, so the sum covers everything from the magic
  // to the last field and not itself.
  out.Fixed(ReplayCodec::Checksum(out.bytes()));
  // bytes() returns a reference, so without the move the whole string would be copied.
  return std::move(out.bytes());
}

ReplayCodec::Decoded ReplayCodec::Decode(std::string_view bytes) {
  const auto fail = [](std::string why) { return Decoded{std::nullopt, std::move(why)}; };
  // Magic, version and checksum take 8 + 2 + 4 = 14 bytes. Anything shorter is refused first,
  // which keeps the slices below within the file.
  constexpr size_t kFrame = kMagic.size() + sizeof(kVersion) + sizeof(uint32_t);
  if (bytes.size() < kFrame || bytes.substr(0, kMagic.size()) != kMagic)
    return fail("it is not a Jetlane replay");
  ByteReader header(bytes.substr(kMagic.size(), sizeof(kVersion)));
  const auto version = header.Fixed<uint16_t>();
  // Checked ahead of the checksum, so a file of another format is reported by its number and not
  // as damaged.
  if (version != kVersion)
    return fail("it is a replay of format " + std::to_string(version) + "; this build reads format " +
                std::to_string(kVersion));
  const std::string_view body = bytes.substr(0, bytes.size() - sizeof(uint32_t));
  ByteReader trailer(bytes.substr(body.size()));
  if (trailer.Fixed<uint32_t>() != ReplayCodec::Checksum(body))
    return fail("it is damaged (its checksum does not match)");
  ByteReader in(body.substr(kMagic.size() + sizeof(kVersion)));
  Replay replay = ReadPayload(in);
  // A payload that parses but leaves bytes over is refused too, even though the checksum matched.
  if (in.ok() && in.left() != 0) in.Fail("it holds more than a replay");
  if (!in.ok()) return fail("it is damaged: " + in.error());
  return {std::move(replay), {}};
}

uint32_t ReplayCodec::Checksum(std::string_view bytes) {
  return SDL_crc32(0, bytes.data(), bytes.size());  // the zlib CRC-32
}

}  // namespace app
