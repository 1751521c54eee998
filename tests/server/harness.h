// Talking to a server over HTTP as the game does, and a server to talk to.
#pragma once

#include <atomic>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/server.h"
#include "tests/support/temp_folder.h"

namespace cd::test {

struct HttpReply {
  /// 0 when no reply came.
  int status = 0;
  std::string body;
};

/// A device secret as the game draws one.
inline const std::string kDeviceSecret = "0123456789abcdef0123456789abcdef";
/// Another device's for each number.
std::string NumberedSecret(int number);

HttpReply HttpGet(int port, const std::string& path);
/// `user_agent` as the game sends it, "ConceptDungeon/1.0.0"; none when it is empty. So is the device secret.
HttpReply HttpPost(int port, const std::string& form, const std::string& user_agent = "",
                   const std::string& device_secret = "");

/// One player's side of the exchange.
struct Caller {
  int port = 0;
  int viewer_id = 0;
  std::string device_secret = kDeviceSecret;
  /// Where its requests come from: any address from 127.0.0.1 to 127.255.255.254 reaches the server.
  std::string address = "127.0.0.1";

  /// `fields` is form text, such as "id=1&soul=20".
  HttpReply Send(const std::string& uri, const std::string& fields = "") const;
  /// With the key under which the game sends a request that pays or spends.
  HttpReply SendWithKey(const std::string& key, const std::string& uri, const std::string& fields = "") const;
  /// Fails the test unless the status is 200.
  nlohmann::json Ask(const std::string& uri, const std::string& fields = "") const;
  /// A number of "get_user".
  std::int64_t Balance(const std::string& key) const { return Ask("get_user").at(key); }
};

/// A server with a clock that the test sets, and a new player on it.
class ServerTest : public testing::Test {
 protected:
  ServerTest();

  server::ServerOptions Options();
  /// Time passes for the rules and for the budgets.
  void Wait(std::chrono::seconds time) {
    now_ = now_.load() + time;
    steady_now_ = steady_now_.load() + time;
  }
  void Grant(const std::function<void(server::Player&)>& change) { server_.store().Update(player_.viewer_id, change); }
  /// The first concept of that rarity that brings no character.
  int ConceptOfRarity(int rarity) const;
  /// Every quest's id, for an account that may start any of them.
  std::set<int> AllQuests() const;

  TempFolder folder_;
  std::atomic<server::Time> now_;
  std::atomic<std::chrono::steady_clock::time_point> steady_now_;
  server::Server server_;
  Caller player_;
};

}  // namespace cd::test
