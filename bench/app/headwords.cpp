// SPDX-License-Identifier: GPL-3.0-or-later
#include "headwords.h"

#include "launcher.h"

#include "store/connection.h"
#include "store/connectionstring.h"
#include "store/querycatalogue.h"
#include "store/recordset.h"
#include "store/storeconfig.h"
#include "store/storeerror.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <sys/stat.h>

namespace screenbench {

namespace {

// Sets an environment variable for as long as this lives.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const char *value)
        : m_name(name)
    {
        if (const char *old = std::getenv(name))
            m_old = old, m_had = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { m_had ? setenv(m_name, m_old.c_str(), 1) : unsetenv(m_name); }

private:
    const char *m_name;
    std::string m_old;
    bool m_had = false;
};

bool lowerCaseLetters(const std::string &word, size_t n)
{
    return word.size() >= n && std::all_of(word.begin(), word.begin() + long(n), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

std::vector<std::string> englishHeadwords(const std::string &storeFolder)
{
    struct stat st {};
    const std::string file = storeFolder + "/Divev.mdb";
    // The store layer would make an empty store where there is none.
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        throw std::runtime_error("no word store " + file);

    // The password the program uses with a settings folder of its own: the
    // default one, neither the user's settings nor the environment's.
    TempFolder noSettings("bench-screen-settings");
    const ScopedVariable config("XDG_CONFIG_HOME", noSettings.path().c_str());
    const ScopedVariable password("NIVRA_STORE_PASSWORD", nullptr);
    nivra::store::forgetStorePassword();

    std::vector<std::string> words;
    try {
        auto connection = std::make_shared<nivra::store::Connection>();
        connection->Open(nivra::store::buildConnectionString(QString::fromStdString(storeFolder),
                                                             nivra::store::storePassword()));
        const nivra::store::TableQueries &table = nivra::store::englishToHindiQueries();
        nivra::store::Recordset rs;
        rs.Open(nivra::store::plainQuery(table, table.listHeadwords), connection);
        while (!rs.isEOF()) {
            words.push_back(rs.Fields(0).toString().toStdString());
            rs.MoveNext();
        }
        rs.Close();
        connection->Close();
    } catch (const nivra::store::StoreError &e) {
        throw std::runtime_error("cannot read the English headwords of " + file + ": " + e.message().toStdString());
    }
    return words;
}

std::vector<std::string> spreadPrefixes(const std::vector<std::string> &headwords, int count, int letters)
{
    std::set<std::string> distinct;
    for (const std::string &w : headwords)
        if (lowerCaseLetters(w, size_t(letters)))
            distinct.insert(w.substr(0, size_t(letters)));
    const std::vector<std::string> sorted(distinct.begin(), distinct.end());
    std::vector<std::string> picked;
    const size_t n = std::min(sorted.size(), size_t(std::max(count, 0)));
    // The middle of each of n equal stretches of the alphabetical order.
    for (size_t i = 0; i < n; ++i)
        picked.push_back(sorted[(2 * i + 1) * sorted.size() / (2 * n)]);
    return picked;
}

} // namespace screenbench
