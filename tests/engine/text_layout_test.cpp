#include "engine/ui/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/text.h"

namespace cd {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  /// The lines of a text in a box that many full-width letters wide, joined by "|".
  std::string Lines(std::string_view text, float letters, Align align = Align::Left) {
    const TextLayout layout =
        LayOutText(fonts, text, {.size = 20, .align = align, .shrink = false}, {20 * letters, 500});
    std::u32string lines;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
      if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) lines += '|';
      lines += layout.letters[i].code;
    }
    return EncodeUtf8(lines);
  }

  ManualClock clock;
  Random random;
  Engine engine{clock, random};
  Fonts fonts{engine};
};

// The dictionary takes a run of katakana for one word, so these show the rules within a word wider than the line.
TEST_F(TextLayoutTest, BreaksLinesByTheJapaneseRules) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"アイウエオカキクケ", "アイウエ|オカキ|クケ"},
      {"アイウエ。カ", "アイウ|エ。カ"},
      {"アイウキャク", "アイウ|キャク"},
      {"アイウカード", "アイウ|カード"},
      {"アイウ「エオ」", "アイウ|「エオ」"},
      {"アイウ1234", "アイウ|1234"},
      {"ア\nイ", "ア|イ"},
      {"Tap to start", "Tap to|start"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text, 4), lines);
  EXPECT_EQ(Lines("アイウエオカ", 5, Align::Center), "アイウ|エオカ");
}

// A line that ends inside a word, or starts with the particle after one, reads as a misprint.
TEST_F(TextLayoutTest, BreaksJapaneseBetweenPhrases) {
  struct Case {
    std::string_view text;
    float letters;
    std::string_view lines;
  };
  const Case cases[] = {
      {"敵にダメージを与える", 6, "敵に|ダメージを|与える"},
      {"ステージ初クリア報酬", 6, "ステージ初|クリア報酬"},
      {"報酬を受け取り", 5, "報酬を|受け取り"},
      {"ユーザーIDを入力してください", 4, "ユーザー|IDを|入力して|ください"},
      {"300ソウルがプレゼントボックスに届きました", 10, "300ソウルが|プレゼントボックスに|届きました"},
      {"この操作は取り消すことができません。", 8, "この操作は|取り消すことが|できません。"},
      // The dictionary would part these polite endings in two.
      {"送信してください。", 6, "送信して|ください。"},
      {"強化しましょう。", 6, "強化|しましょう。"},
      {"敵を寄せましょう。", 7, "敵を|寄せましょう。"},
      // A phrase wider than the line is cut where the strict rules let a line begin, and its last piece is not
      // left with a letter or two.
      {"初クリア報酬を受け取りました", 6, "初クリア|報酬を|受け取り|ました"},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.letters), c.lines) << c.text;
  EXPECT_EQ(Lines("敵にダメージを与える", 6, Align::Center), "敵に|ダメージを|与える");
}

TEST_F(TextLayoutTest, KeepsANumberWithTheWordThatCountsIt) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"アイウ12個のエオカキ", "アイウ|12個の|エオカキ"},
      {"アイウ3倍のエオカキ", "アイウ|3倍の|エオカキ"},
      {"アイウ2マスエオカキ", "アイウ|2マスエ|オカキ"},
      // Before a number a line may still break.
      {"アイウエ12345", "アイウエ|12345"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text, 4.5f), lines) << text;
}

TEST_F(TextLayoutTest, ALeftAlignedParagraphDoesNotEndInALetterOrTwo) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"アイウエオカキクケコス。", "アイウエオカキク|ケコス。"},
      // A small kana cannot start the line, so the last takes its syllable whole.
      {"アイウエオカキシャケス。", "アイウエオカキ|シャケス。"},
      // A line after a hard break is the paragraph's own.
      {"アイウエオカキクケコサ\nシ", "アイウエオカキ|クケコサ|シ"},
      {"アイウエオカキクケコ", "アイウエオカキクケコ"},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(Lines(text, 10), lines);
    EXPECT_EQ(Lines(text, 10, Align::TopLeft), lines);
  }
}

TEST_F(TextLayoutTest, ATypedBeginningIsTheFirstLettersOfTheWhole) {
  const std::string whole = "<color=#ff0000>あいう</color>えおかきくけこす。\nさ";
  const TextLayout layout = LayOutText(fonts, whole, {.size = 20, .align = Align::TopLeft}, {200, 500});
  for (const std::string_view typed :
       {"", "<color=#ff", "<color=#ff0000>あい", "<color=#ff0000>あいう</color>えおかきくけこす。\n"}) {
    std::u32string shown;
    for (const PlacedLetter& letter : layout.letters) {
      if (letter.order < CountLetters(typed)) shown += letter.code;
    }
    std::string plain = StripTags(typed);
    std::erase(plain, '\n');
    EXPECT_EQ(EncodeUtf8(shown), plain) << typed;
  }
}

TEST_F(TextLayoutTest, ShrinksUntilItFitsAndKeepsNumbersWhole) {
  const Vec2 box(100, 50);
  EXPECT_EQ(LayOutText(fonts, "概念", {}, box).size, 20);
  for (const std::string_view text : {"とても長い説明文が小さな枠の中に入ります。", "1,234,567,890"}) {
    const TextLayout layout = LayOutText(fonts, text, {}, box);
    EXPECT_LT(layout.size, 20) << text;
    EXPECT_LE(layout.extent.x, box.x + 0.5f) << text;
    EXPECT_LE(layout.extent.y, box.y + 0.5f) << text;
  }
  EXPECT_EQ(LayOutText(fonts, "1,234,567,890", {}, box).lines, 1);
}

TEST_F(TextLayoutTest, ColoursLettersInsideTagsAndHidesHalfTypedOnes) {
  const TextLayout layout = LayOutText(fonts, "a<color=#ff0000>b</color>c", {}, {200, 50});
  ASSERT_EQ(layout.letters.size(), 3U);
  EXPECT_FALSE(layout.letters[0].color);
  EXPECT_EQ(layout.letters[1].color, Color(1, 0, 0, 1));
  EXPECT_FALSE(layout.letters[2].color);

  for (const std::string_view typed : {"a<", "a<col", "a<color=#ff0", "<color=#ff0000>a</co"}) {
    EXPECT_EQ(StripTags(typed), "a") << typed;
  }
  EXPECT_EQ(StripTags("1<2 <color=#nocolr>"), "1<2 <color=#nocolr>");
}

TEST_F(TextLayoutTest, AMissingFontNamesItsPackage) {
  EXPECT_THAT([this] { Fonts(engine, "/nonexistent"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("fonts-noto-cjk")));
}

}  // namespace
}  // namespace cd
