/*
 * Shows a confirm panel and answers the waiting callback with a LoginResult, whichever button is
 * pressed.
 */
#include "shell/login/social_login.h"

#include <nlohmann/json.hpp>

#include "ui/theme.h"

namespace cd {

void SocialLogin::OnCreated() {
  const Modal modal = AddModal(AddCanvas(node(), "Login", theme::kDialogDepth), "SocialLogin", {468, 400}, "ログイン");
  AddIcon(modal.panel, {198, 88, 72, 72}, Icon::Account);
  AddLabel(modal.panel, {26, 168, -26, 126},
           "このパソコンのユーザーとして\nログインします。\n（公開プロフィールのIDだけを使います）");
  AddButton(modal.panel, {32, 314, 192, 56}, "キャンセル", [this] { Finish(false); },
            {.style = ButtonStyle::Secondary, .sound = UiSound::Cancel});
  AddButton(modal.panel, {244, 314, 192, 56}, "続ける", [this] { Finish(true); });
  panel_ = modal.root;
}

void SocialLogin::LogIn(Callback on_result) {
  on_result_ = std::move(on_result);
  panel_->SetActive(true);
}

void SocialLogin::Finish(bool confirmed) {
  panel_->SetActive(false);
  const nlohmann::json profile = {{"user_id", device_.SocialUserId()}};
  // With `replace`, bytes that are not valid UTF-8 become U+FFFD, where the default handler would
  // throw.
  const std::string raw = profile.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The member is emptied before the call, so the callback may itself call `LogIn` without its new
  // callback being wiped afterwards.
  std::exchange(on_result_, nullptr)({.cancelled = !confirmed, .raw_result = confirmed ? raw : ""});
}

}  // namespace cd
