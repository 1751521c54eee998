/*
 * Describes the draws and deals their cards. Gacha refuses a used-up draw, takes the payment,
 * checks the storage, settles the promised rarity, counts the draw and deals, in that order. A
 * newcomer's tutorial draw leaves this path early: it is neither paid nor counted, and its reply
 * is kept in the Player to be given again.
 */
#include <algorithm>

#include "server/calendar.h"
#include "server/operations/operations.h"
#include "server/purse.h"

namespace cd::server {
namespace {

using content::Draw;

/// The step-up draw, which the first story also hands out for free.
constexpr int kTutorialDraw = 4;
constexpr int kTutorialLeastRarity = 4;

const Draw& RequestedDraw(const Call& call) {
  const Draw* draw = call.catalog.FindDraw(call.form.Count("gachaId"));
  if (!draw) throw Refusal(HttpStatus::NotFound, "no such draw");
  return *draw;
}

/// "featured" tells the game which concept a banner's explanation shows, so that it is named in the catalog alone.
Json DescribeDraw(const Draw& draw) {
  return {
      {"id", draw.id},           {"title", draw.title},       {"point", draw.stamina},    {"price", draw.gems},
      {"emissions", draw.cards}, {"start_date", kAlwaysFrom}, {"end_date", kAlwaysUntil}, {"featured", draw.featured}};
}

// A draw that was never made has no entry and counts as 0; looking it up adds none.
int TimesDrawn(const Player& player, const Draw& draw) {
  const auto count = player.draw_counts.find(draw.id);
  return count == player.draw_counts.end() ? 0 : count->second;
}

// Counts from 0 and wraps around: with 5 steps, a player who has drawn 7 times stands at step 2.
// Other draws stay at 0.
int Step(const Player& player, const Draw& draw) {
  return draw.step_up ? TimesDrawn(player, draw) % rules::kStepUpSteps : 0;
}

// The cases are tried in order, so a step-up draw keeps its own promise even if it is premium or
// featured. A featured draw of a single card gets no promise beyond 1.
int LeastRarity(const Call& call, const Player& player, const Draw& draw) {
  const rules::Draws& promises = call.rules.draws;
  if (draw.step_up) return promises.step_up_least_rarity.at(Step(player, draw));
  if (draw.premium()) return promises.limited_least_rarity;
  return draw.featured != 0 && draw.cards > 1 ? promises.featured_least_rarity : 1;
}

/// The last card has at least `least_rarity`.
Json Deal(const Call& call, Player& player, const Draw& draw, int least_rarity) {
  // Draws without a gem price name their own table in the catalog, while those paid with gems
  // share the one in the rules.
  const rules::ByRarity& odds = draw.gems == 0 ? call.catalog.odds.at(draw.odds) : call.rules.draws.odds;
  const Featured featured{draw.featured, call.rules.draws.featured_weight};
  Json cards = Json::array();
  for (int card = 1; card <= draw.cards; ++card) {
    int rarity = call.lottery.Rarity(odds);
    // Raises the rarity but never lowers it: with a promise of 4, a 3 becomes 4 and a 5 stays. In
    // a draw of one card, that card is the last.
    if (card == draw.cards) rarity = std::max(rarity, least_rarity);
    cards.push_back(GrantConcept(call, player, call.lottery.Concept(rarity, Residents::Included, featured)));
  }
  return {{"ConceptList", cards}};
}

/// Until the first quest, the game asks again whenever it is not sure that the cards arrived.
Json TutorialDraw(const Call& call, Player& player, const Draw& draw) {
  // Only the first request deals and adds cards; later ones parse the kept text.
  if (player.tutorial_draw_reply.empty()) {
    player.tutorial_draw_reply = Deal(call, player, draw, kTutorialLeastRarity).dump();
  }
  return Json::parse(player.tutorial_draw_reply);
}

void Pay(const Call& call, Player& player, const Draw& draw) {
  if (draw.gems == 0) {
    SpendStamina(call.catalog, player, call.now, draw.stamina);
  } else if (draw.premium()) {
    SpendPaidGems(player, draw.gems);
  } else {
    SpendGems(player, draw.gems);
  }
}

}  // namespace

Json GetGachaList(const Call& call) {
  Json draws = Json::array();
  for (const Draw& draw : call.catalog.draws) draws.push_back(DescribeDraw(draw));
  // The game never reads the last element.
  draws.push_back(Json::object());
  return draws;
}

Json GachaTurn(const Call& call, Player& player) { return Step(player, RequestedDraw(call)); }

Json Gacha(const Call& call, Player& player) {
  const Draw& draw = RequestedDraw(call);
  // QuestStart sets started_quest, so the free draw ends when a first quest is started, not when
  // it is cleared.
  const bool newcomer = player.started_quest == 0 && player.cleared_quests.empty();
  if (draw.id == kTutorialDraw && newcomer) return TutorialDraw(call, player, draw);

  // A limit of 0 means none; a limit of 3 lets the counts 0, 1 and 2 through.
  if (draw.limit != 0 && TimesDrawn(player, draw) >= draw.limit) throw Refusal(Result::LimitReached);
  Pay(call, player, draw);
  // Asks for room for the whole draw before a card is dealt. The payment is already taken, so this
  // refusal too relies on the changed Player being dropped.
  if (!player.HasRoomFor(call.rules.storage, draw.cards)) throw Refusal(Result::StorageFull);

  // Must come before the count goes up: the draw after 2 earlier ones is owed step 2's promise,
  // not step 3's.
  const int least_rarity = LeastRarity(call, player, draw);
  ++player.draw_counts[draw.id];
  if (draw.premium()) {
    player.AddGift({content::PresentKind::Ticket, call.rules.draws.limited_tickets, "限定ガチャのおまけです。"});
  }
  return Deal(call, player, draw, least_rarity);
}

}  // namespace cd::server
