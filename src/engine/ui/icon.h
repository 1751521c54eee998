// Pictograms that are drawn like letters, from the Material Design Icons font.
#pragma once

#include <string>

namespace cd {

/// The values are the font's code points. To add one, look it up in
/// /usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css.
enum class Icon : char32_t {
  None = 0,
  Account = 0xF004,
  Alert = 0xF026,
  Auto = 0xF06A,
  Back = 0xF141,
  Box = 0xF3D7,
  Broom = 0xF0E2,
  Cards = 0xF638,
  Check = 0xF12C,
  Close = 0xF156,
  Crown = 0xF1A5,
  Down = 0xF35D,
  Download = 0xF1DA,
  Flag = 0xF240,
  Forward = 0xF142,
  Gift = 0xF2A1,
  Home = 0xF2DE,
  Info = 0xF2FC,
  Key = 0xF30B,
  Link = 0xF339,
  Lock = 0xF33E,
  Menu = 0xF35C,
  Microphone = 0xF36C,
  Minus = 0xF374,
  Music = 0xF387,
  Offline = 0xF5AA,
  Plus = 0xF415,
  Refresh = 0xF450,
  Sort = 0xF4BF,
  Stairs = 0xF4CD,
  Stamina = 0xF241,
  Star = 0xF4CE,
  Sword = 0xF4E5,
  Ticket = 0xF516,
  Up = 0xF360,
  Volume = 0xF57E,
  Walk = 0xF583,
  Wrench = 0xF5B7,
};

/// The icon as one character, which can stand anywhere in a text: `Glyph(Icon::Star) + " 120"`.
std::string Glyph(Icon icon);

}  // namespace cd
