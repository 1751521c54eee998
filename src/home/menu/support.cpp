#include "home/menu/support.h"

#include "data/save_keys.h"
#include "platform/url.h"

namespace cd::home {
namespace {

enum class ReviewAnswer { Later = 1, Settled = 2 };

std::string SupportMailAddress(const Platform& platform) {
  const Device& device = platform.device;
  const std::string subject = "【" + platform.settings.display_name + "】お問い合わせ";
  const std::string body = fmt::format(
      "こちらにお問い合わせ内容をご記入ください。\n\n\n--------------------\n"
      "以下の内容は削除せずにそのまま送信してください。\n"
      "[ユーザーID]{}\n[アプリバージョン]{}\n[ご利用機種名]{}\n[OSバージョン]{}",
      platform.save.Load<std::string>(save_viewer_id).value_or(""), device.AppVersion(), device.Model(),
      device.OsDescription());
  return fmt::format("mailto:{}?subject={}&body={}", platform.settings.support_mail, PercentEncode(subject),
                     PercentEncode(body));
}

void Remember(Services& services, ReviewAnswer answer) {
  services.data.save().Save(save_review_already, std::to_underlying(answer));
}

void GoReview(Services& services) {
  Remember(services, ReviewAnswer::Settled);
  services.platform.device.OpenAddress(services.data.requests.StoreUrl());
}

void AfterReview(Services& services) { Remember(services, ReviewAnswer::Later); }

void NoReview(Services& services) { Remember(services, ReviewAnswer::Settled); }

void ContactReview(Services& services) {
  Remember(services, ReviewAnswer::Settled);
  Contact(services);
}

constexpr std::pair<const char*, void (*)(Services&)> kAnswers[] = {
    {"レビューする", GoReview}, {"あとで", AfterReview}, {"意見を送る", ContactReview}, {"レビューしない", NoReview}};

void OpenReviewPrompt(Node& parent, Services& services) {
  const Modal prompt = AddModal(parent, "Review", {460, 540}, "レビューのお願い");
  for (int star = 0; star < 5; ++star)
    AddPicture(prompt.panel, {100 + 52 * star, 84, 52, 52}, services.assets.Ui("star"));
  AddLabel(prompt.panel, {28, 142, -28, 84}, "お楽しみいただけていますか？\nよろしければ感想をお聞かせください。");

  for (int row = 0; const auto& [text, answer] : kAnswers) {
    const Action choose = [&services, &root = prompt.root, answer] {
      root.SetActive(false);
      answer(services);
    };
    const ButtonStyle style = row == 0 ? ButtonStyle::Primary : ButtonStyle::Secondary;
    AddButton(prompt.panel, {70, 240 + 68 * row++, -70, 56}, text, choose, {.style = style});
  }
  prompt.root.SetActive(true);
}

}  // namespace

void Contact(Services& services) {
  services.dialogs.Ask("お問い合わせ", "メールアプリを開きます。\nよろしいですか？",
                       [&platform = services.platform] { platform.device.OpenAddress(SupportMailAddress(platform)); });
}

void AskForReviewIfDue(HomeController& home) {
  Data& data = home.services.data;
  const bool settled = data.save().Load<int>(save_review_already) == std::to_underlying(ReviewAnswer::Settled);
  if (std::exchange(data.review_dialog, false) && !settled) OpenReviewPrompt(home.modal_layer(), home.services);
}

}  // namespace cd::home
