/*
 * Lets the player choose one concept from a carousel and trades a ticket for it. GiftSelectTicket
 * stores the box entry and resets the choice, SetGiftTicketList keeps now_id_ at the chosen card,
 * and the detail views, the question and the second request read it. After the confirmation
 * GiftSelectTicketLoad takes the ticket out of the box, and GiftSelectTicketLoad2 spends it on the
 * concept. The concept arrives as a new present, so the box is then fetched again.
 */
#include "home/gifts/select_ticket.h"

#include "data/replies.h"
#include "engine/core/text.h"
#include "home/stage/hall_tab.h"
#include "rules/account.h"

namespace cd::home {
namespace {

constexpr const auto& gift_concepts = rules::kTicketConcepts;
/// The resident who comes with each of them.
constexpr std::array gift_charas{2, 3, 4, 5, 6};
// The two arrays are paired by position: now_id_ 2 means gift_concepts[2] and gift_charas[2],
// which is 4.
static_assert(gift_charas.size() == gift_concepts.size());

}  // namespace

SelectTicket::SelectTicket(HomeController& home)
    : home_(home),
      services_(home.services),
      view_(BuildTicketView(home, gift_concepts.size(),
                            {.back =
                                 [this] {
                                   view_.root.SetActive(false);
                                   home_.hall().gift_box().Gift();
                                 },
                             .concept_detail = [this] { GiftConceptDetail(); },
                             .character_detail = [this] { GiftCharacterDetail(); },
                             .confirm = [this] { GiftConceptConfirm(); }})) {}

void SelectTicket::GiftSelectTicket(int sqno) {
  sqno_ = sqno;
  view_.root.SetActive(true);
  view_.carousel.OffScroll();
  view_.carousel.content().DestroyChildren();
  // Resets the choice and its text at once, as the carousel is refilled a frame later.
  SetGiftTicketList(0);
  home_.Start(GiftSelectDeleteWait());
}

Routine SelectTicket::GiftSelectDeleteWait() {
  // The old cards go at the end of the frame.
  co_await NextFrame();
  for (const int concept_id : gift_concepts) AddTicketCard(view_.carousel, services_, concept_id);
  // Comes after the cards have been added. The last callback moves the dots alone and leaves
  // now_id_ as it is.
  view_.carousel.ReadyContent(
      kTicketCellWidth, [this] { view_.controls.SetActive(false); },
      [this](int position) { SetGiftTicketList(position); }, [this](int position) { view_.dots.Select(position); });
}

// The position must lie from 0 to 4, as it indexes both arrays.
void SelectTicket::SetGiftTicketList(int position) {
  now_id_ = position;
  view_.controls.SetActive(true);
  view_.dots.Select(position);
  view_.resident.SetText(services_.data.chara_name(gift_charas[position]) + "が仲間になります");
}

void SelectTicket::GiftConceptDetail() {
  const Data& data = services_.data;
  const int concept_id = gift_concepts[now_id_];
  view_.concept_detail.root.SetActive(true);
  view_.concept_detail.title.SetText(data.concept_title(concept_id));
  view_.effect.SetText(data.concept_explain(concept_id, 1));
  view_.card.Show(services_.assets, concept_id, BaseUses(data, concept_id));
}

void SelectTicket::GiftCharacterDetail() {
  const int chara_id = gift_charas[now_id_];
  view_.character.Show(services_.data, chara_id,
                       Split(services_.data.chara_row(chara_id).at(CharaColumn::Skills)).front());
}

void SelectTicket::GiftConceptConfirm() {
  const Data& data = services_.data;
  services_.dialogs.Ask("プレゼント",
                        fmt::format("概念「{}」\nキャラクター「{}」\nでよろしいでしょうか？",
                                    data.concept_title(gift_concepts[now_id_]), data.chara_name(gift_charas[now_id_])),
                        [this] {
                          // The choice closes before the requests start, so a swipe cannot move
                          // now_id_ while they run.
                          view_.root.SetActive(false);
                          home_.Start(GiftSelectTicketLoad());
                        });
}

Routine SelectTicket::GiftSelectTicketLoad() {
  DialogController& dialogs = services_.dialogs;
  const Reply reply = co_await dialogs.Exchange(services_.data.requests.get_gift(sqno_));
  // Three outcomes: an accepted reply goes on to spend the ticket, a refusal refetches the box,
  // and no reply at all leads to the same request again.
  if (IsAccepted(reply)) {
    co_await GiftSelectTicketLoad2();
  } else if (reply) {
    // Asking again would only be refused again.
    dialogs.ErrorDialog([this] { home_.hall().GiftCheck(/*set_list=*/true); });
  } else {
    dialogs.ErrorDialog([this] { home_.Start(GiftSelectTicketLoad()); });
  }
}

Routine SelectTicket::GiftSelectTicketLoad2() {
  DialogController& dialogs = services_.dialogs;
  const int concept_id = gift_concepts[now_id_];
  const Reply reply =
      co_await dialogs.Exchange(services_.data.requests.use_gift_ticket(rules::kSelectTicketItem, 1, concept_id));
  if (!reply) {
    // Repeats this step alone, since the ticket has already been taken out of the box by the first
    // request.
    dialogs.ErrorDialog([this] { home_.Start(GiftSelectTicketLoad2()); });
  } else if (reply->Has("itemId")) {
    home_.hall().GiftCheck(/*set_list=*/true);
    dialogs.Tell("プレゼント", fmt::format("プレゼントボックスに\n概念「{}」\nが送られました。",
                                           services_.data.concept_title(concept_id)));
  } else {
    dialogs.Tell("エラー", "予期せぬエラーが発生しました。");
  }
}

}  // namespace cd::home
