// The stored form of a quest's snapshot, kept floor by floor, so that a save encodes again only the floors whose
// records have changed since the last one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/snapshot.h"

namespace cd {

class StoredSnapshot {
 public:
  /// The lists as `Archive::Encode` writes them, byte for byte.
  struct Lists {
    std::string enemies;
    std::string specials;
    std::string masus;
    std::string floors;
  };

  /// That floor's records have changed since they were last encoded.
  void Changed(std::size_t floor);
  /// Those of the floors whose records differ between the two.
  void Changed(const QuestSnapshot& before, const QuestSnapshot& after);
  /// So have every floor's.
  void Forget() { floors_.clear(); }

  /// Encodes the floors that have changed, and joins them to the others.
  Lists Encode(const QuestSnapshot& snapshot);

 private:
  struct Floor {
    std::string enemies;
    std::string specials;
    std::string masus;
    std::string floor;
    bool stale = true;
  };

  std::vector<Floor> floors_;
};

}  // namespace cd
