/*
 * Answers requests for bundles from the program's own folder, over a loopback server, and keeps a
 * list of the names asked for. Tests choose per name how an answer is spoiled. Requests arrive on
 * the server's threads while the test changes the settings, so one mutex guards the answers, the
 * aliases and the list.
 */
#include "tests/support/content_host.h"

#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "tests/support/loopback_server.h"

namespace cd::test {
namespace {

// The size is read before the bytes move into the provider, which is called after this function
// has returned and so must own them. Ten bytes take about a second.
void Trickle(std::string bytes, httplib::Response& response) {
  const std::size_t size = bytes.size();
  response.set_content_provider(size, "application/octet-stream",
                                [bytes = std::move(bytes)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                  return sink.write(&bytes[offset], 1);
                                });
}

}  // namespace

ContentHost::ContentHost() {
  server_ = std::make_unique<LoopbackServer>([this](httplib::Server& server) {
    server.Get("/Android/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex_);
      // The reference into the list stays valid because the lock is held until the handler
      // returns.
      const std::string& name = requests_.emplace_back(request.matches[1]);
      // A name that was never set gets the first value of the enumeration, Sound.
      const Answer answer = answers_[name];
      response.status = answer == Answer::NotFound ? 404 : 200;
      if (answer == Answer::Trickled) return Trickle(Content(name), response);
      response.set_content(answer == Answer::Garbage ? "<html>" : Content(name), "application/octet-stream");
    });
  });
}

// Defined here, where the server's type is complete; the header only declares it.
ContentHost::~ContentHost() = default;

std::string ContentHost::root() const { return server_->url() + "/"; }

void ContentHost::Set(const std::string& name, Answer answer) {
  const std::scoped_lock lock(mutex_);
  answers_[name] = answer;
}

void ContentHost::Alias(const std::string& name, const std::string& original) {
  const std::scoped_lock lock(mutex_);
  aliases_[name] = original;
}

std::vector<std::string> ContentHost::TakeRequests() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(requests_, {});
}

// Expects the mutex to be held by the caller and must not lock it again. A file that cannot be
// read gives empty content, but for the manifest that makes the parsing throw.
std::string ContentHost::Content(const std::string& name) const {
  const std::string& file = aliases_.contains(name) ? aliases_.at(name) : name;
  std::string bytes = ReadFile(ProgramFolder() / "host/Android" / file).value_or("");
  if (name != kManifest) return bytes;
  nlohmann::json manifest = nlohmann::json::parse(bytes);
  // An alias repeats the manifest entry of its original, so both names describe the same bytes.
  for (const auto& [alias, original] : aliases_) manifest["bundles"][alias] = manifest["bundles"][original];
  return manifest.dump();
}

}  // namespace cd::test
