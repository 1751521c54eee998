/*
 * Builds the framed box for spoken text, with its speaker plate and next mark hidden at first.
 */
#include "shell/message/message_view.h"

#include "ui/motion.h"

namespace cd {

void MessageBox::SetSpeaker(std::string name) const {
  speaker.node().SetActive(!name.empty());
  speaker.SetText(std::move(name));
}

MessageBox AddMessageBox(Parent parent, Area area, float indent) {
  Node& panel = AddPanel(parent, area, PanelStyle::Framed, "MessageBox");
  WidgetOf(panel).blocks = false;
  Text& label = AddLabel(panel, {26 + indent, 30, -22, -26}, {}, {.size = 21, .align = Align::TopLeft});
  Text& speaker = AddBadge(panel, {24 + indent, -20, 170, 38}, {}, theme::kViolet);
  speaker.format.size = theme::kBody;
  speaker.node().SetActive(false);
  const Vec2 size = WidgetOf(panel).size();
  // Worked out once from the size at building, so a later resize does not move the mark. At a
  // height of 190 it stands at 140 and ends 10 above the bottom.
  Node& next_mark = AddIcon(panel, {size.x - 66, size.y - 50, 40, 40}, Icon::Down).node();
  next_mark.Add<Bob>(Vec2(0, -5), 0.8f);
  next_mark.SetActive(false);
  return {panel, label, speaker, next_mark};
}

}  // namespace cd
