// Lets a few bundle downloads go over the network at once; the others wait their turn in the order in which they
// asked. A long list of cards asks for a picture for each of them in one frame.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>

namespace cd {

class DownloadQueue {
 public:
  static constexpr int kMostAtOnce = 6;

  /// A place in the line from its making, and one of the few that may run once `Ready` has said so, until it is
  /// destroyed. It keeps the line alive, since a routine's locals may outlive the routine's host.
  class Turn {
   public:
    explicit Turn(std::shared_ptr<DownloadQueue> queue) : queue_(std::move(queue)), ticket_(queue_->next_ticket_++) {
      queue_->waiting_.push_back(ticket_);
    }
    ~Turn() {
      if (running_) {
        --queue_->running_;
      } else {
        std::erase(queue_->waiting_, ticket_);
      }
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    /// Whether this download may go now.
    bool Ready() {
      if (!running_ && queue_->running_ < kMostAtOnce && queue_->waiting_.front() == ticket_) {
        queue_->waiting_.pop_front();
        ++queue_->running_;
        running_ = true;
      }
      return running_;
    }

   private:
    std::shared_ptr<DownloadQueue> queue_;
    long ticket_;
    bool running_ = false;
  };

 private:
  std::deque<long> waiting_;
  long next_ticket_ = 0;
  int running_ = 0;
};

}  // namespace cd
