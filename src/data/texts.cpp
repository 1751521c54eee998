/*
 * Turns the ids of ailments, statuses, quest gimmicks and residents into the Japanese texts that
 * the player reads. Each kind has a constant table, and each function looks up its row through
 * `RowOf` and copies the text it wants into a string. An id without a row gives empty text and no
 * error, so a new id compiles without one and simply shows nothing.
 */
#include "data/texts.h"

#include <algorithm>

#include <fmt/format.h>

namespace cd {
namespace {

// The views point at string literals, so a row can be copied freely and its texts stay valid.
struct BadStatusText {
  BadStatusId id;
  std::string_view name;
  // Left out of a row, it is an empty view, and `bad_status_explain` then falls back on `name`.
  std::string_view help;  ///< Empty where the name says it all.
};

// Where a help text is given it repeats the name, because it replaces the name and is not added to
// it.
constexpr BadStatusText kBadStatusTexts[] = {
    {BadStatusId::Poison, "毒", "毒(毎ターン最大HPの2%のダメージを受ける)"},
    {BadStatusId::Dizzy, "眩暈"},
    {BadStatusId::Paralysis, "麻痺", "麻痺(一定確率で行動できなくなる)"},
    {BadStatusId::Confusion, "混乱"},
    {BadStatusId::Fear, "怯え"},
    {BadStatusId::Pinned, "はりつけ"},
    {BadStatusId::Sleep, "眠り"},
    {BadStatusId::Injury, "怪我"},
    {BadStatusId::Lethargy, "無気力"},
    {BadStatusId::DeadlyPoison, "猛毒"},
    {BadStatusId::Burn, "やけど"},
    {BadStatusId::Faint, "気絶"},
};

// `help` is a full description, while the labels are short names that `status_explain_log` builds
// into a sentence.
struct StatusText {
  StatusId id;
  std::string_view help;
  std::string_view label;
  // For a status that grants two effects, each named by itself in the log. Empty in the other
  // rows.
  std::string_view second_label;
};

// The percentages and amounts are plain characters within the texts. Nothing here ties them to the
// rules of the effects, so a change of an effect's strength has to be made here as well. The order
// of the rows does not matter, as they are found by id.
constexpr StatusText kStatusTexts[] = {
    {StatusId::Regen, "毎ターン最大HPの2%回復する", "自動回復"},
    {StatusId::Barrier50, "被ダメージ50%軽減", "50%バリア"},
    {StatusId::BadGuard, "次にかかる状態異常を無効にする", "状態異常無効"},
    {StatusId::MaxHp20, "最大HP20%増加", "最大HP20%増加"},
    {StatusId::Evade70, "攻撃を70％の確率で回避する", "70%回避"},
    {StatusId::FloorGuard, "毒床、溶岩床、氷床の影響を無効にする", "床影響無効"},
    {StatusId::Barrier70, "被ダメージ70%軽減", "70%バリア"},
    {StatusId::Barrier100, "被ダメージ100%軽減", "100%バリア"},
    {StatusId::TripleAction, "3回連続行動できる", "3回連続行動"},
    {StatusId::EnemySeal, "全ての敵は部屋から出られなくなる", "敵封印"},
    {StatusId::EnemySealMap, "全ての敵は部屋から出られなくなり、フロア内の敵の位置がマップに表示される", "敵封印",
     "マップの敵表示"},
    {StatusId::Counter, "攻撃を受けたら通常攻撃で反撃する", "カウンター"},
    {StatusId::AttackUp20, "与ダメージ20%上昇", "与ダメージ上昇"},
    {StatusId::DamageCut20, "被ダメージ20%軽減", "被ダメージ軽減"},
    {StatusId::Drain, "与えたダメージ分回復する", "ドレイン"},
    {StatusId::ExtraHit, "通常攻撃時に追加ダメージ", "通常攻撃時に追加ダメージ"},
    {StatusId::Revive25, "戦闘不能時にHP25％で蘇生", "25％蘇生"},
    {StatusId::Stealth, "敵に気付かれない", "隠れ身"},
    {StatusId::ItemMap, "フロア内のアイテム、宝箱の位置がマップに表示される", "マップのアイテム表示"},
    {StatusId::FullMap, "フロアマップがすべて表示される", "マップ表示"},
    {StatusId::AllMap, "フロアのマップ、敵、アイテム全てが表示される", "マップ全表示"},
    {StatusId::NormalUp50, "通常攻撃の与ダメージ50％上昇", "通常攻撃ダメージ50％上昇"},
    {StatusId::NormalPoison, "通常攻撃に毒属性付与", "通常攻撃毒属性付与"},
    {StatusId::NormalCrit50, "通常攻撃のクリティカル率50%上昇", "通常攻撃クリティカル率50%上昇"},
    {StatusId::NormalDrain, "通常攻撃で与えたダメージ分回復する", "通常攻撃ドレイン"},
    {StatusId::NormalWide, "通常攻撃の範囲が前方横3マスに拡大", "通常攻撃範囲拡大"},
    {StatusId::SoulStrike, "通常攻撃時にソウルを10消費し与ダメージを2倍にする", "通常攻撃ソウル強化"},
    {StatusId::SoulCostDown, "概念の必要ソウル量が30減少", "概念必要ソウル量30減少"},
    {StatusId::Barrier20, "被ダメージ20%軽減", "20%バリア"},
    {StatusId::Barrier40, "被ダメージ40%軽減", "40%バリア"},
    {StatusId::Barrier60, "被ダメージ60%軽減", "60%バリア"},
    {StatusId::Evade50, "攻撃を50％の確率で回避する", "50%回避"},
    {StatusId::Evade60, "攻撃を60％の確率で回避する", "60%回避"},
    {StatusId::Barrier80, "被ダメージ80%軽減", "80%バリア"},
    {StatusId::NoDamage, "ダメージを受けない", "ダメージ無効"},
    {StatusId::Absorb, "ダメージを吸収する", "ダメージ吸収"},
    {StatusId::CounterPlus, "攻撃を受けたらダメージの上昇した通常攻撃で反撃する", "カウンター強"},
    {StatusId::ExtraHitMid, "通常攻撃時に追加中ダメージ", "通常攻撃時に追加ダメージ"},
    {StatusId::NormalUp20, "通常攻撃の与ダメージ20％上昇", "通常攻撃ダメージ20％上昇"},
    {StatusId::RegenLarge, "毎ターン最大HPの4%回復する", "自動回復大"},
    {StatusId::SoulStrikePlus, "通常攻撃時にソウルを10消費し与ダメージを2.5倍にする", "通常攻撃ソウル強化"},
    {StatusId::Revive50, "戦闘不能時にHP50％で蘇生", "50%蘇生"},
    {StatusId::Revive75, "戦闘不能時にHP75％で蘇生", "75%蘇生"},
    {StatusId::Revive100, "戦闘不能時にHP100％で蘇生", "100%蘇生"},
    {StatusId::CritHeal, "通常攻撃がクリティカルヒットした時HPを全回復する", "クリティカルドレイン"},
    {StatusId::NormalBuffKeep, "全ての通常攻撃強化ステータスの回数が減らなくなる", "通常攻撃強化持続"},
    {StatusId::MaxHp50, "最大HP50%上昇", "最大HP50%上昇"},
    {StatusId::MaxHp100, "最大HP100%上昇", "最大HP50%上昇"},
    {StatusId::AttackUp5, "与ダメージ5%上昇", "与ダメージ5%上昇"},
    {StatusId::Guard5, "被ダメージ5%軽減", "被ダメージ5%減少"},
    {StatusId::RegenSmall, "毎ターン最大HPの1%回復する", "自動回復小"},
    {StatusId::Evade5, "回避率5%上昇", "回避率5%上昇"},
    {StatusId::Crit10, "通常攻撃のクリティカル率10%上昇", "通常攻撃クリティカル率10%上昇"},
};

// A row with a single text. `Id` may be an enumeration or a string view; `RowOf` needs only that
// the member is called `id` and can be compared.
template <typename Id>
struct Label {
  Id id;
  std::string_view text;
};

// Each text is complete in itself, so variants such as `PoisonSwamp` and `PoisonSwampMany` have a
// row each and are not put together from parts.
constexpr Label<GimmickId> kGimmickLabels[] = {
    {GimmickId::PoisonSwamp, "毒沼あり"},
    {GimmickId::PoisonSwampMany, "毒沼多め"},
    {GimmickId::IceFloor, "氷床あり"},
    {GimmickId::LavaFloor, "溶岩床あり"},
    {GimmickId::LavaFloorMany, "溶岩床多め"},
    {GimmickId::BlowAway, "吹き飛ばしマスあり"},
    {GimmickId::ExplosionFloor, "爆発床あり"},
    {GimmickId::Obstacles, "障害物あり"},
    {GimmickId::ExplosionFloorMany, "爆発床多め"},
    {GimmickId::CorridorExplosion, "通路に爆発床あり"},
    {GimmickId::DoubleCost, "概念使用回数が２倍減る"},
    {GimmickId::AttackMiss, "通常攻撃が当たりにくい"},
    {GimmickId::CriticalAll, "味方も敵もクリティカル多発"},
    {GimmickId::Roaming, "全ての敵がダンジョンを徘徊する"},
    {GimmickId::FastSpawn, "敵のポップが早い"},
    {GimmickId::SlowSpawn, "敵のポップが遅い"},
    {GimmickId::ClearToProceed, "フロア内の全ての敵を倒すまで進行不可"},
    {GimmickId::ManyItems, "アイテムたくさん"},
    {GimmickId::AttackItems, "攻撃アイテムのみ"},
    {GimmickId::HealItems, "回復アイテムのみ"},
    {GimmickId::ChestConcept, "宝箱が全て概念"},
    {GimmickId::ChestSoul, "宝箱が全てソウル"},
    {GimmickId::BossFloor, "ボスフロアあり"},
    {GimmickId::ChestRare, "宝箱から概念が出にくい"},
    {GimmickId::ChestVeryRare, "宝箱から概念がかなり出にくい"},
    {GimmickId::ChestOften, "宝箱から概念が出やすい"},
    {GimmickId::Spikes, "棘マスあり"},
    {GimmickId::NoItems, "アイテムなし"},
    {GimmickId::NoAttackPanels, "通常攻撃封印マスあり"},
    {GimmickId::NoConceptPanels, "概念封印マスあり"},
    {GimmickId::SpecialPanels, "特殊パネルあり"},
    {GimmickId::CriticalPlayer, "味方のみクリティカル多発"},
    {GimmickId::MaxAwakening, "所持概念が最大覚醒になる"},
    {GimmickId::QuestionPanels, "はてなパネルあり"},
    {GimmickId::SpecialFloor, "特殊フロアあり"},
    {GimmickId::SoulCap300, "ソウル所持上限300"},
    {GimmickId::SoulCap200, "ソウル所持上限200"},
};

// Keyed by text, which is compared by content and with regard to case: "td1" and "td2" both give
// ティルダ, while "TD1" finds no row. Several codes may share a name, so a name does not lead back to
// one code.
constexpr Label<std::string_view> kResidentNames[] = {
    {"vm", "ヴォルモ"},  {"my", "ミャルド"},  {"pt", "ペトラ"}, {"kb", "煉獄の料理番"},
    {"td1", "ティルダ"}, {"td2", "ティルダ"}, {"hk", "天秤坊"}, {"zn", "Dr.ゼノン"},
};

/// The row of `id`, or a row of empty texts.
template <typename Row, std::size_t Size>
Row RowOf(const Row (&table)[Size], decltype(Row::id) id) {
  // A linear search that stops at the first match; a second row with the same id would never be
  // seen.
  const Row* row = std::ranges::find(table, id, &Row::id);
  // The id of an empty row is only its type's zero value and may equal a real one, so callers must
  // judge by the texts and not by the id.
  return row == std::end(table) ? Row{} : *row;
}

// The label goes in as an argument, not as part of the format, so braces within it would be
// printed as they are. The result is meant for a text view that understands colour tags; elsewhere
// the tags would show.
std::string BuffColored(std::string_view label) { return fmt::format("<color=#00ffff>{}</color>", label); }

}  // namespace

// An unknown id gives an empty string.
std::string bad_status_name(BadStatusId id) { return std::string(RowOf(kBadStatusTexts, id).name); }

std::string bad_status_explain(BadStatusId id) {
  const BadStatusText row = RowOf(kBadStatusTexts, id);
  // Poison gives its long text, Sleep just 眠り. For an unknown id both views are empty, and so is
  // the result.
  return std::string(row.help.empty() ? row.name : row.help);
}

// Gives the plain description without colour tags, unlike the log's sentence.
std::string status_explain(StatusId id) { return std::string(RowOf(kStatusTexts, id).help); }

std::string status_explain_log(StatusId id) {
  const StatusText row = RowOf(kStatusTexts, id);
  // Without this an unknown status would still log an empty coloured label followed by を得た！.
  if (row.label.empty()) return {};
  std::string gained = BuffColored(row.label);
  // Each label is coloured by itself, so the joining と keeps the log's own colour. `EnemySealMap`
  // reads 敵封印とマップの敵表示を得た！, with the two labels coloured; `Regen`, with one label, reads 自動回復を得た！.
  if (!row.second_label.empty()) gained += "と" + BuffColored(row.second_label);
  return gained + "を得た！";
}

// A gimmick without a row gives an empty string, which a caller that lists gimmicks may want to
// leave out.
std::string quest_gimmick_name(GimmickId id) { return std::string(RowOf(kGimmickLabels, id).text); }

// The code must match a row in full; a prefix such as "td" gives an empty string.
std::string get_chara_name_id(std::string_view code) { return std::string(RowOf(kResidentNames, code).text); }

}  // namespace cd
