/*
 * Defines the schema and every SQL statement the store runs, each under a name by which it is
 * prepared. Counters hand out ordered numbers through one upsert. Each list statement has a
 * matching prune that removes rows past a bound: rankings by score and arrival, warriors by entry
 * number and chat by sequence. The table keys match what the statements look up and order by.
 */
#include "sql.h"

namespace vq::server::sql {

// Each string is run on its own, and IF NOT EXISTS lets start-up run them again on an existing
// database.
const std::vector<std::string> kSchema = {
    "CREATE TABLE IF NOT EXISTS counters ("
    " name TEXT PRIMARY KEY,"
    " value BIGINT NOT NULL)",
    // One entry per (board, name, player id); `reached` orders equal scores, first come first.
    "CREATE TABLE IF NOT EXISTS rankings ("
    " board INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " player_id INTEGER NOT NULL,"
    " score INTEGER NOT NULL,"
    " reached BIGINT NOT NULL,"
    " record TEXT NOT NULL,"
    " line TEXT NOT NULL,"
    " PRIMARY KEY (board, name, player_id))",
    "CREATE INDEX IF NOT EXISTS rankings_order ON rankings (board, score DESC, reached)",
    "CREATE TABLE IF NOT EXISTS warriors ("
    " league INTEGER NOT NULL,"
    " entry_no INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " player_id INTEGER NOT NULL,"
    " warrior TEXT NOT NULL,"
    " wins INTEGER NOT NULL,"
    " losses INTEGER NOT NULL,"
    " record TEXT NOT NULL,"
    " wire TEXT NOT NULL,"
    " PRIMARY KEY (league, entry_no))",
    "CREATE TABLE IF NOT EXISTS chat ("
    " board INTEGER NOT NULL,"
    " seq BIGINT NOT NULL,"
    " line TEXT NOT NULL,"
    " PRIMARY KEY (board, seq))",
};

// The first call for a name inserts 1; later calls add 1 and return the new value, e.g. 1, 2, 3.
const Statement kNextCounter = {"next_counter",
                                "INSERT INTO counters (name, value) VALUES ($1, 1)"
                                " ON CONFLICT (name) DO UPDATE SET value = counters.value + 1"
                                " RETURNING value"};

// Returns one row for each of the two names that exists; a counter never used gives no row.
const Statement kCounterValues = {"counter_values",
                                  "SELECT value FROM counters WHERE name = $1 OR name = $2"};

// Best score first, and among equal scores the one reached earliest; $2 caps the count.
const Statement kRankingList = {"ranking_list",
                                "SELECT line FROM rankings WHERE board = $1"
                                " ORDER BY score DESC, reached ASC LIMIT $2"};
// A better score moves the entry and restarts its place among equals; the same score only
// refreshes the record (level, date, texts) and keeps the place; a lower one changes nothing.
const Statement kRankingUpsert = {
    "ranking_upsert",
    "INSERT INTO rankings (board, name, player_id, score, reached, record, line)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7)"
    " ON CONFLICT (board, name, player_id) DO UPDATE SET"
    " reached = CASE WHEN excluded.score > rankings.score"
    " THEN excluded.reached ELSE rankings.reached END,"
    " score = excluded.score, record = excluded.record, line = excluded.line"
    " WHERE excluded.score >= rankings.score"};
// The row at position $2 in list order, counting from 0; no row when the board has $2 rows or
// fewer.
const Statement kRankingCutoff = {"ranking_cutoff",
                                  "SELECT score, reached FROM rankings WHERE board = $1"
                                  " ORDER BY score DESC, reached ASC LIMIT 1 OFFSET $2"};
// Given the cutoff row's score and reached, removes every row ordered after it and keeps it and
// those before it.
const Statement kRankingPrune = {"ranking_prune",
                                 "DELETE FROM rankings WHERE board = $1"
                                 " AND (score < $2 OR (score = $2 AND reached > $3))"};

// Newest entries first, since entry numbers come from a counter.
const Statement kWarriorList = {
    "warrior_list",
    "SELECT entry_no, wins, losses, wire FROM warriors WHERE league = $1"
    " ORDER BY entry_no DESC LIMIT $2"};
// A new warrior starts with no wins and no losses.
const Statement kWarriorInsert = {
    "warrior_insert",
    "INSERT INTO warriors (league, entry_no, name, player_id, warrior, wins, losses, record, wire)"
    " VALUES ($1, $2, $3, $4, $5, 0, 0, $6, $7)"};
// Adds 0 or 1 to each count, stopping at the largest 32-bit number.
const Statement kWarriorChange = {
    "warrior_change",
    "UPDATE warriors SET"
    " wins = CASE WHEN wins < 2147483647 THEN wins + $3 ELSE wins END,"
    " losses = CASE WHEN losses < 2147483647 THEN losses + $4 ELSE losses END"
    " WHERE league = $1 AND entry_no = $2 RETURNING entry_no"};
// Removes every entry of the league numbered up to $2.
const Statement kWarriorPrune = {"warrior_prune",
                                 "DELETE FROM warriors WHERE league = $1 AND entry_no <= $2"};

// Newest posts first by sequence number.
const Statement kChatList = {"chat_list",
                             "SELECT line FROM chat WHERE board = $1 ORDER BY seq DESC LIMIT $2"};
const Statement kChatInsert = {"chat_insert",
                               "INSERT INTO chat (board, seq, line) VALUES ($1, $2, $3)"};
// Removes every post of the board up to sequence $2.
const Statement kChatPrune = {"chat_prune", "DELETE FROM chat WHERE board = $1 AND seq <= $2"};

}  // namespace vq::server::sql
