// Reading drawings and scores: lines without their comments, and the words of a line.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalog/source.h"

namespace cd::content {

/// The lines that are not blank, trimmed and without "//" comments. A line that ends in "\" goes on in the next.
std::vector<SourceLine> ReadStatements(const std::filesystem::path& file);

/// The files in `folder` that end in `extension`, by name.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension);

/// Calls `read`, and adds `place` to whatever it throws that does not have one yet.
void ReadAt(const Place& place, const std::function<void()>& read);

/// Throws unless the whole of `word` is a number.
double ToNumber(std::string_view word);

/// Takes the words of a text one by one; asking for one that is not there throws.
class Words {
 public:
  explicit Words(std::string_view text);

  bool empty() const { return next_ == words_.size(); }
  /// The next word, or the empty text.
  std::string_view Peek() const;
  std::string Next();
  double Number() { return ToNumber(Next()); }
  /// The next word if it is a number, else `fallback`.
  double NumberOr(double fallback);
  /// Takes the next word if it is `word`.
  bool Accept(std::string_view word);
  /// Takes all that is left.
  std::string Rest();

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

}  // namespace cd::content
