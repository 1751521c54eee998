/*
 * Lays out the present box and the ticket screen and hands back references to the parts that
 * change later. The builders make each screen once for its owner, while AddGiftRow and
 * AddTicketCard fill the lists afterwards. Both screens are panels of the Home tab that start
 * hidden, so their owners show them and a tab switch hides them. Taps leave through the Action
 * callbacks, apart from the closing of the box and of the concept modal, which is settled here.
 */
#include "home/gifts/gift_view.h"

namespace cd::home {
namespace {

using namespace theme;

// Not a first panel, so a return to the Home tab does not reopen it. It brings its own backdrop
// because the controller's wallpaper is off on that tab.
Node& AddOverHall(HomeController& home, std::string name) {
  Node& root = home.AddTabPanel(HomeTab::Home, std::move(name));
  AddBackdrop(root, "Backdrop", home.services.assets.Ui("bg_menu"));
  return root;
}

void AddGiftIcon(Node& frame, Services& services, const GiftItem& gift) {
  AssetManager& assets = services.assets;
  // Used by the concept and character cases alone, and ReadGift has already turned ids outside
  // their tables into None. For gems and souls the value is an amount.
  const int id = static_cast<int>(gift.gift_id);
  const auto tilt = [](Image& icon, float scale) {
    icon.node().SetLocalEuler({0, 0, 20});
    icon.node().SetLocalScale(scale);
  };
  switch (gift.type) {
    case GiftType::Concept: {
      const ConceptCard card = AddConceptCard(frame, {17, 8, 50, 70}, assets);
      card.Show(assets, id, BaseUses(services.data, id));
      card.uses.widget().Place({24, 46, 28, 26});
      return tilt(card.art, 1.1f);
    }
    case GiftType::Character:
      AddPicture(frame, {}, assets.GetSpriteFromBundle("charaicon", services.data.chara_code(id)));
      return;
    case GiftType::FreeGem: return tilt(AddPicture(frame, {}, assets.Ui("gem")), 0.8f);
    case GiftType::ChargeGem:
      tilt(AddPicture(frame, {}, assets.Ui("gem")), 0.8f);
      // Both rows read "スカルジェム" under the same gem; this tells the paid ones, which alone buy a limited draw.
      AddBadge(frame, {8, 58, 68, 24}, "有償", kRed);
      return;
    case GiftType::Soul:
    case GiftType::GoldSoul:
    case GiftType::BlackSoul: return tilt(AddPicture(frame, {}, assets.Ui("soul")), 0.8f);
    case GiftType::Item: return tilt(AddPicture(frame, {}, assets.Ui("ticket")), 0.8f);
    case GiftType::None: return;
  }
}

}  // namespace

GiftBoxView BuildGiftBoxView(HomeController& home, Action take_all) {
  Node& root = AddOverHall(home, "GiftBox");
  // The captured root refers to the node itself, so the callback stays valid after this function
  // returns.
  AddTitleBar(root, "プレゼントボックス", [&root] { root.SetActive(false); });
  Node& empty_note = AddGroup(root, "Empty", {0, 250, 0, 200});
  AddPicture(empty_note, {0, 0, 0, 128}, home.services.assets.Ui("chest_open"));
  AddLabel(empty_note, {0, 140, 0, 40}, "届いているプレゼントはありません。", {.color = kMutedText, .outlined = true});
  return {root, AddScrollList(root, {16, 68, -16, -88}), empty_note,
          AddButton(root, {130, 696, 280, 58}, "一括受け取り", std::move(take_all), {.icon = Icon::Gift})};
}

void AddGiftRow(Node& list, Services& services, const GiftItem& gift, Action select) {
  Button& row = AddRow(list, 104, std::move(select), UiSound::Select);
  AddGiftIcon(AddPanel(row, {10, 10, 84, 84}, PanelStyle::Inset), services, gift);
  AddLabel(row, {110, 12, -90, 36}, gift.title, {.size = 22, .font = Font::Bold, .align = Align::Left});
  AddLabel(row, {110, 48, -90, 46}, gift.explain, {.size = 17, .align = Align::Left, .color = kMutedText});
  // The wording must agree with GiftSelect, where a ticket opens a choice and other presents are
  // taken at once.
  AddBadge(row, {420, 35, 68, 34}, gift.is_ticket() ? "選ぶ" : "受取", gift.is_ticket() ? kViolet : kAmber);
}

// The parameter choices sets nothing but the number of page dots; the carousel stays empty until
// AddTicketCard adds the cards.
TicketView BuildTicketView(HomeController& home, int choices, const TicketActions& actions) {
  Node& root = AddOverHall(home, "SelectTicket");
  AddTitleBar(root, "セレクトチケット", actions.back);
  AddGlow(root, {40, 70, 460, 460}, kViolet);
  SelectScrollList& carousel = AddCarousel(root, {0, 76, 0, 440});

  // One group for the text and the buttons, so that SelectTicket can hide them together while the
  // carousel and the dots stay.
  Node& controls = AddGroup(root, "Controls", {0, 556, 0, 0});
  Text& resident = AddLabel(controls, {16, 0, -16, 40}, {}, {.size = 22, .font = Font::Bold, .outlined = true});
  AddButton(controls, {50, 52, 212, 56}, "概念詳細", actions.concept_detail,
            {.style = ButtonStyle::Secondary, .icon = Icon::Cards});
  AddButton(controls, {278, 52, 212, 56}, "キャラ詳細", actions.character_detail,
            {.style = ButtonStyle::Secondary, .icon = Icon::Account});
  AddButton(controls, {130, 128, 280, 62}, "これに決める", actions.confirm, {.icon = Icon::Ticket});

  const Modal detail = AddModal(home.modal_layer(), "TicketConcept", {480, 730}, "概念詳細");
  // Binds the modal's node, because detail is a local that ends with this function.
  AddButton(detail.panel, {140, 648, 200, 56}, "OK", [&modal = detail.root] { modal.SetActive(false); });
  return {
      .root = root,
      .carousel = carousel,
      .dots = AddPageDots(root, 526, choices),
      .controls = controls,
      .resident = resident,
      .concept_detail = detail,
      .card = AddConceptCard(detail.panel, {90, 84, 300, 420}, home.services.assets),
      .effect = AddLabel(AddPanel(detail.panel, {26, 518, -26, 114}, PanelStyle::Inset), {18, 6, -18, -6}, {},
                         {.size = 19, .align = Align::Left}),
      .character = AddCharacterReveal(home.modal_layer(), home.services, "キャラクター詳細"),
  };
}

void AddTicketCard(SelectScrollList& carousel, Services& services, int concept_id) {
  // The card is centred in its cell: 40 + 300 + 40 = 380.
  AddConceptCard(carousel.AddCell(kTicketCellWidth), {40, 10, 300, 420}, services.assets)
      .Show(services.assets, concept_id, BaseUses(services.data, concept_id));
}

}  // namespace cd::home
