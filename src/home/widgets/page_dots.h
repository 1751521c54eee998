// A centred row of dots, of which the current page's is lit.
#pragma once

#include "ui/theme.h"

namespace cd::home {

struct PageDots {
  void Select(int page) const;

  Node& row;
};

/// 18 high, across the parent at `y`.
PageDots AddPageDots(Parent parent, float y, int count);

}  // namespace cd::home
