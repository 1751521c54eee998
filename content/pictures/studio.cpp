/*
 * Runs the drawing files in two passes. Building the studio reads all scripts, registers their
 * parts and runs the top level once, which only records each picture with the variables in force
 * there. Paint later runs the body of one such record on a canvas of its own. A Painter holds
 * everything that changes during a run: variables, random numbers and the current canvas. The
 * studio itself is only read by then, so many painters can share it.
 */
#include "content/pictures/studio.h"

#include <random>

#include <fmt/format.h>

#include "content/pictures/paint.h"
#include "content/pictures/shapes.h"

namespace cd::content {
namespace {

/// The columns of the concept table that `lookup` makes available.
constexpr std::pair<const char*, int> kConceptColumns[] = {{"rarity", 1}, {"title", 2}, {"kind", 12}};

}  // namespace

class Studio::Painter {
 public:
  Painter(const Studio& studio, Canvas& canvas, Variables variables, std::string_view seed)
      : studio_(studio), canvas_(&canvas), variables_(std::move(variables)) {
    // The same seed gives the same sequence, so scattered shapes fall in the same places each
    // time, whatever order the pictures are painted in.
    std::seed_seq sequence(seed.begin(), seed.end());
    random_.seed(sequence);
  }

  void Run(const std::vector<Statement>& block) {
    for (const Statement& statement : block) ReadAt(statement.place, [&] { Run(statement); });
  }

  std::vector<Commission> TakeCommissions() { return std::move(commissions_); }

 private:
  using Command = void (Painter::*)(Words&, const Statement&);

  cairo_t* cairo() const { return canvas_->context(); }

  void Run(const Statement& statement) {
    static const std::map<std::string_view, Command> kCommands = {
        {"picture", &Painter::Picture}, {"let", &Painter::Let},       {"lookup", &Painter::Lookup},
        {"each", &Painter::Each},       {"at", &Painter::At},         {"stretch", &Painter::Stretch},
        {"both", &Painter::Both},       {"around", &Painter::Around}, {"repeat", &Painter::Repeat},
        {"scatter", &Painter::Scatter}, {"fade", &Painter::Fade},     {"blend", &Painter::Blend},
        {"blur", &Painter::Blur},       {"range", &Painter::Range},
    };
    // Parts are registered before anything runs and act only when called.
    if (statement.text.starts_with("part ")) return;
    // Variables are filled in at each run, so a body that is repeated sees their current values.
    Words words(Expand(statement.text, variables_));
    const std::string name = words.Next();
    // Commands come before parts and parts before shapes, so a part can take the place of a shape
    // of the same name.
    if (const auto command = kCommands.find(name); command != kCommands.end()) {
      (this->*command->second)(words, statement);
    } else if (const auto part = studio_.parts_.find(name); part != studio_.parts_.end()) {
      Call(part->second, words);
    } else if (const auto path = ReadShape(name, words, studio_.fonts_)) {
      while (words.Accept("|")) Apply(*path, words, statement);
    } else {
      throw std::runtime_error(fmt::format("\"{}\" is not a command, part or shape", name));
    }
    // Catches surplus arguments, which the commands themselves do not look for.
    if (!words.empty()) throw std::runtime_error(fmt::format("\"{}\" is left over", words.Rest()));
  }

  /// The last parameter takes the rest of the line. What the part sets with `let` stays set.
  void Call(const Part& part, Words& words) {
    Variables hidden;
    for (const std::string& name : part.parameters) {
      // Each parameter's former value is set aside and put back after the body, so a part may call
      // another that uses the same names. A parameter that had no value is left with an empty one.
      hidden[name] = std::exchange(variables_[name], &name == &part.parameters.back() ? words.Rest() : words.Next());
    }
    Run(part.statement->body);
    for (auto& [name, value] : hidden) variables_[name] = std::move(value);
  }

