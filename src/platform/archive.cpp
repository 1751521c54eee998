#include "platform/archive.h"

#include <cstring>

namespace cd {
namespace {

/// Stands before the format, and is no field's tag, so that a value written without one is told apart.
constexpr char kFormatTag = 'v';

}  // namespace

std::optional<int> Archive::FormatOf(std::string_view bytes) {
  Archive archive;
  archive.input_ = bytes;
  archive.Format();
  if (archive.failed_ && archive.format_ <= kFormat) return std::nullopt;
  return archive.format_;
}

void Archive::Format() {
  std::uint16_t format = kFormat;
  if (reading()) {
    if (input_->empty() || input_->front() != kFormatTag) return void(format_ = kFirstFormat);
    Tagged(kFormatTag, &format, sizeof(format));
    format_ = format;
    if (format_ < kFirstFormat || format_ > kFormat) Fail();
  } else {
    Tagged(kFormatTag, &format, sizeof(format));
  }
}

std::size_t Archive::Length(char tag, std::size_t length) {
  auto count = static_cast<std::uint32_t>(length);
  Tagged(tag, &count, sizeof(count));
  // Every element takes at least a byte, so a damaged count cannot ask for much memory.
  if (reading() && count > input_->size()) Fail();
  return failed_ ? 0 : count;
}

void Archive::Tagged(char tag, void* data, std::size_t size) {
  char stored = tag;
  Bytes(&stored, 1);
  if (stored != tag) Fail();
  Bytes(data, size);
}

void Archive::Bytes(void* data, std::size_t size) {
  if (!reading()) {
    output_.append(static_cast<const char*>(data), size);
  } else if (failed_ || size > input_->size()) {
    Fail();
  } else {
    std::memcpy(data, input_->data(), size);
    input_->remove_prefix(size);
  }
}

}  // namespace cd
