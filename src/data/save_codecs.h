// The stored form of the saved records. A codec names its record's fields once, for writing and for reading.
#pragma once

#include "data/records.h"
#include "data/snapshot.h"
#include "platform/archive.h"

namespace cd {

void SaveCodec_DungeonField(Archive& archive, DungeonField& quest);
void SaveCodec_FloorItem(Archive& archive, FloorItem& floor);
void SaveCodec_PlayerField(Archive& archive, PlayerField& player);
void SaveCodec_FloorField(Archive& archive, FloorField& floor);
void SaveCodec_MasuField(Archive& archive, MasuField& masu);
void SaveCodec_EnemyField(Archive& archive, EnemyField& enemy);
void SaveCodec_SpecialField(Archive& archive, SpecialField& object);

// The overloads through which the store finds them.
inline void Codec(Archive& archive, DungeonField& record) { SaveCodec_DungeonField(archive, record); }
inline void Codec(Archive& archive, FloorItem& record) { SaveCodec_FloorItem(archive, record); }
inline void Codec(Archive& archive, PlayerField& record) { SaveCodec_PlayerField(archive, record); }
inline void Codec(Archive& archive, FloorField& record) { SaveCodec_FloorField(archive, record); }
inline void Codec(Archive& archive, MasuField& record) { SaveCodec_MasuField(archive, record); }
inline void Codec(Archive& archive, EnemyField& record) { SaveCodec_EnemyField(archive, record); }
inline void Codec(Archive& archive, SpecialField& record) { SaveCodec_SpecialField(archive, record); }

}  // namespace cd
