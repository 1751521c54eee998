// The glue around the social login, which links an account and takes it over on another device.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/node.h"

namespace cd {

class DialogController;
class SocialLogin;

struct LoginResult {
  std::string error;
  bool cancelled = false;
  /// A JSON object whose "user_id" is a text.
  std::string raw_result;
};

/// The user's id; none when the login failed, was cancelled or cannot be read.
std::optional<std::string> ReadLoginUser(const std::optional<LoginResult>& result);

class FacebookComponent : public Component {
 public:
  /// Whether a login that comes to nothing is reported in a dialog.
  enum class OnCancel { Explain, StaySilent };
  using UserCallback = std::function<void(const std::string& user_id)>;

  FacebookComponent(SocialLogin& login, DialogController& dialogs) : login_(login), dialogs_(dialogs) {}

  /// Logs in and hands the user's id to `on_user`, unless the scene has changed meanwhile.
  void Init(UserCallback on_user, OnCancel on_cancel = OnCancel::Explain);

 private:
  void HandleResult(const std::optional<LoginResult>& result);

  SocialLogin& login_;
  DialogController& dialogs_;
  Handle<Node> asking_scene_;
  UserCallback on_user_;
  OnCancel on_cancel_ = OnCancel::Explain;
};

}  // namespace cd
