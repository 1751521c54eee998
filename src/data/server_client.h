// Exchanges with the game server: the gate, the request runner and the player-data loaders. The dialog service
// derives from it. A screen awaits them from a routine of its own, which may be stopped at any time:
//
//   const Reply reply = co_await dialogs.Exchange(data.requests.extend_storage());
//   if (!TryRead(reply, [&](const JsonTree& json) { data.extension = json["extension"].Int(); })) ShowError();
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/data.h"
#include "data/json_tree.h"
#include "data/request_keys.h"
#include "engine/core/component.h"

namespace cd {

/// The outcome of one of the gate's checks. `Failed` is for want of a readable answer.
enum class CheckResult { Passed, Refused, Failed };

class ServerClient : public Component {
 public:
  using ReplyCallback = std::function<void(const Reply&, RequestStatus)>;

  ServerClient(Data& data, Platform& platform);

  /// Passes the gate, waits for its turn, sends, and calls back once, while `Data::connecting` is still set.
  /// `loading` shows the overlay throughout. It never retries, but a request that pays or spends goes with a key
  /// that it keeps until an answer comes, so that the screen's retry is never paid twice.
  Routine WWWConnect(HttpRequest www, ReplyCallback callback, bool loading);
  /// `WWWConnect`, giving the reply when it has ended.
  Task<Reply> Exchange(HttpRequest www, bool loading = true);

  /// Refreshes the account, the cards, the characters and the cleared quests, as far as it gets.
  Task<RequestStatus> PlayerInfoLoad();
  Task<RequestStatus> PartyLoad();

  /// Sends at once, with no gate, turn or overlay. Gives the body; none on an error, a time-out or when offline.
  Task<std::optional<std::string>> SendDirect(HttpRequest www);
  /// The gate's two checks, without its dialogs.
  Task<CheckResult> CheckMaintenance();
  Task<CheckResult> CheckVersion();

  /// Stops every routine of this service and clears `Data::connecting`.
  void StopLoad();

  virtual void NowLoading(bool on) = 0;

  /// Whether the last exchange to end was answered by a failure of the server itself, rather than lost on the way.
  bool server_failed() const { return server_failed_; }

  bool check_through = false;  ///< The next gate clears it and lets its request through unchecked.
  bool app_finish = false;     ///< A refusal is on screen, which no error dialog may cover. The title clears it.
  /// The server no longer takes this device's secret for its account: the account was taken over onto another
  /// device, or the secret is not the one that it holds. No request for the account goes out any more; the title
  /// sets the save aside and clears it.
  bool account_lost = false;

 protected:
  /// Opens a dialog whose one button, "OK", leads to the title scene.
  virtual void ShowRefusal(const std::string& title, const std::string& message) = 0;
  /// Whether the account is lost and the player not told yet. Marks the refusal as on screen, so that no error
  /// dialog covers `TellAccountLost`, which must follow.
  bool AccountLostUntold();
  void TellAccountLost();

  /// A request that asked for the overlay is under way.
  bool overlay_held() const { return overlay_holds_ > 0; }

 private:
  using ApplyReply = void (*)(Data&, const JsonTree&);

  Routine AppCheck(std::function<void(bool passed)> callback);
  Task<bool> PassGate();
  Task<RequestStatus> Load(HttpRequest www, ApplyReply apply);

  /// Sends `www` under its key, if it pays, and notes a payment that may have been made unseen.
  Task<Reply> SendOnce(HttpRequest www);
  /// Whether `www` would go out with a device secret that the save holds in memory alone: a kill would then lose the
  /// secret that the server goes by.
  bool SecretUnstored(const HttpRequest& www) const;

  Data& data_;
  Platform& platform_;
  RequestKeys keys_;
  int overlay_holds_ = 0;
  bool server_failed_ = false;
};

}  // namespace cd
