/*
 * Answers questions about the player's state, such as rank bounds, party slots and owned cards,
 * and reads and writes the saved tutorial step, marks and identity. The methods work on the public
 * fields as they stand or go straight to the save store, with no cached copy in between. Only
 * `use_gem` and `CharaStoryLottery` change fields here.
 */
#include "data/data.h"

#include <algorithm>
#include <cctype>

#include "engine/core/text.h"

namespace cd {
namespace {

constexpr int kVisitChances = 3;
constexpr int kVisitDraws = 5;

template <typename Record>
std::shared_ptr<Record> FindById(const std::vector<std::shared_ptr<Record>>& records, int id) {
  // The projection reads `id` through each pointer, so the list must hold no null.
  const auto found = std::ranges::find(records, id, &Record::id);
  return found == records.end() ? nullptr : *found;
}

std::vector<int> LoadMarks(const SaveStore& save, std::string_view key) {
  // Text that does not parse counts as no marks, so a bad entry does not fail the caller.
  return ParseIntList(save.Load<std::string>(key).value_or("")).value_or(std::vector<int>{});
}

void SaveMarks(SaveStore& save, std::string_view key, const std::vector<int>& ids) {
  if (ids.empty()) {
    save.Delete(key);
  } else {
    save.Save(key, Join(ids));
  }
}

}  // namespace

// `requests` is declared before `engine_` and `platform_` and so is built first, which is why it
// takes the parameters and not the members. Both references are kept, so their objects must
// outlive this one.
Data::Data(Engine& engine, Platform& platform)
    : FrameBudget(engine.time()), requests(engine.time(), platform), engine_(engine), platform_(platform) {}

void Data::use_gem(std::int64_t amount) {
  free_gem -= amount;
  // With 30 free and 100 charged gems, paying 50 takes the free ones to -20. The exchange resets
  // them to 0 and adds the -20 to the charged ones, leaving 80.
  if (free_gem < 0) charge_gem += std::exchange(free_gem, 0);
}

std::int64_t Data::get_next_exp(int of_rank) const {
  return ParseInt64(rank_row(of_rank == kCurrentRank ? rank : of_rank).at(RankColumn::EndExperience)).value();
}

std::int64_t Data::get_past_exp() const { return rank <= 1 ? 0 : get_next_exp(rank - 1); }

std::vector<int> Data::PartyIds(int index) const { return ParseIntList(parties.at(index)).value(); }

std::vector<int> Data::get_party_list() const {
  std::vector<int> slots;
  for (int index = 0; index < std::ssize(parties); ++index) {
    const std::vector<int> ids = PartyIds(index);
    // Skips the leader's id at the front, which is a character and not a card.
    slots.insert(slots.end(), ids.begin() + 1, ids.end());
  }
  return slots;
}

ConceptRef Data::FindConcept(int id) const { return FindById(concepts, id); }

CharacterRef Data::FindCharacter(int id) const { return FindById(characters, id); }

TutorialStep Data::tutorial_step() const {
  return save().Load<TutorialStep>(save_first_flg).value_or(TutorialStep::Registered);
}

void Data::SaveTutorialStep(TutorialStep step) { save().Save(save_first_flg, step); }

namespace {

/// 32 hexadecimal digits, as `DrawDeviceSecret` draws them.
bool IsDeviceSecret(std::string_view text) {
  constexpr std::size_t kDigits = 32;
  return text.size() == kDigits && std::ranges::all_of(text, [](char digit) {
           return std::isdigit(static_cast<unsigned char>(digit)) || (digit >= 'a' && digit <= 'f');
         });
}

/// A secret that cannot be read is damage, never a reason to draw another: the server knows no other.
bool SecretReadable(const SaveStore& save) {
  if (save.Damaged(save_device_secret)) return false;
  if (!save.Exists(save_device_secret)) return true;
  const std::optional<std::string> secret = save.Load<std::string>(save_device_secret);
  return secret && IsDeviceSecret(*secret);
}

}  // namespace

bool Data::AccountReadable() const {
  const std::optional<std::string> viewer_id = save().Load<std::string>(save_viewer_id);
  return viewer_id && ParseInt(*viewer_id) && SecretReadable(save());
}

bool Data::IdentityUnreadable() const {
  const SaveStore& save = this->save();
  // Damage is tested first, because the next line takes a missing step to mean that nobody has
  // registered yet.
  if (save.Damaged(save_first_flg) || save.Damaged(save_viewer_id) || !SecretReadable(save)) return true;
  if (!save.Exists(save_first_flg)) return false;
  const std::optional<std::string> viewer_id = save.Load<std::string>(save_viewer_id);
  return !save.Load<TutorialStep>(save_first_flg) || !viewer_id || !ParseInt(*viewer_id);
}

std::vector<int> Data::get_concept_new() const { return LoadMarks(save(), save_concept_new); }

void Data::set_concept_new(const std::vector<int>& card_ids) { SaveMarks(save(), save_concept_new, card_ids); }

std::vector<int> Data::get_chara_new() const { return LoadMarks(save(), save_chara_new); }

void Data::set_chara_new(const std::vector<int>& chara_ids) { SaveMarks(save(), save_chara_new, chara_ids); }

void Data::CharaStoryLottery(int cid) {
  // Cleared before the draw, so that each early way out leaves 0, while the old value still keeps
  // the same story from coming twice running.
  const int last_story = std::exchange(chara_story_id, 0);
  Random& random = engine_.random();
  if (random.Int(0, kVisitDraws) >= kVisitChances) return;

  std::vector<int> stories;
  for (const StoryItem& line : charastory_data) {
    // A story can have several lines. Listing it once gives long and short stories the same
    // chance.
    const bool listed = std::ranges::find(stories, line.sid) != stories.end();
    if (line.chara_id1 == cid && line.sid != last_story && !listed) stories.push_back(line.sid);
  }
  if (!stories.empty()) chara_story_id = stories[random.Int(0, static_cast<int>(stories.size()))];
}

void Data::DataSave() { platform_.preferences.Save("lasttime", FormatDateTime(engine_.time().LocalNow())); }

}  // namespace cd
