#pragma once
// How chapters and sagas open: the rules the story screens and the result screen apply to
// `GameData.history_chapters` (one row per saga, one ChapterState per chapter).
// Rows may be missing or shorter than their saga (older saves): nothing here reads or writes
// past them, and a missing entry counts as LOCKED.
#include <vector>

#include "shell/saga_record.h"

namespace shell {

namespace ChapterState {
inline constexpr int LOCKED = 99;
inline constexpr int UNLOCKED = 0;  // open, not won yet; 1 to 3 are the stars won
}  // namespace ChapterState

// Entries per saga row in a new game: one more than the longest saga may hold chapters.
inline constexpr int HISTORY_ROW_LENGTH = 50;

using HistoryChapters = std::vector<std::vector<int>>;

// The rows of a new game: one row of LOCKED entries per saga, with chapter 0 of sagas 0 and 2 open.
HistoryChapters createHistoryChapters(const std::vector<SagaRecord>& sagas);

// The chapter's state; LOCKED when the saga has no row or the row does not reach the chapter.
int getChapterState(const HistoryChapters& history_chapters, int saga_id, int chapter);

// Whether the chapter can be started on the saga map.
bool isChapterUnlocked(const HistoryChapters& history_chapters, int saga_id, int chapter);

// Whether the chapter has been won (1 to 3 stars).
bool isChapterWon(const HistoryChapters& history_chapters, int saga_id, int chapter);

// A won chapter, as the result screen records it: on its first win (state UNLOCKED) the next
// chapter opens; then the chapter takes `stars` (clamped to 1..3), or keeps the stars it had when
// they were more. Returns whether this was the first win. A chapter outside its row changes nothing.
bool winChapter(HistoryChapters& history_chapters, int saga_id, int chapter, int stars);

// A bought saga capsule: the saga is no longer locked and its chapter 0 opens when LOCKED.
// An id outside `sagas` does nothing; a saga without a row keeps its chapter states.
void unlockSaga(std::vector<SagaRecord>& sagas, HistoryChapters& history_chapters, int saga_id);

// The secret code that opens every saga: unlockSaga for each of them.
void unlockAllSagas(std::vector<SagaRecord>& sagas, HistoryChapters& history_chapters);

}  // namespace shell
