/*
 * Puts together the bytes of a save file from small pieces: little-endian numbers, counted lists
 * and zero-ended texts. SaveParts keeps one byte vector per section, so a test can start from a
 * new game, replace or corrupt single sections, and then join them all or only the first few.
 * Since the layout is spelled out here, a change to the file format has to be made here as well.
 */
#pragma once
// Building and reading save-file bytes by hand, independent of the game's own writer.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace testing_shell {

using Bytes = std::vector<uint8_t>;

// Lowest byte first: 640, or 0x280, becomes 80 02 00 00 in hex.
inline Bytes u32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
inline Bytes u32s(const std::vector<uint32_t>& values) {
  Bytes out;
  for (uint32_t v : values) {
    Bytes b = u32(v);
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}
// The count takes the first four bytes, so entry i starts at offset 4 + 4 * i.
inline Bytes list(const std::vector<uint32_t>& values) { return cat({u32(uint32_t(values.size())), u32s(values)}); }
// An empty text still takes one byte, its closing zero.
inline Bytes text(const std::string& s) {
  Bytes out(s.begin(), s.end());
  out.push_back(0);
  return out;
}

// The thirteen sections (5 split in four) of a file, each editable before joining them.
struct SaveParts {
  // The order here is the order in the file, because upTo joins the sections by index.
  enum Section { Gold, Unlocked, Buyed, History, Name, Counters, Exp, Recent, Balls, Avatars, Missions,
                 Achievements, Survival, Cards, Layout, Preferences, kCount };
  std::vector<Bytes> part = std::vector<Bytes>(kCount);

  // A new game's sections, with empty JSON texts.
  static SaveParts newGame(int sagas = 14, int avatar_frames = 47) {
    SaveParts s;
    s.part[Gold] = u32(0);
    s.part[Unlocked] = list({});
    s.part[Buyed] = list({});
    Bytes history = u32(uint32_t(sagas));
    for (int saga = 0; saga < sagas; ++saga) {
      // A row takes 204 bytes: its own count and fifty values. Chapters start at 99, except the
      // first one of sagas 0 and 2, which starts at 0.
      std::vector<uint32_t> row(50, 99);
      if (saga == 0 || saga == 2) row[0] = 0;
      Bytes r = list(row);
      history.insert(history.end(), r.begin(), r.end());
    }
    s.part[History] = history;
    s.part[Name] = text("User");
    s.part[Counters] = u32s({0, 0, 1, 0, 0});
    s.part[Exp] = u32(0);
    s.part[Recent] = list({});
    s.part[Balls] = list(std::vector<uint32_t>(7, 0));
    std::vector<uint32_t> avatars(size_t(avatar_frames), 0);
    for (int i = 0; i < 5; ++i) avatars[size_t(i)] = 1;
    s.part[Avatars] = list(avatars);
    s.part[Missions] = missions(1000, 1);
    s.part[Achievements] = flags(std::vector<uint8_t>(8, 0));
    s.part[Survival] = list({});
    s.part[Cards] = list({0, 1, 2});
    s.part[Layout] = text("");
    s.part[Preferences] = text("");
    return s;
  }
  // `count` entries; the first `unlocked` unlocked, ratings 0.
  static Bytes missions(uint32_t count, uint32_t unlocked) {
    Bytes out = u32(count);
    for (uint32_t i = 0; i < count; ++i) {
      out.push_back(i < unlocked ? 1 : 0);
      out.push_back(0);
    }
    return out;
  }
  // One byte per flag, unlike the avatar flags, which are a list of four-byte values.
  static Bytes flags(const std::vector<uint8_t>& values) {
    Bytes out = u32(uint32_t(values.size()));
    for (uint8_t v : values) out.push_back(v);
    return out;
  }
  // Every section before `end`.
  Bytes upTo(Section end) const {
    Bytes out;
    for (int i = 0; i < end; ++i) out.insert(out.end(), part[size_t(i)].begin(), part[size_t(i)].end());
    return out;
  }
  Bytes all() const { return upTo(kCount); }
};

}  // namespace testing_shell
