/*
 * Keeps accounts and receipts in SQLite, each account as a JSON text beside the two ids by which
 * it is looked up. Every statement passes through run, which binds texts, collects rows and turns
 * an SQLite error into a FileError. Callers that read an account, change it and save it should do
 * so inside one transact, so that no other writer comes between.
 */
#include "gateway/account/AccountStore.h"

#include "engine/core/Files.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace tamblewick {

// An account is stored as one JSON text. A member that a stored text lacks takes its default, so one can be added
// without losing the farms that exist.
#define STORED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
// The member names serve as the JSON keys, so a renamed member would read as its default from
// texts stored earlier.
STORED(OwnedItem, itemid, count)
STORED(SkillData, speedCount, speedTime)
STORED(MissionData, item_id, need, reward, freshTime)
STORED(Account::Object, id, itemId, x, y)
STORED(Account::Field, id, itemId, x, y, plantTime)
STORED(Account::Animal, id, itemId, ranchId, feedTime)
STORED(Account::Pet, itemId, skills, refillTime)
STORED(Account::Message, id, writer, type, text, time, knownAs)
STORED(Account::Factory, queue, finished, startTime, extraSlots, unlocked)
STORED(Account::Order, goods, price, time)
STORED(Account, gameuid, uid, isNew, name, sex, coin, gem, exp, love, items, farmExtensions, fieldExtensions, fields,
       decorations, ranches, animals, pets, factory, skill, skillTime, harvests, achievements, missions, order,
       lastLogin, nextLoginReward, loginStreak, sharedOnDay, sharedAtLevel, friends, board, inviters, helpTimes,
       isVisiting)
#undef STORED

AccountStore::AccountStore(std::string path) : path_(std::move(path)), database_(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path_.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails, and it must be closed too, so
    // it is owned before the result is checked.
    database_.reset(database);
    if (result != SQLITE_OK)
        fail(sqlite3_errstr(result));
    // A statement that meets another connection's lock waits up to 5 seconds before it fails.
    sqlite3_busy_timeout(database, 5000);
    run("PRAGMA journal_mode = WAL");
    // In WAL mode, FULL syncs the log at each commit; a lower setting could lose the last commits
    // in a power cut.
    run("PRAGMA synchronous = FULL");
    run("CREATE TABLE IF NOT EXISTS accounts (gameuid TEXT PRIMARY KEY, uid TEXT UNIQUE, state TEXT NOT NULL)");
    run("CREATE TABLE IF NOT EXISTS receipts (order_id TEXT PRIMARY KEY)");
}

void AccountStore::transact(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock before work reads anything. Calls cannot be nested, because a
    // BEGIN inside a transaction fails.
    run("BEGIN IMMEDIATE");
    try {
        work();
        // A COMMIT that fails is caught below as well, so it too is rolled back and reported.
        run("COMMIT");
    } catch (...) {
        // After some errors SQLite has already rolled back.
        if (!sqlite3_get_autocommit(database_.get()))
            run("ROLLBACK");
        throw;
    }
}

std::optional<Account> AccountStore::find(const std::string& gameuid) {
    return accountFrom(run("SELECT state FROM accounts WHERE gameuid = ?", {gameuid}));
}

std::optional<Account> AccountStore::findByUid(const std::string& uid) {
    return accountFrom(run("SELECT state FROM accounts WHERE uid = ?", {uid}));
}

std::vector<std::string> AccountStore::gameuids() {
    return run("SELECT gameuid FROM accounts ORDER BY rowid");
}

std::string AccountStore::freeGameuid() {
    // The cast compares ids as numbers, since as text "999" would rank above "1000". An empty
    // table gives 1001, and a highest id of 1007 gives 1008. The id is not reserved until an
    // account is saved under it.
    return run("SELECT max(1000, ifnull(max(CAST(gameuid AS INTEGER)), 0)) + 1 FROM accounts").front();
}

void AccountStore::save(const Account& account) {
    // An empty uid is stored as NULL, because UNIQUE allows many NULLs but only one empty text. An
    // unchanged state is not written again; the uid is part of the state, so a new uid is never
    // skipped.
    run("INSERT INTO accounts VALUES (?, nullif(?, ''), ?) "
        "ON CONFLICT (gameuid) DO UPDATE SET uid = excluded.uid, state = excluded.state WHERE state != excluded.state",
        {account.gameuid, account.uid, nlohmann::json(account).dump()});
}

bool AccountStore::noteReceipt(const std::string& orderId) {
    // A known id inserts nothing, which leaves the change count at 0. The count belongs to the
    // latest write, so no other may come between.
    run("INSERT OR IGNORE INTO receipts VALUES (?)", {orderId});
    return sqlite3_changes(database_.get()) == 1;
}

std::vector<std::string> AccountStore::run(const char* sql, std::initializer_list<std::string_view> parameters) {
    const auto expect = [this](int result, int expected) {
        if (result != expected)
            fail(sqlite3_errmsg(database_.get()));
    };

    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr), SQLITE_OK);
    // The statement is finalized on every way out, including a failed bind or step.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    // SQLite numbers parameters from 1, hence the increment before use. SQLITE_STATIC means that
    // the texts are not copied; they last until the caller's statement ends.
    int index = 0;
    for (const auto text : parameters)
        expect(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8),
               SQLITE_OK);

    std::vector<std::string> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        // The text is copied at once, because the next step invalidates the pointer.
        const auto* text = sqlite3_column_text(statement, 0);
        rows.emplace_back(text, text + sqlite3_column_bytes(statement, 0));
    }
    // The loop also ends on an error, so anything but SQLITE_DONE throws and no partial result is
    // returned.
    expect(result, SQLITE_DONE);
    return rows;
}

// No row means no such account. Text that does not parse, or holds a value of the wrong type,
// becomes a FileError like other failures.
std::optional<Account> AccountStore::accountFrom(const std::vector<std::string>& rows) const try {
    if (rows.empty())
        return std::nullopt;
    return nlohmann::json::parse(rows.front()).get<Account>();
} catch (const nlohmann::json::exception&) {
    fail("an account in it is damaged");
}

void AccountStore::fail(const std::string& reason) const {
    throw FileError("The database " + path_ + " cannot be used: " + reason + ".");
}

} // namespace tamblewick
