// Stands in for the social network's login: it asks to confirm or cancel, and answers with the person's user id.
#pragma once

#include <functional>

#include "platform/device.h"
#include "shell/login/facebook_component.h"

namespace cd {

class SocialLogin : public Component {
 public:
  using Callback = std::function<void(const LoginResult&)>;

  explicit SocialLogin(const Device& device) : device_(device) {}
  void OnCreated() override;

  void LogIn(Callback on_result);

 private:
  void Finish(bool confirmed);

  const Device& device_;
  Handle<Node> panel_;
  Callback on_result_;
};

}  // namespace cd
