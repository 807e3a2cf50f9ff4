#pragma once
// Reading the save file's sections from untrusted bytes. The first read that fails stops the
// reading: the file is damaged at that section and every later read fails too, so what follows
// takes its defaults. A list's count is judged before its entries are read, against what the
// game ever writes there and against what the bytes left can hold. A value read whole but
// outside its range is noted; its caller takes the default and the reading goes on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/buffer.h"

namespace shell {

class SaveReader {
 public:
  static constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

  // A count to take in place of the one stored at byte `at`: the loader's second reading of a
  // file whose count there was judged damaged.
  struct Retry {
    size_t at = 0;
    uint32_t count = 0;
  };
  // What the game writes in a list: at most `most` entries, and always exactly that many when
  // `fixed`; `longer_read` when the format reads a longer list and drops the rest.
  struct ListLimit {
    size_t most = kNoLimit;
    bool fixed = false;
    bool longer_read = false;
  };
  // The count that stopped the reading because no list could hold it.
  struct BadCount {
    size_t at = 0;          // the byte the count starts at
    uint32_t stored = 0;
    size_t most_sound = 0;  // the largest count the list could have held there
    std::optional<uint32_t> usual;  // the count the game always writes there, when it fits
    std::string section;
  };

  explicit SaveReader(platform::Buffer& buffer, std::optional<Retry> retry = std::nullopt)
      : buffer_(buffer), retry_(retry) {}

  // Names the section about to be read, for the repair line.
  void section(const char* name) { section_ = name; }
  const char* sectionName() const { return section_; }
  // For the sections that older files may lack: false when the file ends right before it.
  bool present(const char* name) {
    section(name);
    return !damaged() && !buffer_.atEnd();
  }

  std::optional<uint8_t> u8() { return check(damaged() ? std::nullopt : buffer_.readU8()); }
  std::optional<uint32_t> u32() { return check(damaged() ? std::nullopt : buffer_.readU32()); }
  std::optional<int32_t> s32() { return check(damaged() ? std::nullopt : buffer_.readS32()); }
  std::optional<std::string> text() { return check(damaged() ? std::nullopt : buffer_.readString()); }

  // A list's count, its entries `entry_bytes` long at least. A count within `limit` that the
  // bytes left cannot hold is a file cut short: it is returned, and the entries read until the
  // bytes end. A count no list there could hold is damage: nothing (the section reads as empty)
  // and the reading stops.
  std::optional<uint32_t> count(ListLimit limit, size_t entry_bytes) {
    const size_t at = buffer_.tell();
    auto stored = u32();
    if (!stored) return std::nullopt;
    if (retry_ && retry_->at == at) return retry_->count;
    const size_t fits = buffer_.remaining() / std::max<size_t>(1, entry_bytes);
    if (*stored <= limit.most || (limit.longer_read && *stored <= fits)) return stored;
    const size_t most_sound = std::min(limit.most, fits);
    std::optional<uint32_t> usual;
    if (limit.fixed && limit.most <= most_sound) usual = static_cast<uint32_t>(limit.most);
    bad_count_ = BadCount{at, *stored, most_sound, usual, section_};
    stop("the count " + std::to_string(*stored) + " at byte " + std::to_string(at) + " of section " + section_ +
         " is more than the list can hold");
    return std::nullopt;
  }
  // A count and that many unsigned 32-bit values. Leaves `out` alone when no count can be read,
  // else replaces it with the values that could be read.
  void list(std::vector<int>& out, ListLimit limit) {
    auto n = count(limit, 4);
    if (!n) return;
    std::vector<int> values;
    values.reserve(std::min<size_t>(*n, buffer_.remaining() / 4));
    for (uint32_t i = 0; i < *n; ++i) {
      auto v = u32();
      if (!v) break;
      values.push_back(static_cast<int>(*v));
    }
    out = std::move(values);
  }

  // A value outside its range; its caller keeps the default.
  void outOfRange(const std::string& what) { out_of_range_.push_back(what); }
  // Damage that does not stop the reading (a JSON text that is not an object).
  void note(const std::string& what) { notes_.push_back(what); }

  bool damaged() const { return damaged_; }
  // What stopped the reading, for the repair line.
  const std::string& damage() const { return damage_; }
  const std::optional<BadCount>& badCount() const { return bad_count_; }
  const std::vector<std::string>& outOfRange() const { return out_of_range_; }
  const std::vector<std::string>& notes() const { return notes_; }
  platform::Buffer& buffer() { return buffer_; }

 private:
  template <class T>
  std::optional<T> check(std::optional<T> v) {
    if (!v && !damaged_) {
      stop("the file ends inside section " + std::string(section_) + " at byte " +
                               std::to_string(buffer_.tell()) + " of " + std::to_string(buffer_.size()));
    }
    return v;
  }
  void stop(std::string why) {
    damaged_ = true;
    damage_ = std::move(why);
  }

  platform::Buffer& buffer_;
  std::optional<Retry> retry_;
  const char* section_ = "";
  bool damaged_ = false;
  std::string damage_;
  std::optional<BadCount> bad_count_;
  std::vector<std::string> out_of_range_;
  std::vector<std::string> notes_;
};

}  // namespace shell