  // Carries out one operation after a "|". A line may hold several, and each is applied to the
  // same path in turn.
  void Apply(const Path& path, Words& words, const Statement& statement) {
    const std::string operation = words.Next();
    if (operation == "clip") {
      // The clip lasts for the statement's body only, as Within restores the state afterwards.
      return Within(statement, [&] {
        canvas_->Trace(path);
        cairo_clip(cairo());
      });
    }
    const double width = operation == "line" || operation == "glow" ? words.Number() : 0;
    // Gradients span the bounds of the whole path, even where its contours are drawn one by one.
    const auto paint = ReadPaint(words, BoundsOf(path));
    const auto draw = [&](const Canvas& canvas, const Path& outline, void (*how)(cairo_t*)) {
      canvas.Trace(outline);
      cairo_set_source(canvas.context(), paint.get());
      cairo_set_line_width(canvas.context(), width);
      how(canvas.context());
    };
    if (operation == "fill") {
      draw(*canvas_, path, cairo_fill);
    } else if (operation == "line") {
      draw(*canvas_, path, cairo_stroke);
    } else if (operation == "body") {
      // Filled together, contours that run in opposite directions leave holes; filled singly, they
      // give the solid silhouette.
      for (const Contour& contour : path) draw(*canvas_, {contour}, cairo_fill);
    } else if (operation == "glow") {
      // The one number serves as both the blur and the width of the line.
      canvas_->DrawBlurred(width, [&](Canvas& layer) { draw(layer, path, cairo_stroke); });
    } else {
      throw std::runtime_error(fmt::format("a shape cannot \"{}\"", operation));
    }
  }

  /// Runs the statement's body under a change of Cairo's state.
  void Within(const Statement& statement, const std::function<void()>& change) {
    cairo_save(cairo());
    change();
    Run(statement.body);
    cairo_restore(cairo());
  }

  void Place(const Statement& statement, Point position, double scale, double degrees) {
    Within(statement, [&] {
      // Cairo applies the latest change to the points first: the body is turned, then scaled, then
      // moved. The position is therefore measured in the surrounding units, untouched by the
      // scale.
      cairo_translate(cairo(), position.x, position.y);
      cairo_scale(cairo(), scale, scale);
      cairo_rotate(cairo(), glm::radians(degrees));
    });
  }

  void Picture(Words& words, const Statement& statement) {
    // Nothing is painted yet. The variables are copied as they stand, so a picture inside a loop
    // keeps the values of its own round, while the statement is only pointed to and must stay
    // where it is in the script.
    commissions_.push_back(
        {words.Next(), static_cast<int>(words.Number()), static_cast<int>(words.Number()), &statement, variables_});
  }

  void Let(Words& words, const Statement&) {
    const std::string name = words.Next();
    // The line has already been expanded, so the variable keeps the resulting text and does not
    // follow later changes to the names used in it.
    variables_[name] = words.Rest();
  }

  void Lookup(Words& words, const Statement&) {
    // Rows are counted from 1, and a number beyond the table throws.
    const auto& row = studio_.concepts_.at(static_cast<std::size_t>(words.Number()) - 1);
    for (const auto& [name, column] : kConceptColumns) variables_[name] = row.Text(column);
  }

  void Each(Words& words, const Statement& statement) {
    const std::string name = words.Next();
    while (!words.empty()) {
      variables_[name] = words.Next();
      Run(statement.body);
    }
  }

  void Range(Words& words, const Statement& statement) {
    const std::string name = words.Next();
    const glm::ivec2 ends = ReadPoint(words);
    // Both ends are included: "1 3" runs the body three times, and "3 1" not at all.
    for (int value = ends[0]; value <= ends[1]; ++value) {
      variables_[name] = std::to_string(value);
      Run(statement.body);
    }
  }

  void At(Words& words, const Statement& statement) {
    const Point position = ReadPoint(words);
    // Read before the call below, because the order in which a call's arguments are evaluated is
    // not fixed.
    const double scale = words.NumberOr(1);
    Place(statement, position, scale, words.NumberOr(0));
  }

  void Stretch(Words& words, const Statement& statement) {
    const Point scale = ReadPoint(words);
    Within(statement, [&] { cairo_scale(cairo(), scale.x, scale.y); });
  }

  void Both(Words&, const Statement& statement) {
    // The body really runs twice, the second time mirrored in x = 0, so anything scattered in it
    // falls differently on each side.
    for (const double side : {1, -1}) Within(statement, [&] { cairo_scale(cairo(), side, 1); });
  }

  void Around(Words& words, const Statement& statement) {
    const double count = words.Number();
    // A count of 4 turns the body by 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) Place(statement, {}, 1, 360 * i / count);
  }

