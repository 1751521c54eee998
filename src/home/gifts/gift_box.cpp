/*
 * Lists the presents waiting for the player and takes them singly or in bulk. Fetch replaces the
 * shared list and the badge, Gift draws that list, and a tap on a row leads to GiftSelect, which
 * hands tickets to ticket_ and has GiftGetLoad take the rest. Once presents are taken, the player
 * is reloaded, the result is told, and then the hall's GiftCheck is called. The list lives in an
 * engine system and gifts_ refers to it, so it outlasts this object.
 */
#include "home/gifts/gift_box.h"

#include "data/replies.h"
#include "engine/core/text.h"
#include "home/stage/hall_tab.h"

namespace cd::home {
namespace {

constexpr int kBulkLimit = 20;
constexpr char kBoxTitle[] = "プレゼントボックス";
constexpr char kReceived[] = "\nを受け取りました。";

/// Keeps the box from one visit to the next.
struct LastFetchedBox : EngineSystem {
  explicit LastFetchedBox(Engine&) {}

  std::vector<GiftItem> gifts;
};

// Works on its own copy of the marks, so the caller must store the result.
std::vector<int> Appended(std::vector<int> marks, const Reply& reply, const char* record, const char* key) {
  // The present has been taken all the same; a reply that does not name it only leaves it unmarked.
  std::ignore = TryRead(reply, [&](const JsonTree& json) { marks.push_back(json[record][key].Int()); });
  return marks;
}

}  // namespace

GiftBox::GiftBox(HomeController& home, Text& badge)
    : home_(home),
      services_(home.services),
      gifts_(home.engine().Get<LastFetchedBox>().gifts),
      badge_(badge),
      view_(BuildGiftBoxView(home, [this] { GiftGetAllDialog(); })),
      ticket_(home),
      reveal_(AddCharacterReveal(home.modal_layer(), services_, "新しい住人")) {}

Routine GiftBox::Fetch(bool set_list) {
  const Reply reply = co_await services_.dialogs.Exchange(services_.data.requests.get_gift_list());
  // ReadGifts finishes before the assignment, so a reply it throws on leaves the previous list and
  // badge in place.
  if (!TryRead(reply, [this](const JsonTree& json) { gifts_ = ReadGifts(json, services_.data); })) {
    services_.dialogs.ErrorDialog();
    co_return;
  }
  badge_.node().SetActive(!gifts_.empty());
  badge_.SetText(std::to_string(gifts_.size()));
  if (set_list) Gift();
}

void GiftBox::Gift() {
  view_.list.Clear();
  view_.root.SetActive(true);
  view_.empty_note.SetActive(gifts_.empty());
  view_.take_all.SetInteractable(!gifts_.empty());
  // A build still under way would go on adding its rows beside the new ones.
  building_.Stop();
  building_ = home_.Start(GiftSetLoad());
}

Routine GiftBox::GiftSetLoad() {
  services_.dialogs.NowLoading(true);
  const ScopeExit hide_overlay([&dialogs = services_.dialogs] { dialogs.NowLoading(false); });
  services_.data.SetCheckFrame();
  // Iterates over a copy, because Fetch may replace gifts_ while this routine waits for a frame.
  for (const GiftItem& gift : std::vector(gifts_)) {
    if (services_.data.CheckFrame() || services_.data.FrameFull()) co_await NextFrame();
    AddGiftRow(view_.list.content(), services_, gift, [this, gift] { GiftSelect(gift); });
  }
}

void GiftBox::GiftSelect(const GiftItem& gift) {
  if (gift.is_ticket()) {
    view_.root.SetActive(false);
    ticket_.GiftSelectTicket(gift.sqno);
  } else {
    home_.Start(GiftGetLoad(gift));
  }
}

Routine GiftBox::GiftGetLoad(GiftItem gift) {
  const Reply reply = co_await services_.dialogs.Exchange(services_.data.requests.get_gift(gift.sqno));
  if (!IsAccepted(reply)) {
    services_.dialogs.ErrorDialog();
    co_return;
  }
  // Settled before PlayerInfoSet, since the reloaded data may already hold the character and the
  // answer would turn to 0.
  const int newcomer = NewCharacterOf(gift);
  const Action finish = [this, gift, reply, newcomer] {
    home_.hall().GiftCheck(/*set_list=*/true);
    MarkAsNew(gift, reply, newcomer != 0);
    if (newcomer != 0) reveal_.Show(services_.data, newcomer, "編成で選べるようになりました。");
  };
  home_.PlayerInfoSet([this, gift, finish] { services_.dialogs.Tell(kBoxTitle, gift.title + kReceived, finish); });
}

void GiftBox::GiftGetAllDialog() {
  // A box of tickets alone is asked about all the same, and the run then takes nothing and says so.
  if (gifts_.empty()) return;
  services_.dialogs.ShowDialog("一括受け取り",
                               fmt::format("プレゼントを古い順から最大{}個まで一括で受け取ります。\n"
                                           "(セレクトチケットは一括受け取りでは受け取れません。)",
                                           kBulkLimit),
                               "受け取る", "キャンセル", [this](DialogResult result) {
                                 // The run gets its own copy of the box as it stands when the
                                 // player answers, so a later Fetch does not disturb it.
                                 if (result == DialogResult::Yes) home_.Start(GiftGetAll(gifts_));
                               });
}

Routine GiftBox::GiftGetAll(std::vector<GiftItem> gifts) {
  DialogController& dialogs = services_.dialogs;
  // Tickets go before the limit is applied: of 25 presents with 3 tickets, 22 remain, the 20
  // oldest are taken and the 2 newest stay. The list is newest first, hence the reversal below.
  std::erase_if(gifts, [](const GiftItem& gift) { return gift.is_ticket(); });
  dialogs.NowLoading(true);
  ScopeExit hide_overlay([&dialogs] { dialogs.NowLoading(false); });
  std::string gift_all_title;
  bool any_failed = false;
  for (const GiftItem& gift : gifts | std::views::reverse | std::views::take(kBulkLimit)) {
    const std::optional<std::string> lines = co_await GiftGetAllLoad(gift);
    gift_all_title += lines.value_or("");
    any_failed |= !lines;
  }
  hide_overlay.Run();

  // Dialogs share one answer, so a failure is told first and what was received after it.
  const Action refetch = [this] { home_.hall().GiftCheck(/*set_list=*/true); };
  const Action report = [&dialogs, gift_all_title, refetch] {
    dialogs.ShowLongDialog(kBoxTitle, gift_all_title + kReceived, "OK", "", [refetch](DialogResult) { refetch(); });
  };
  // With 3 presents and 1 failure, the error comes first, then the report of the other 2, then the
  // refetch. If no present was taken, the report is skipped.
  const Action report_failure = [&dialogs, then = gift_all_title.empty() ? refetch : report] {
    dialogs.ErrorDialog(then);
  };
  home_.PlayerInfoSet(any_failed ? report_failure : report);
}

Task<std::optional<std::string>> GiftBox::GiftGetAllLoad(GiftItem gift) {
  const Data& data = services_.data;
  // Loading is off here because GiftGetAll holds one overlay over the whole run.
  const Reply reply = co_await services_.dialogs.Exchange(data.requests.get_gift(gift.sqno), /*loading=*/false);
  if (!IsAccepted(reply)) co_return std::nullopt;
  const int newcomer = NewCharacterOf(gift);
  MarkAsNew(gift, reply, newcomer != 0);
  co_return gift.title + "\n" + (newcomer != 0 ? data.chara_name(newcomer) + "\n" : "");
}

int GiftBox::NewCharacterOf(const GiftItem& gift) const {
  if (gift.type != GiftType::Concept) return 0;
  const Data& data = services_.data;
  // An empty or unreadable cell counts as 0, and 0 is then returned whichever way the search below
  // goes.
  const int owner = ParseInt(data.concept_row(static_cast<int>(gift.gift_id)).at(ConceptColumn::Character)).value_or(0);
  return data.FindCharacter(owner) ? 0 : owner;
}

void GiftBox::MarkAsNew(const GiftItem& gift, const Reply& reply, bool with_character) {
  if (gift.type != GiftType::Concept) return;
  Data& data = services_.data;
  data.set_concept_new(Appended(data.get_concept_new(), reply, "concept", "id"));
  if (with_character) data.set_chara_new(Appended(data.get_chara_new(), reply, "character", "characterId"));
}

}  // namespace cd::home
