#pragma once
// A growable little-endian byte buffer. Reads past the end report failure instead of reading garbage.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Buffer {
 public:
  Buffer() = default;
  explicit Buffer(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  void writeU8(uint8_t v) { bytes_.push_back(v); }
  void writeU32(uint32_t v);
  void writeS32(int32_t v) { writeU32(static_cast<uint32_t>(v)); }
  void writeString(const std::string& s);  // UTF-8 bytes and a terminating zero

  std::optional<uint8_t> readU8();
  std::optional<uint32_t> readU32();
  std::optional<int32_t> readS32();
  // Fails, leaving the position alone, when no zero byte ends the text.
  std::optional<std::string> readString();

  size_t tell() const { return pos_; }
  void seek(size_t pos) { pos_ = pos < bytes_.size() ? pos : bytes_.size(); }
  size_t size() const { return bytes_.size(); }
  size_t remaining() const { return bytes_.size() - pos_; }
  bool atEnd() const { return pos_ >= bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

  bool save(const std::string& path) const;  // atomic: the old file survives a failed write
  static std::optional<Buffer> load(const std::string& path);

 private:
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace platform
