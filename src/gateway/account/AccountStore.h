#pragma once

#include "gateway/account/Account.h"

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

namespace tamblewick {

/// The accounts and the credited receipts, in one SQLite file. Whatever fails throws a `FileError`.
class AccountStore {
public:
    /// Creates the file when there is none. The path ":memory:" keeps nothing.
    explicit AccountStore(std::string path);

    /// When this returns, all that `work` changed is on the disk; when it throws, nothing is.
    void transact(const std::function<void()>& work);

    std::optional<Account> find(const std::string& gameuid);
    std::optional<Account> findByUid(const std::string& uid);
    std::vector<std::string> gameuids();
    /// An id that no account has, above those of the built-in farmers.
    std::string freeGameuid();
    void save(const Account& account);

    /// False when that purchase has been noted before.
    bool noteReceipt(const std::string& orderId);

private:
    /// Runs one statement with its parameters bound, and gives the first column of each row.
    std::vector<std::string> run(const char* sql, std::initializer_list<std::string_view> parameters = {});
    std::optional<Account> accountFrom(const std::vector<std::string>& rows) const;
    [[noreturn]] void fail(const std::string& reason) const;

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace tamblewick
