/*
 * Links the account to a Facebook identity or releases it, behind one entry point that chooses by
 * whether save_facebook_id is in the local save. Either way a dialog asks first, and an accepted
 * offer leads to a routine on the controller that awaits the server. The key is written or deleted
 * after the server has agreed, so it decides what the next call offers.
 */
#include "home/menu/account_link.h"

#include "data/replies.h"
#include "data/save_keys.h"

namespace cd::home {
namespace {

constexpr char kTitle[] = "アカウント連携";

Routine FacebookSetYesLoad(HomeController& home, std::string fb_id) {
  Services& services = home.services;
  const Reply reply = co_await services.dialogs.Exchange(services.data.requests.set_facebookid(fb_id));
  if (TryRead(reply,
              [&](const JsonTree& json) { services.data.save().Save(save_facebook_id, json["transferId"].Text()); })) {
    services.dialogs.Tell(kTitle, "Facebookアカウントと連携しました");
  } else if (reply && !IsNotRefused(reply)) {
    // The login is another account's already: asking again would be refused again.
    services.dialogs.Tell(kTitle, "このFacebookアカウントは、\nすでに別のアカウントと\n連携されています。");
  } else {
    // Reached with no reply, or with an unrefused one that TryRead could not use. fb_id is
    // captured by value because the retry runs after this routine has ended.
    services.dialogs.ErrorDialog([&home, fb_id] { home.Start(FacebookSetYesLoad(home, fb_id)); });
  }
}

Routine FacebookReleaseLoad(HomeController& home) {
  Services& services = home.services;
  const Reply reply = co_await services.dialogs.Exchange(services.data.requests.set_facebookid(""));
  if (IsNotRefused(reply)) {
    // Kept until the server agrees, so after a failed release the player is offered the release
    // again.
    services.data.save().Delete(save_facebook_id);
    services.dialogs.Tell(kTitle, "Facebookアカウントとの連携を\n解除しました。");
  } else {
    services.dialogs.ErrorDialog();
  }
}

void Offer(HomeController& home, std::string message, std::string button, Action accept) {
  home.services.dialogs.ShowDialog(kTitle, std::move(message), std::move(button), "キャンセル",
                                   [accept = std::move(accept)](DialogResult result) {
                                     if (result == DialogResult::Yes) accept();
                                   });
}

void FacebookSet(HomeController& home) {
  Offer(
      home, "Facebookアカウント連携を行うと\n機種変更をした際にゲームデータを\n引き継ぐことができます。", "連携する",
      [&home] {
        home.services.facebook.Init([&home](const std::string& fb_id) { home.Start(FacebookSetYesLoad(home, fb_id)); });
      });
}

void FacebookRelease(HomeController& home) {
  Offer(home, "すでにFacebookアカウントは\n連携済みです。\n連携を解除しますか？", "解除する",
        [&home] { home.Start(FacebookReleaseLoad(home)); });
}

}  // namespace

void FacebookAuthentication(HomeController& home) {
  home.services.data.save().Exists(save_facebook_id) ? FacebookRelease(home) : FacebookSet(home);
}

}  // namespace cd::home