  void Repeat(Words& words, const Statement& statement) {
    const double count = words.Number();
    const Point step = ReadPoint(words);
    const double growth = words.NumberOr(1);
    // The steps stay equal while the copies grow or shrink: with a step of 10 and a growth of 0.5,
    // the third copy lies at 20 with a scale of 0.25.
    for (int i = 0; i < count; ++i) Place(statement, step * static_cast<double>(i), std::pow(growth, i), 0);
  }

  void Scatter(Words& words, const Statement& statement) {
    const double count = words.Number();
    const Point corner = ReadPoint(words);
    const Point size = ReadPoint(words);
    const double least_scale = words.NumberOr(1);
    const double greatest_turn = words.NumberOr(0);
    for (int i = 0; i < count; ++i) {
      const Point position = corner + size * Point{Chance(), Chance()};
      // Squaring favours small copies: with a least scale of 0.4, a chance of 0.5 gives 0.4 + 0.6
      // * 0.25 = 0.55.
      const double scale = glm::mix(least_scale, 1.0, std::pow(Chance(), 2));
      Place(statement, position, scale, greatest_turn * (2 * Chance() - 1));
    }
  }

  void Fade(Words& words, const Statement& statement) {
    // The body is gathered in a group and faded as one picture; fading its shapes singly would let
    // them show through each other where they overlap.
    cairo_push_group(cairo());
    Run(statement.body);
    cairo_pop_group_to_source(cairo());
    cairo_paint_with_alpha(cairo(), words.Number() / 100);
  }

  void Blend(Words& words, const Statement& statement) {
    static const std::map<std::string, cairo_operator_t> kModes = {
        {"add", CAIRO_OPERATOR_ADD}, {"erase", CAIRO_OPERATOR_DEST_OUT}, {"atop", CAIRO_OPERATOR_ATOP}};
    const auto mode = kModes.find(words.Next());
    if (mode == kModes.end()) throw std::runtime_error("the modes are add, erase and atop");
    Within(statement, [&] { cairo_set_operator(cairo(), mode->second); });
  }

  void Blur(Words& words, const Statement& statement) {
    canvas_->DrawBlurred(words.Number(), [&](Canvas& layer) {
      // Commands reach Cairo through canvas_, so exchanging it sends the whole body to the layer.
      // It must be put back before anything else is drawn.
      Canvas* const sharp = std::exchange(canvas_, &layer);
      Run(statement.body);
      canvas_ = sharp;
    });
  }

  /// In [0, 1). The standard's distributions differ between libraries; its generators do not.
  double Chance() { return static_cast<double>(random_()) / (static_cast<double>(std::mt19937::max()) + 1); }

  const Studio& studio_;
  Canvas* canvas_;
  Variables variables_;
  std::mt19937 random_;
  std::vector<Commission> commissions_;
};

Studio::Studio(const std::filesystem::path& sources) : concepts_(ReadSheet(sources / "tables/concept.csv")) {
  // The script has to be complete before Define runs, since parts point into it and a growing
  // vector would move its statements. Defining all parts before running anything lets a drawing
  // use a part from a later file.
  for (const auto& file : FilesIn(sources / "pictures/drawings", ".draw")) {
    std::ranges::move(ReadScript(file), std::back_inserter(script_));
  }
  for (const Statement& statement : script_) Define(statement);

  // Painter needs a canvas even while it only collects commissions.
  Canvas scrap(1, 1);
  Painter painter(*this, scrap, {}, "");
  painter.Run(script_);
  commissions_ = painter.TakeCommissions();
}

void Studio::Define(const Statement& statement) {
  Words words(statement.text);
  if (!words.Accept("part")) return;
  const auto [part, added] = parts_.emplace(words.Next(), Part{.statement = &statement});
  if (!added) Reject(statement.place, "there is a part of this name already");
  while (!words.empty()) part->second.parameters.push_back(words.Next());
}

Canvas Studio::Paint(const Commission& commission) const {
  Canvas canvas(commission.width, commission.height);
  // The target serves as the seed, so each picture has a random sequence of its own.
  Painter(*this, canvas, commission.variables, commission.target).Run(commission.statement->body);
  return canvas;
}

}  // namespace cd::content
