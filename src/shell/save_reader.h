#pragma once
// Reading the save file's sections from untrusted bytes. The first read that fails marks the
// file damaged at that section and every later read fails too, so what follows takes its
// defaults; counts are never trusted beyond the bytes that remain.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/buffer.h"

namespace shell {

class SaveReader {
 public:
  explicit SaveReader(platform::Buffer& buffer) : buffer_(buffer) {}

  // Names the section about to be read, for the repair line.
  void section(const char* name) { section_ = name; }
  // For the sections that older files may lack: false when the file ends right before it.
  bool present(const char* name) {
    section(name);
    return !damaged() && !buffer_.atEnd();
  }

  std::optional<uint8_t> u8() { return check(damaged() ? std::nullopt : buffer_.readU8()); }
  std::optional<uint32_t> u32() { return check(damaged() ? std::nullopt : buffer_.readU32()); }
  std::optional<int32_t> s32() { return check(damaged() ? std::nullopt : buffer_.readS32()); }
  std::optional<std::string> text() { return check(damaged() ? std::nullopt : buffer_.readString()); }
  // A u32 count and that many u32 values. Leaves `out` alone when the count cannot be read,
  // else replaces it with the values that could be read.
  void list(std::vector<int>& out) {
    auto count = u32();
    if (!count) return;
    std::vector<int> values;
    values.reserve(std::min<size_t>(*count, buffer_.remaining() / 4));
    for (uint32_t i = 0; i < *count; ++i) {
      auto v = u32();
      if (!v) break;
      values.push_back(static_cast<int>(*v));
    }
    out = std::move(values);
  }

  bool damaged() const { return damaged_; }
  const std::string& damagedIn() const { return damaged_in_; }
  size_t damagedAt() const { return damaged_at_; }
  platform::Buffer& buffer() { return buffer_; }

 private:
  template <class T>
  std::optional<T> check(std::optional<T> v) {
    if (!v && !damaged_) {
      damaged_ = true;
      damaged_in_ = section_;
      damaged_at_ = buffer_.tell();
    }
    return v;
  }

  platform::Buffer& buffer_;
  const char* section_ = "";
  bool damaged_ = false;
  std::string damaged_in_;
  size_t damaged_at_ = 0;
};

}  // namespace shell
