// The game letters over the built card pictures where it takes their banner and socket to be.
#include <filesystem>
#include <fstream>
#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ui/card_picture.h"

namespace cd::content {
namespace {

namespace fs = std::filesystem;
using namespace card_picture;

struct Pixel {
  int r;
  int g;
  int b;
};

class CardPicture {
 public:
  explicit CardPicture(const fs::path& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return;
    surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }

  bool loaded() const { return surface_ != nullptr; }
  Vec2 size() const { return {surface_->w, surface_->h}; }

  Pixel At(Vec2 point) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<int>(point.y) * surface_->pitch;
    const std::uint8_t* pixel = row + static_cast<std::ptrdiff_t>(point.x) * 4;
    return {pixel[0], pixel[1], pixel[2]};
  }

  /// How far from `from` along `step` the plum of the banner and the socket goes on, up to their metal rim.
  float DarkRun(Vec2 from, Vec2 step) const {
    // The plum ground and the ink around it; every metal is lighter and greener.
    const auto dark = [](Pixel pixel) { return pixel.g < 48 && std::max({pixel.r, pixel.g, pixel.b}) < 100; };
    float run = 0;
    while (dark(At(from + step * (run + 1)))) ++run;
    return run;
  }

  /// Where the light letters lie inside `box`, as the box around them.
  Rect Letters(Rect box) const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (float y = box.y; y < box.y + box.height; ++y) {
      for (float x = box.x; x < box.x + box.width; ++x) {
        const Pixel pixel = At({x, y});
        if (pixel.r < 220 || pixel.g < 200 || pixel.b < 160) continue;
        low = glm::min(low, Vec2(x, y));
        high = glm::max(high, Vec2(x, y) + 1.0f);
      }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  /// How close the metal of the frame's rim comes to `color`, as the largest difference of a channel.
  int NearestInRim(Color color) const {
    const Pixel wanted{static_cast<int>(color.r * 255), static_cast<int>(color.g * 255),
                       static_cast<int>(color.b * 255)};
    int nearest = 255;
    const auto look = [&](Vec2 point) {
      const Pixel pixel = At(point);
      nearest = std::min(nearest, std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g),
                                            std::abs(pixel.b - wanted.b)}));
    };
    // The bands of metal along the sides, clear of the rounded corners.
    for (float along = 24; along < kSize.y - 24; ++along) {
      for (const float across : {5.0f, 7.0f, kSize.x - 8, kSize.x - 6}) look({across, along});
    }
    for (float along = 24; along < kSize.x - 24; ++along) {
      for (const float across : {kSize.y - 8, kSize.y - 6}) look({along, across});
    }
    return nearest;
  }

 private:
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, SDL_FreeSurface};
};

/// The rarity of every concept, from the table the pictures are painted from.
std::vector<std::pair<int, int>> ConceptRarities() {
  std::ifstream table(fs::path(CD_CONTENT_DIR) / "tables/concept.csv");
  std::vector<std::pair<int, int>> rarities;
  for (std::string line; std::getline(table, line);) {
    int id = 0;
    int rarity = 0;
    if (line.starts_with('#') || std::sscanf(line.c_str(), "%d,%d,", &id, &rarity) != 2) continue;
    rarities.emplace_back(id, rarity);
  }
  return rarities;
}

TEST(CardPictures, TheBannerSocketNameAndMetalStandWhereTheGameLettersOverThem) {
  // Where the banner's long edges run straight, and clear of the widest name.
  constexpr float kAlongEdge = 124;
  constexpr float kTolerance = 3;
  /// Of a channel, out of 255.
  constexpr int kColorTolerance = 16;
  const std::vector<std::pair<int, int>> rarities = ConceptRarities();
  ASSERT_GE(rarities.size(), 100u);
  for (const auto& [id, rarity] : rarities) {
    const fs::path file = fs::path(CD_STAGES_DIR) / fmt::format("pictures/bundles/concept{0}/concept{0}.png", id);
    const CardPicture card(file);
    SCOPED_TRACE(fmt::format("concept {}, rarity {}", id, rarity));
    ASSERT_TRUE(card.loaded()) << file;
    ASSERT_EQ(card.size(), kSize);

    const Vec2 half_banner = kBannerSize / 2.0f;
    for (const float side : {-1.0f, 1.0f}) {
      const Vec2 edge = kBannerCenter + Vec2(side * kAlongEdge, 0);
      EXPECT_NEAR(card.DarkRun(edge, {0, -1}), half_banner.y, kTolerance) << "the banner's top, on side " << side;
      EXPECT_NEAR(card.DarkRun(edge, {0, 1}), half_banner.y, kTolerance) << "its foot";
      EXPECT_NEAR(kAlongEdge + card.DarkRun(edge, {side, 0}), half_banner.x, kTolerance) << "its tip";
    }
    for (const Vec2 step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      EXPECT_NEAR(card.DarkRun(kSocketCenter, step), kSocketRadius, kTolerance) << "the socket's rim";
    }

    const Rect name = card.Letters({kBannerCenter.x - kAlongEdge, kBannerCenter.y - half_banner.y + kTolerance,
                                    2 * kAlongEdge, kBannerSize.y - 2 * kTolerance});
    EXPECT_NEAR(name.center().y, kBannerCenter.y, kTolerance) << "the name";
    // A line of these letters stands a little short of its size.
    EXPECT_GE(name.height, kNameSize * 0.75f);
    EXPECT_LE(name.height, kNameSize);

    const Metal& metal = kMetals.at(static_cast<std::size_t>(rarity - 1));
    EXPECT_LE(card.NearestInRim(metal.light), kColorTolerance) << "the light of the frame's metal";
    EXPECT_LE(card.NearestInRim(metal.dark), kColorTolerance) << "and its dark";
  }
}

}  // namespace
}  // namespace cd::content
