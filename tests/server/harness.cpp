#include "tests/server/harness.h"

#include <fmt/format.h>
#include <httplib.h>

#include "rules/headers.h"
#include "server/service.h"

namespace cd::test {
namespace {

HttpReply ReplyOf(const httplib::Result& result) {
  return result ? HttpReply{result->status, result->body} : HttpReply{};
}

server::Time LocalNoon() {
  std::tm noon{.tm_hour = 12, .tm_mday = 15, .tm_mon = 0, .tm_year = 2026 - 1900, .tm_isdst = -1};
  return server::Time(std::chrono::seconds(std::mktime(&noon)));
}

}  // namespace

HttpReply HttpGet(int port, const std::string& path) { return ReplyOf(httplib::Client("127.0.0.1", port).Get(path)); }

HttpReply HttpPost(int port, const std::string& form, const std::string& user_agent, const std::string& device_secret) {
  httplib::Client client("127.0.0.1", port);
  client.set_tcp_nodelay(true);
  httplib::Headers headers;
  if (!user_agent.empty()) headers.emplace("User-Agent", user_agent);
  if (!device_secret.empty()) headers.emplace("Authorization", "Bearer " + device_secret);
  return ReplyOf(client.Post("/", headers, form, "application/x-www-form-urlencoded"));
}

std::string NumberedSecret(int number) { return fmt::format("{:032x}", number); }

HttpReply Caller::Send(const std::string& uri, const std::string& fields) const { return SendWithKey("", uri, fields); }

HttpReply Caller::SendWithKey(const std::string& key, const std::string& uri, const std::string& fields) const {
  httplib::Client client("127.0.0.1", port);
  client.set_tcp_nodelay(true);
  client.set_interface(address);
  httplib::Headers headers;
  if (!key.empty()) headers.emplace(rules::kRequestKeyHeader, key);
  if (!device_secret.empty()) headers.emplace("Authorization", "Bearer " + device_secret);
  return ReplyOf(client.Post("/", headers, fmt::format("uri={}&viewerId={}&{}", uri, viewer_id, fields),
                             "application/x-www-form-urlencoded"));
}

nlohmann::json Caller::Ask(const std::string& uri, const std::string& fields) const {
  const HttpReply reply = Send(uri, fields);
  EXPECT_EQ(reply.status, 200) << uri << " " << fields << ": " << reply.body;
  return nlohmann::json::parse(reply.body);
}

ServerTest::ServerTest()
    : now_(LocalNoon()), server_(Options()), player_{server_.port(), server_.RegisterPlayer(kDeviceSecret)} {}

server::ServerOptions ServerTest::Options() {
  return {.data_dir = folder_.path(),
          .host_dir = folder_.path() / "host",
          .clock = [this] { return now_.load(); },
          .steady_clock = [this] { return steady_now_.load(); },
          .seed = 7};
}

int ServerTest::ConceptOfRarity(int rarity) const {
  return std::ranges::find_if(server_.catalog().concepts,
                              [&](const auto& entry) { return entry.rarity == rarity && entry.character == 0; })
      ->id;
}

std::set<int> ServerTest::AllQuests() const {
  std::set<int> ids;
  for (const content::Quest& quest : server_.catalog().quests) ids.insert(quest.id);
  return ids;
}

}  // namespace cd::test
