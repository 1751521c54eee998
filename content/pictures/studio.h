// Carries out the statements of the drawing files (see docs/content.md).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/catalog/words.h"
#include "content/pictures/canvas.h"
#include "content/pictures/fonts.h"
#include "content/pictures/script.h"

namespace cd::content {

/// A picture that the drawings ask for, with all that is needed to paint it later.
struct Commission {
  std::string target;  ///< "<bundle>/<file>" or "resources/<file>"
  int width = 0;
  int height = 0;
  const Statement* statement = nullptr;
  Variables variables;
};

/// All drawing files. Once read it does not change, so pictures can be painted side by side.
class Studio {
 public:
  explicit Studio(const std::filesystem::path& sources);

  const std::vector<Commission>& commissions() const { return commissions_; }
  Canvas Paint(const Commission& commission) const;

 private:
  class Painter;

  struct Part {
    std::vector<std::string> parameters;
    const Statement* statement = nullptr;
  };

  void Define(const Statement& statement);

  Fonts fonts_;
  std::vector<SheetRow> concepts_;
  std::vector<Statement> script_;
  std::map<std::string, Part> parts_;
  std::vector<Commission> commissions_;
};

}  // namespace cd::content
