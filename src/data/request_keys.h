// The keys that make a request which pays or spends safe to send again. The server answers a key that it has seen
// with the reply that it gave then, and pays nothing twice; so a request keeps its key until an answer arrives, and
// trying it again, from the error dialog or from the same button, finishes what was paid for.
#pragma once

#include <optional>
#include <string>

#include "platform/http.h"

namespace cd {

class RequestKeys {
 public:
  /// Gives a request that pays or spends its key: that of the last such request if this is the same one and that
  /// had no answer, else a new one. Other requests are left as they are.
  void Attach(HttpRequest& request);
  /// The request has ended. Gives whether it paid or spent and had no answer: then the player's holdings as the
  /// game shows them may no longer be the server's.
  bool Settle(const HttpRequest& request, bool answered);

 private:
  struct Unanswered {
    Form form;
    std::string key;
  };

  std::optional<Unanswered> unanswered_;
};

}  // namespace cd
