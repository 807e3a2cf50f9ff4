/*
 * Appends and reads integers with the lowest byte first, whatever the machine's own order, and
 * moves whole buffers to and from files. Writes go to the end while reads advance a separate
 * position, so a buffer just written can be read from its start. A failed read leaves that
 * position where it was.
 */
#include "platform/buffer.h"

#include <cstring>

#include "platform/files.h"

namespace platform {

void Buffer::writeU32(uint32_t v) {
  // 0x01020304 is stored as 04 03 02 01.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The text must hold no zero byte, because readString ends at the first one.
void Buffer::writeString(const std::string& s) {
  bytes_.insert(bytes_.end(), s.begin(), s.end());
  bytes_.push_back(0);
}

std::optional<uint8_t> Buffer::readU8() {
  if (remaining() < 1) return std::nullopt;
  return bytes_[pos_++];
}

std::optional<uint32_t> Buffer::readU32() {
  if (remaining() < 4) return std::nullopt;
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += 4;
  return v;
}

std::optional<int32_t> Buffer::readS32() {
  auto v = readU32();
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<std::string> Buffer::readString() {
  if (remaining() == 0) return std::nullopt;
  const void* end = std::memchr(bytes_.data() + pos_, 0, remaining());
  if (!end) return std::nullopt;
  size_t len = static_cast<const uint8_t*>(end) - (bytes_.data() + pos_);
  std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), len);
  pos_ += len + 1;
  return s;
}

bool Buffer::save(const std::string& path) const {
  return writeFileAtomic(path, std::string(bytes_.begin(), bytes_.end()));
}

std::optional<Buffer> Buffer::load(const std::string& path) {
  auto text = readFile(path);
  if (!text) return std::nullopt;
  return Buffer(std::vector<uint8_t>(text->begin(), text->end()));
}

}  // namespace platform
