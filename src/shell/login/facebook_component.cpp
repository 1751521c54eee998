/*
 * Starts a login and turns its JSON answer into a user id for the caller's callback, or into a
 * notice when there is none.
 */
#include "shell/login/facebook_component.h"

#include "shell/dialog/dialog_controller.h"
#include "shell/login/social_login.h"

namespace cd {

std::optional<std::string> ReadLoginUser(const std::optional<LoginResult>& result) {
  if (!result || !result->error.empty() || result->cancelled) return std::nullopt;
  std::string user_id;
  const bool read =
      TryRead(JsonTree::Parse(result->raw_result), [&](const JsonTree& json) { user_id = json["user_id"].Text(); });
  // An empty id counts as none, like an answer that cannot be read.
  return read && !user_id.empty() ? std::optional(user_id) : std::nullopt;
}

void FacebookComponent::Init(UserCallback on_user, OnCancel on_cancel) {
  asking_scene_ = engine().scene();
  on_user_ = std::move(on_user);
  on_cancel_ = on_cancel;
  login_.LogIn([this](const LoginResult& result) { HandleResult(result); });
}

void FacebookComponent::HandleResult(const std::optional<LoginResult>& result) {
  // The handle is empty once the asking scene has gone; a late answer then neither calls
  // `on_user_` nor opens a dialog.
  if (!asking_scene_) return;
  if (const std::optional<std::string> user_id = ReadLoginUser(result)) {
    on_user_(*user_id);
  } else if (on_cancel_ == OnCancel::Explain) {
    dialogs_.Tell("アカウント連携", "Facebook連携が\nキャンセルされました。");
  }
}

}  // namespace cd
