// The stored form of saved values. A record's codec is one function that names its fields in order, for both ways:
//
//   void Codec(Archive& archive, FloorItem& item) { archive(item.id, item.map, item.arrangement); }
//
// Every value begins with the format that wrote it, since a save outlives the build that wrote it. A codec that
// changes what it writes comes with a new format, and reads what the formats before it wrote as they wrote it:
//
//   if (archive.format() >= kFormatWithAField) archive(record.field);
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace cd {

class Archive {
 public:
  /// The format that this build writes.
  static constexpr int kFormat = 1;
  /// That of a value written before values carried their format, which is the first one's.
  static constexpr int kFirstFormat = 1;

  template <typename T>
  static std::string Encode(const T& value) {
    Archive archive;
    archive.Format();
    // Writing only reads the fields; codecs take them by reference so that one function serves both ways.
    archive(const_cast<T&>(value));
    return std::move(archive.output_);
  }

  /// The format in which a value was written; none when it is too short to tell. One above `kFormat` is a later
  /// build's, which this one cannot read.
  static std::optional<int> FormatOf(std::string_view bytes);

  /// What `Encode` of a list of them writes for its elements, without the count in front: the encodings of lists
  /// can so be joined from pieces kept of their parts.
  template <typename T>
  static std::string EncodeElements(std::span<const T> values) {
    Archive archive;
    for (const T& value : values) archive(const_cast<T&>(value));
    return std::move(archive.output_);
  }
  /// What `Encode` of a list of `count` elements writes in front of them: the format and the count.
  static std::string ListHeader(std::size_t count) {
    Archive archive;
    archive.Format();
    archive.Length('[', count);
    return std::move(archive.output_);
  }

  /// None unless `bytes` is exactly one T, in a format that this build can read.
  template <typename T>
  static std::optional<T> Decode(std::string_view bytes) {
    Archive archive;
    archive.input_ = bytes;
    archive.Format();
    T value{};
    archive(value);
    if (archive.failed_ || !archive.input_->empty()) return std::nullopt;
    return value;
  }

  /// Writes or reads each field: numbers, enums, bools, texts, vectors, and records that have a Codec.
  template <typename... Fields>
  void operator()(Fields&... fields) {
    (Field(fields), ...);
  }

  bool reading() const { return input_.has_value(); }
  /// The format of what is read, or `kFormat` when writing.
  int format() const { return format_; }
  /// For a codec that has read something impossible.
  void Fail() { failed_ = true; }

 private:
  Archive() = default;

  template <typename T>
  void Field(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      std::uint8_t byte = value;
      Tagged('b', &byte, 1);
      if (reading()) value = byte != 0;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      Tagged(std::is_floating_point_v<T> ? 'f' : sizeof(T) == 8 ? 'l' : 'i', &value, sizeof(T));
    } else {
      Codec(*this, value);
    }
  }

  void Field(std::string& text) {
    const std::size_t length = Length('t', text.size());
    if (reading()) text.resize(length);
    Bytes(text.data(), length);
  }

  template <typename T>
  void Field(std::vector<T>& list) {
    const std::size_t length = Length('[', list.size());
    if (reading()) list.clear();
    for (std::size_t i = 0; i < length && !failed_; ++i) Field(reading() ? list.emplace_back() : list[i]);
  }

  /// Writes `kFormat`, or reads the format in front of the value, if it has one.
  void Format();
  std::size_t Length(char tag, std::size_t length);
  void Tagged(char tag, void* data, std::size_t size);
  void Bytes(void* data, std::size_t size);

  std::string output_;
  std::optional<std::string_view> input_;
  int format_ = kFormat;
  bool failed_ = false;
};

}  // namespace cd
