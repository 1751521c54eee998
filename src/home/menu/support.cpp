/*
 * Takes the player to the support mail or the store review. Contact asks, then starts a routine
 * that builds a mailto address, waits for the mail app and, if told that it did not open, shows
 * the same message in a dialog. The review prompt offers four answers, each of which stores a
 * ReviewAnswer, and AskForReviewIfDue reads that value to decide whether to ask again.
 */
#include "home/menu/support.h"

#include "data/save_keys.h"
#include "platform/url.h"

namespace cd::home {
namespace {

// The numbers are written to the save, so changing them would change the meaning of answers
// already stored.
enum class ReviewAnswer { Later = 1, Settled = 2 };

/// What the game would have the mail app send.
struct SupportMail {
  std::string to;
  std::string subject;
  std::string body;
};

/// How long the mail app may take to say that it has opened, in real seconds; one that is still opening by then is
/// taken to have opened.
constexpr float kMailAppPatience = 10.0f;

SupportMail MakeSupportMail(const Platform& platform) {
  const Device& device = platform.device;
  return {.to = platform.settings.support_mail,
          .subject = "【" + platform.settings.display_name + "】お問い合わせ",
          .body = fmt::format("こちらにお問い合わせ内容をご記入ください。\n\n\n--------------------\n"
                              "以下の内容は削除せずにそのまま送信してください。\n"
                              "[ユーザーID]{}\n[アプリバージョン]{}\n[ご利用機種名]{}\n[OSバージョン]{}",
                              platform.save.Load<std::string>(save_viewer_id).value_or(""), device.AppVersion(),
                              device.Model(), device.OsDescription())};
}

// Subject and body carry line breaks, brackets and Japanese text, so they are percent-encoded to
// keep them from breaking the address.
std::string MailAddress(const SupportMail& mail) {
  return fmt::format("mailto:{}?subject={}&body={}", mail.to, PercentEncode(mail.subject), PercentEncode(mail.body));
}

/// Opens the mail app, and when the machine has none, shows what the player would have sent and where to.
Routine SendSupportMail(Services& services) {
  const SupportMail mail = MakeSupportMail(services.platform);
  const std::shared_future<bool> opened = services.platform.device.OpenAddress(MailAddress(mail)).share();
  const Time& time = services.engine.time();
  const double until = time.real() + kMailAppPatience;
  // A zero timeout polls the future without blocking the frame.
  const auto answered = [&opened] { return opened.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
  co_await Until([&] { return answered() || time.real() >= until; });
  // The order matters: get would block on a future that is not ready.
  if (!answered() || opened.get()) co_return;
  services.dialogs.ShowLongDialog(
      "お問い合わせ",
      fmt::format("メールアプリを開けませんでした。\nお手数ですが、次のあて先に下の内容でメールをお送りください。\n\n"
                  "あて先：{}\n件名：{}\n\n{}",
                  mail.to, mail.subject, mail.body),
      "OK", "", {});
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
  // Settled even if the player then declines Contact's question.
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
    // prompt is local, so the action binds its root node directly and copies answer; it runs long
    // after this function has returned.
    const Action choose = [&services, &root = prompt.root, answer] {
      root.SetActive(false);
      answer(services);
    };
    const ButtonStyle style = row == 0 ? ButtonStyle::Primary : ButtonStyle::Secondary;
    // Rows start at 240, 308, 376 and 444, and the last ends at 500 of the panel's 540.
    AddButton(prompt.panel, {70, 240 + 68 * row++, -70, 56}, text, choose, {.style = style});
  }
  prompt.root.SetActive(true);
}

}  // namespace

void Contact(Services& services) {
  services.dialogs.Ask("お問い合わせ", "メールアプリを開きます。\nよろしいですか？",
                       [&services] { services.dialogs.Start(SendSupportMail(services)); });
}

void AskForReviewIfDue(HomeController& home) {
  Data& data = home.services.data;
  // With nothing saved, Load gives an empty optional, which compares unequal, so the player counts
  // as unsettled.
  const bool settled = data.save().Load<int>(save_review_already) == std::to_underlying(ReviewAnswer::Settled);
  // exchange comes first so that the request is used up even when the answer is settled.
  if (std::exchange(data.review_dialog, false) && !settled) OpenReviewPrompt(home.modal_layer(), home.services);
}

}  // namespace cd::home
