#include "shell/story_progress.h"

#include <algorithm>
#include <cstddef>

namespace shell {
namespace {

std::vector<int>* findRow(HistoryChapters& history_chapters, int saga_id) {
  if (saga_id < 0 || saga_id >= static_cast<int>(history_chapters.size())) return nullptr;
  return &history_chapters[saga_id];
}

bool inRow(const std::vector<int>& row, int chapter) {
  return chapter >= 0 && chapter < static_cast<int>(row.size());
}

// Opens `chapter` when it is LOCKED; a row that ends right before it grows by that one entry,
// so a short row from an older save still leads on to the next chapter.
void openChapter(std::vector<int>& row, int chapter) {
  if (chapter == static_cast<int>(row.size())) {
    row.push_back(ChapterState::UNLOCKED);
  } else if (inRow(row, chapter) && row[chapter] == ChapterState::LOCKED) {
    row[chapter] = ChapterState::UNLOCKED;
  }
}

}  // namespace

HistoryChapters createHistoryChapters(const std::vector<SagaRecord>& sagas) {
  HistoryChapters rows(sagas.size(), std::vector<int>(HISTORY_ROW_LENGTH, ChapterState::LOCKED));
  for (std::size_t saga : {0u, 2u}) {
    if (saga < rows.size()) rows[saga][0] = ChapterState::UNLOCKED;
  }
  return rows;
}

int getChapterState(const HistoryChapters& history_chapters, int saga_id, int chapter) {
  if (saga_id < 0 || saga_id >= static_cast<int>(history_chapters.size())) return ChapterState::LOCKED;
  const auto& row = history_chapters[saga_id];
  return inRow(row, chapter) ? row[chapter] : ChapterState::LOCKED;
}

bool isChapterUnlocked(const HistoryChapters& history_chapters, int saga_id, int chapter) {
  return getChapterState(history_chapters, saga_id, chapter) != ChapterState::LOCKED;
}

bool isChapterWon(const HistoryChapters& history_chapters, int saga_id, int chapter) {
  int state = getChapterState(history_chapters, saga_id, chapter);
  return state != ChapterState::LOCKED && state != ChapterState::UNLOCKED;
}

bool winChapter(HistoryChapters& history_chapters, int saga_id, int chapter, int stars) {
  auto* row = findRow(history_chapters, saga_id);
  if (!row || !inRow(*row, chapter)) return false;
  const int before = (*row)[chapter];
  const bool first = before == ChapterState::UNLOCKED;
  // Only a LOCKED entry opens, so stars already won further on are never reset. (The row may
  // grow here: no reference into it is held across.)
  if (first) openChapter(*row, chapter + 1);
  const int won = std::clamp(stars, 1, 3);
  // A replay never takes away a better record.
  const bool had_stars = before >= 1 && before <= 3;
  (*row)[chapter] = had_stars ? std::max(before, won) : won;
  return first;
}

void unlockSaga(std::vector<SagaRecord>& sagas, HistoryChapters& history_chapters, int saga_id) {
  if (saga_id < 0 || saga_id >= static_cast<int>(sagas.size())) return;
  sagas[saga_id].locked = false;
  if (auto* row = findRow(history_chapters, saga_id)) openChapter(*row, 0);
}

void unlockAllSagas(std::vector<SagaRecord>& sagas, HistoryChapters& history_chapters) {
  for (int id = 0; id < static_cast<int>(sagas.size()); ++id) unlockSaga(sagas, history_chapters, id);
}

}  // namespace shell
