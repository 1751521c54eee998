#include "platform/archive.h"

#include <cstring>

namespace cd {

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
