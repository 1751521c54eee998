/*
 * Looks up card texts and numbers by column.
 */
#include "data/master_tables.h"

#include "engine/core/text.h"

namespace cd {

const std::string& MasterTables::concept_explain(int cid, int lv) const {
  // Level 2 reads column 9 + 2 - 2 = 9, level 4 column 11.
  return concept_row(cid).at(lv == 1 ? ConceptColumn::Explain : ConceptColumn::Explain2 + lv - 2);
}

int MasterTables::concept_rare(int cid) const { return ParseInt(concept_row(cid).at(ConceptColumn::Rare)).value(); }

}  // namespace cd
