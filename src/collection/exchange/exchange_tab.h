// The tab in which concepts are turned into new ones, sold, and looked through.
#pragma once

#include "collection/exchange/card_screens.h"

namespace cd::collection {

class ExchangeTab : public home::Tab {
 public:
  ExchangeTab(home::HomeController& home, SharedPanels& shared);

 private:
  Node& menu_;
  TraderScreen trader_;
  SaleScreen sale_;
  CollectionScreen collection_;
};

}  // namespace cd::collection
