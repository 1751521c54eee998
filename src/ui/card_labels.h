// A card's picture names the concept and marks one without uses in letters that suit a card shown large. Where cards
// are shown small, these lay the same words over the picture in the game's own letters, at a size that reads.
#pragma once

#include <string>

#include "ui/theme.h"

namespace cd {

/// Whether the name and the mark that the picture paints read at `theme::kSmall` on a card `width` wide on the screen.
bool CardWordsRead(float width);

/// The square over the socket of a card picture `width` wide, where its uses or the mark of having none stand.
Area SocketOn(float width);

/// Lays `title` over the name banner of the card picture that fills `card`, covering the letters painted there. Its
/// letters are at least `theme::kSmall` high on the screen, onto which the parent is drawn `scale` times its size; a
/// name too long for the banner widens the plate up to `room` and then narrows its letters.
Text& AddCardName(Parent parent, Area card, std::string title, int rarity, float scale = 1, float room = 0);

/// The "装備" of a concept without uses, over the socket of the card picture that fills `card`, at least
/// `theme::kSmall` high on the screen, as `AddCardName` counts it.
Text& AddPassiveMark(Parent parent, Area card, float scale = 1);

/// Keeps a one-line text's height and narrows its letters, to no less than three quarters of their width, until it fits
/// `width`; past that it shrinks as usual.
void NarrowToFit(Text& text, float width);

}  // namespace cd
