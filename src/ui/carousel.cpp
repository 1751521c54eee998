/*
 * Lays cells in an endless row that comes to rest with one of them in the middle. Cells are added
 * first, then `ReadyContent` counts them and turns scrolling on. Drags and arrows move the
 * content, `Update` carries far cells round to the other side, and `SnapTo` draws the row to a
 * place. Places keep counting past either end, while `pos_num` folds them into a cell's index.
 */
#include "ui/carousel.h"

namespace cd {
namespace {

constexpr float kSnapSpeed = 50;
constexpr float kSnapSeconds = 0.5f;
/// A cell is at its smallest from about one cell's width away from the middle.
constexpr float kShrinkDistance = 400;
constexpr float kSmallestScale = 0.9f;

// Skips children already marked for removal, so that a list refilled before they are gone does not
// count them as cells.
std::vector<Handle<Node>> LivingChildren(const Node& parent) {
  std::vector<Handle<Node>> living;
  for (Node& child : parent.children()) {
    if (!child.doomed()) living.emplace_back(child);
  }
  return living;
}

}  // namespace

// Shrinks evenly with the distance from x = 0: at 200 the scale is 0.95, from 400 on it stays 0.9.
void ScrollSize::LateUpdate() {
  node().SetLocalScale(Lerp(1.0f, kSmallestScale, std::min(std::abs(node().position().x) / kShrinkDistance, 1.0f)));
}

// In a list 540 wide, cells of 400 start at 70, 470 and so on, which centers the first.
// `ReadyContent` needs the same width, since it becomes the step between places.
Node& SelectScrollList::AddCell(float width) {
  const float left = (widget().size().x - width) / 2 + width * static_cast<float>(LivingChildren(content()).size());
  return AddGroup(content(), "Cell", {left, 0, width, 0}).Add<ScrollSize>().node();
}

void SelectScrollList::ReadyContent(float width, Action call_scroll_start, CellCallback call_scroll_end,
                                    CellCallback call_scroll_while) {
  rect_size_ = width;
  call_scroll_start_ = std::move(call_scroll_start);
  call_scroll_end_ = std::move(call_scroll_end);
  call_scroll_while_ = std::move(call_scroll_while);
  contents_ = LivingChildren(content());
  onoff_ = !contents_.empty();
  left_cell_ = pos_num();
  ShowArrows();
}

void SelectScrollList::OffScroll() {
  onoff_ = false;
  SetAnchoredPosition(0);
  ShowArrows();
}

void SelectScrollList::SetArrows(Node& previous, Node& next) {
  arrows_ = {previous, next};
  ShowArrows();
}

// Jumps without sound or callbacks. The running snap must end first, or it would go on writing its
// own position.
void SelectScrollList::SetAnchoredPosition(int cell) {
  snap_.Kill();
  velocity = 0;
  SetNum(-rect_size_ * static_cast<float>(cell));
  left_cell_ = pos_num();
}

void SelectScrollList::Turn(int cells) {
  // Taps during a snap are dropped rather than added up.
  if (!onoff_ || snap_.running()) return;
  left_cell_ = pos_num();
  if (call_scroll_start_) call_scroll_start_();
  SnapTo(Place() + cells);
}

int SelectScrollList::pos_num() const {
  const auto count = static_cast<int>(contents_.size());
  // The remainder of a negative place is negative, hence the added count: with 5 cells, place -1
  // gives 4.
  return count == 0 ? 0 : (Place() % count + count) % count;
}

void SelectScrollList::Update() {
  if (!onoff_) return;
  Wrap();
  // `endscrolling_` stays set after a snap until the next drag, so a resting list does not snap
  // again in every frame.
  if (!scrolling_ && !endscrolling_ && std::abs(velocity) < kSnapSpeed) {
    SnapTo(Place());
  } else if (call_scroll_while_) {
    call_scroll_while_(pos_num());
  }
}

void SelectScrollList::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  // During a snap `left_cell_` already names the cell it is heading for.
  if (!snap_.running()) left_cell_ = pos_num();
  snap_.Kill();
  scrolling_ = true;
  endscrolling_ = false;
  if (onoff_ && call_scroll_start_) call_scroll_start_();
}

void SelectScrollList::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  scrolling_ = false;
}

void SelectScrollList::SetNum(float x) const {
  content_widget().SetAnchoredPosition({x, content_widget().anchored_position().y});
}

int SelectScrollList::Place() const {
  // An exact half goes towards 0.
  const float cells = -Num() / rect_size_;
  // Rounds to the nearest place: 1.6 gives 2, while 1.5 gives 1 and -1.5 gives -1.
  return static_cast<int>(std::copysign(std::ceil(std::abs(cells) - 0.5f), cells));
}

// Needs at least one cell for the remainder; both callers check `onoff_` first. The end callback
// runs as the snap begins, and the tween aims at the unfolded place, so going from the last of 5
// cells to the first moves on from 4 to 5 instead of back through the row.
void SelectScrollList::SnapTo(int place) {
  const auto count = static_cast<int>(contents_.size());
  velocity = 0;
  endscrolling_ = true;
  const int cell = (place % count + count) % count;
  if (cell != std::exchange(left_cell_, cell)) engine().Get<UiSounds>().Play(page_sound);
  if (call_scroll_end_) call_scroll_end_(cell);
  snap_ =
      TweenFloat(*this, Num(), -rect_size_ * static_cast<float>(place), kSnapSeconds, [this](float x) { SetNum(x); });
}

void SelectScrollList::ShowArrows() const {
  for (const Handle<Node>& arrow : arrows_) {
    if (arrow) arrow->SetActive(onoff_);
  }
}

// With 5 cells the limit is 3.5 widths: a cell 3.6 to the right moves by 5 and stands 1.4 to the
// left.
void SelectScrollList::Wrap() const {
  const auto count = static_cast<float>(contents_.size());
  // Less than half the loop would send one or two cells to and fro in every frame.
  const float limit = rect_size_ * std::max(count - 1.5f, count / 2);
  for (const Handle<Node>& cell : contents_) {
    if (!cell) continue;
    const float from_middle = cell->local_position().x - widget().size().x / 2 + Num();
    if (std::abs(from_middle) <= limit) continue;
    cell->SetLocalPosition(cell->local_position() - Vec3(std::copysign(rect_size_ * count, from_middle), 0, 0));
  }
}

SelectScrollList& AddCarousel(Parent parent, Area area) {
  Node& frame = AddGroup(parent, "Carousel", area);
  auto& list = AddGroup(frame, "Cells").Add<SelectScrollList>();
  const Vec2 size = WidgetOf(frame).size();
  const auto add_arrow = [&](float x, Icon icon, const char* name, int cells) -> Node& {
    // The button itself is silent, since `SnapTo` plays the page sound when the cell changes.
    return AddIconButton(
               frame, {x, size.y / 2 - 24, 48, 48}, icon, name, [&list, cells] { list.Turn(cells); },
               ButtonStyle::Quiet, UiSound::None)
        .node();
  };
  list.page_sound = UiSound::Page;
  list.SetArrows(add_arrow(6, Icon::Back, "Previous", -1), add_arrow(size.x - 54, Icon::Forward, "Next", 1));
  return list;
}

}  // namespace cd
