// SPDX-License-Identifier: GPL-3.0-or-later
// bench_screen: times the program as a user meets it, on a private X
// desktop, beside a bare Qt word list and any other program named: the
// start to the first window and its drawing, each typed key to the drawing
// it causes in the English search, and the memory held. See README.md.
#include "desktop.h"
#include "headwords.h"
#include "launcher.h"
#include "report.h"
#include "xscreen.h"

#include "../benchclock.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

using namespace screenbench;

namespace {

const char *const kUsage = R"(Usage: bench_screen [options]

Times the Nivra program as a user meets it, on a private X desktop (Xvfb and
openbox, started and stopped here), beside a bare Qt word list of the same
English headwords and any other programs named with --peer. The contenders
run in turn, round after round (A, B, A, B, ...), each from a fresh home.
For each start: the time to the map of its first window, to its first
drawing and to the last drawing before 300 ms of quiet, and VmRSS 3 s after
the start. Then in the English search (Nivra: after Ctrl+E), for each word
prefix: each key press to the first and the last drawing before the next
press, at 100 ms and then at 10 ms between presses; and the memory after 20
words. Prints one Markdown table per store.

Options:
  --store-dir DIR       the folder of the word store (Divev.mdb) Nivra uses
                        and whose English headwords are typed and listed;
                        may be given more than once, one table each
                        (default: the program's folder)
  --rounds N            rounds of every contender (default 7)
  --words N             word prefixes typed in each pass (default 40): 5
                        letters of English headwords spread through the
                        alphabet; a store without English headwords takes
                        those of the first store given that has some
  --prefixes-from DIR   a store whose English headwords give the prefixes
                        for a store that has none (checked before the stores
                        given with --store-dir)
  --memory-after N      read the memory after this many words (default 20)
  --peer TITLE=COMMAND  another contender: COMMAND runs through /bin/sh,
                        with {words} replaced by a file of the English
                        headwords, one a line, and {store} by the store
                        folder; TITLE is part of its window's title and the
                        column heading. May be given more than once.
  --program PATH        the Nivra program (default: the one built with this)
  --raw FILE            write every sample to FILE as CSV
  --log-dir DIR         keep the programs' output there (default: a
                        temporary folder, removed at the end)
  --verbose             say what each round measured, on stderr
  --help                this text
)";

constexpr int kPrefixLetters = 5;
constexpr double kQuietMs = 300;          // the screen has settled after this long without drawing
constexpr double kStartLimitMs = 60000;   // for a window to appear, and for it to settle
constexpr double kSettleLimitMs = 20000;  // for the screen to settle after a key
constexpr double kFirstDrawWaitMs = 2000; // how long a word's last key may take to draw anything
constexpr double kMemoryAfterStartMs = 3000;
constexpr int kPaces[] = {100, 10};

// Where a click puts the focus into the search field, should the window
// come up without it there (window coordinates). Nivra's English window
// has its search box at 8..232 x 103..127 under openbox's default fonts;
// the bare word list's line edit is at the top of its window.
constexpr int kNivraSearchX = 120, kNivraSearchY = 115;
constexpr int kBareSearchX = 240, kBareSearchY = 22;

struct Contender {
    std::string name;                   // the table's column heading
    std::string title;                  // part of the first window's title
    std::vector<std::string> argv;      // the command line
    KeySym switchKey = NoSymbol;        // pressed with Control to reach the typing window
    std::string typingTitle;            // that window's title
    std::optional<std::pair<int, int>> searchClick;
};

struct Options {
    std::vector<std::string> stores;
    int rounds = 7;
    int words = 40;
    int memoryAfter = 20;
    std::string prefixesFrom;
    std::vector<std::pair<std::string, std::string>> peers; // title, command
    std::string program = NIVRA_PROGRAM;
    std::string raw;
    std::string logDir;
    bool verbose = false;
};

int positive(const std::string &option, const char *text)
{
    char *end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 1 || v > 100000)
        throw std::invalid_argument(option + " needs a whole number from 1, not \"" + text + "\"");
    return int(v);
}

Options parseOptions(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char * {
            if (i + 1 >= argc)
                throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (a == "--store-dir")
            o.stores.push_back(value());
        else if (a == "--rounds")
            o.rounds = positive(a, value());
        else if (a == "--words")
            o.words = positive(a, value());
        else if (a == "--prefixes-from")
            o.prefixesFrom = value();
        else if (a == "--memory-after")
            o.memoryAfter = positive(a, value());
        else if (a == "--peer") {
            const std::string peer = value();
            const size_t eq = peer.find('=');
            if (eq == 0 || eq == std::string::npos || eq + 1 == peer.size())
                throw std::invalid_argument("--peer needs TITLE=COMMAND, not \"" + peer + "\"");
            o.peers.emplace_back(peer.substr(0, eq), peer.substr(eq + 1));
        } else if (a == "--program")
            o.program = value();
        else if (a == "--raw")
            o.raw = value();
        else if (a == "--log-dir")
            o.logDir = value();
        else if (a == "--verbose")
            o.verbose = true;
        else
            throw std::invalid_argument("unknown option " + a);
    }
    if (o.stores.empty())
        o.stores.push_back(o.program.substr(0, o.program.rfind('/')));
    return o;
}

std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string loadAverage()
{
    const std::string text = readFile("/proc/loadavg");
    std::istringstream in(text);
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string fileSafe(const std::string &name)
{
    std::string s;
    for (char c : name)
        s += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return s;
}

// Everything one start of one contender measures.
class Round
{
public:
    Round(ScreenWatch &watch, const Contender &contender, const EnvironmentChanges &env, const std::string &logFile,
          const std::vector<std::string> &prefixes, int memoryAfter)
        : m_watch(watch)
        , m_contender(contender)
        , m_env(env)
        , m_log(logFile)
        , m_prefixes(prefixes)
        , m_memoryAfter(memoryAfter)
    {
    }

    void run(int round, StartSample &start, std::vector<KeySample> &keys);

private:
    void startProgram(StartSample &s);
    void reachTypingWindow(StartSample &s);
    bool searchHasFocus();
    void typePass(int round, int pace, StartSample &s, std::vector<KeySample> &keys);
    void requireRunning(const char *when);

    ScreenWatch &m_watch;
    const Contender &m_contender;
    EnvironmentChanges m_env;
    std::string m_log;
    const std::vector<std::string> &m_prefixes;
    int m_memoryAfter;
    std::unique_ptr<Process> m_process;
};

void Round::requireRunning(const char *when)
{
    if (!m_process->running())
        throw std::runtime_error(m_contender.name + " ended " + when + "; its output (" + m_log + "):\n"
                                 + readFile(m_log));
}

void Round::run(int round, StartSample &start, std::vector<KeySample> &keys)
{
    start.round = round;
    start.contender = m_contender.name;
    // The tick below reads this round's locals: it goes with them.
    struct TickReset {
        ScreenWatch &w;
        ~TickReset() { w.setTick({}); }
    } tickReset{m_watch};

    startProgram(start);
    reachTypingWindow(start);
    for (int pace : kPaces)
        typePass(round, pace, start, keys);
    m_process->stop(2000);
}

void Round::startProgram(StartSample &s)
{
    m_watch.dropTarget();
    m_process = std::make_unique<Process>(m_contender.argv, m_env, m_log);
    const double t0 = m_process->startedAt();
    const pid_t pid = m_process->pid();
    m_watch.setTick([&s, t0, pid] {
        if (s.rss3sKb < 0 && nowMs() >= t0 + kMemoryAfterStartMs)
            s.rss3sKb = readMemory(pid).rssKb;
    });
    const double mapped = m_watch.waitForWindow(m_contender.title, t0 + kStartLimitMs,
                                                [this] { return !m_process->running(); });
    requireRunning("before its window appeared");
    if (mapped < 0)
        throw std::runtime_error(m_contender.name + " showed no window titled \"" + m_contender.title + "\" within "
                                 + std::to_string(int(kStartLimitMs / 1000)) + " s");
    const double settled = m_watch.waitQuiet(mapped, kQuietMs, mapped + kStartLimitMs, kStartLimitMs);
    s.mappedMs = mapped - t0;
    s.firstDamageMs = m_watch.damage().empty() ? -1 : m_watch.damage().front() - t0;
    s.settledMs = settled < 0 ? -1 : settled - t0;
    m_watch.pump(t0 + kMemoryAfterStartMs + 1, [&s] { return s.rss3sKb >= 0; });
    requireRunning("after its window appeared");
}

// Waits a little for the window manager to give the window the keyboard.
bool waitForFocus(ScreenWatch &watch)
{
    watch.pump(nowMs() + 2000, [&] { return watch.targetHasFocus(); });
    return watch.targetHasFocus();
}

// The keyboard is on the window and a text caret blinks in it: only a
// focused line edit draws one.
bool Round::searchHasFocus()
{
    if (!waitForFocus(m_watch))
        return false;
    m_watch.pump(nowMs() + 1500, [&] { return m_watch.lastCaret().at >= 0; });
    return m_watch.lastCaret().at >= 0;
}

void Round::reachTypingWindow(StartSample &s)
{
    if (m_contender.switchKey != NoSymbol) {
        if (!waitForFocus(m_watch))
            throw std::runtime_error(m_contender.name + "'s first window did not get the keyboard focus");
        const double pressed = nowMs();
        m_watch.pressKey(m_contender.switchKey, true);
        const double mapped = m_watch.waitForWindow(m_contender.typingTitle, pressed + kStartLimitMs,
                                                    [this] { return !m_process->running(); });
        requireRunning("after the switching key");
        if (mapped < 0)
            throw std::runtime_error(m_contender.name + " showed no window titled \"" + m_contender.typingTitle
                                     + "\" after the switching key");
        const double settled = m_watch.waitQuiet(mapped, kQuietMs, mapped + kStartLimitMs, kStartLimitMs);
        s.switchMappedMs = mapped - pressed;
        s.switchSettledMs = settled < 0 ? -1 : settled - pressed;
    }
    s.typingFocus = searchHasFocus();
    if (!s.typingFocus && m_contender.searchClick) {
        std::fprintf(stderr, "bench_screen: %s: no caret in the search field; clicking into it\n",
                     m_contender.name.c_str());
        m_watch.click(m_contender.searchClick->first, m_contender.searchClick->second);
        m_watch.waitQuiet(nowMs(), kQuietMs, nowMs() + kSettleLimitMs);
        s.typingFocus = searchHasFocus();
    }
    if (!s.typingFocus)
        std::fprintf(stderr, "bench_screen: %s: the search field does not seem to have the keyboard focus\n",
                     m_contender.name.c_str());
}

void Round::typePass(int round, int pace, StartSample &s, std::vector<KeySample> &keys)
{
    bool firstWord = true;
    for (size_t w = 0; w < m_prefixes.size(); ++w) {
        requireRunning("while words were typed");
        // Clears the field (the first time also whatever the window put
        // there), then waits for the screen to be quiet.
        m_watch.pressKey(XK_End);
        m_watch.tapKey(XK_BackSpace, firstWord ? 64 : 12);
        firstWord = false;
        m_watch.clearDamage();
        const double cleared = nowMs();
        m_watch.waitQuiet(cleared, kQuietMs, cleared + kSettleLimitMs);

        const std::string &prefix = m_prefixes[w];
        for (size_t k = 0; k < prefix.size(); ++k) {
            m_watch.clearDamage();
            const double pressed = m_watch.typeCharacter(prefix[k]);
            if (pressed < 0)
                throw std::runtime_error(std::string("no key on the keyboard types '") + prefix[k] + "'");
            KeySample key;
            key.round = round;
            key.contender = m_contender.name;
            key.paceMs = pace;
            key.word = int(w);
            key.key = int(k);
            key.character = prefix[k];
            double last = -1;
            if (k + 1 < prefix.size()) {
                m_watch.pump(pressed + pace); // the next key is pressed then
                if (!m_watch.damage().empty())
                    last = m_watch.damage().back();
            } else {
                last = m_watch.waitQuiet(pressed, kQuietMs, pressed + kSettleLimitMs, kFirstDrawWaitMs);
            }
            const std::vector<double> &d = m_watch.damage();
            key.events = int(d.size());
            key.firstMs = d.empty() ? -1 : d.front() - pressed;
            key.lastMs = last < 0 ? -1 : last - pressed;
            keys.push_back(key);
        }
        if (pace == kPaces[0] && int(w) + 1 == std::min(m_memoryAfter, int(m_prefixes.size())))
            s.afterWords = readMemory(m_process->pid());
    }
}

std::string joinArguments(int argc, char **argv)
{
    std::string line;
    for (int i = 0; i < argc; ++i) {
        std::string a = argv[i];
        const bool plain = !a.empty() && a.find_first_of(" \t'\"\\$`*?[]{}()<>|&;!#~") == std::string::npos;
        line += (i ? " " : "") + (plain ? a : "'" + replaced(a, "'", "'\\''") + "'");
    }
    return line;
}

int runBench(const Options &o, const std::string &commandLine)
{
    const std::string loadBefore = loadAverage();

    // The words: each store's English headwords, and the prefixes typed.
    std::vector<std::vector<std::string>> headwords;
    std::vector<std::vector<std::string>> prefixes;
    for (const std::string &store : o.stores) {
        headwords.push_back(englishHeadwords(store));
        prefixes.push_back(spreadPrefixes(headwords.back(), o.words, kPrefixLetters));
    }
    // For a store without English words: the prefixes of --prefixes-from,
    // else of the first store given that has some.
    std::string donor;
    std::vector<std::string> donorPrefixes;
    if (!o.prefixesFrom.empty()) {
        donor = o.prefixesFrom;
        donorPrefixes = spreadPrefixes(englishHeadwords(donor), o.words, kPrefixLetters);
    }
    for (size_t i = 0; i < o.stores.size() && donorPrefixes.empty(); ++i)
        donor = o.stores[i], donorPrefixes = prefixes[i];
    if (donorPrefixes.empty())
        throw std::runtime_error("no store has English headwords of 5 letters to type; name one with --prefixes-from");

    const TempFolder session("bench-screen");
    const std::string logs = o.logDir.empty() ? session.path() : o.logDir;
    Desktop desktop(logs);
    ScreenWatch watch(desktop.display());
    std::fprintf(stderr, "bench_screen: Xvfb with openbox on %s\n", desktop.display().c_str());

    std::vector<StoreRun> runs;
    for (size_t si = 0; si < o.stores.size(); ++si) {
        const std::string &store = o.stores[si];
        StoreRun run;
        run.storeFolder = store;
        run.headwordCount = int(headwords[si].size());
        if (prefixes[si].empty()) {
            prefixes[si] = donorPrefixes;
            run.wordsNote = "this store has no English headwords of 5 letters: the prefixes are those of " + donor;
        }
        run.memoryAfterWords = std::min(o.memoryAfter, int(prefixes[si].size()));
        run.paces.assign(std::begin(kPaces), std::end(kPaces));
        // Kept with the logs: the bare list's words, and the prefixes typed.
        const std::string wordsFile = logs + "/words-" + std::to_string(si + 1) + ".txt";
        {
            std::ofstream out(wordsFile);
            for (const std::string &w : headwords[si])
                out << replaced(replaced(w, "\n", " "), "\r", " ") << '\n';
            std::ofstream typed(logs + "/prefixes-" + std::to_string(si + 1) + ".txt");
            for (const std::string &p : prefixes[si])
                typed << p << '\n';
        }

        std::vector<Contender> contenders;
        contenders.push_back({"Nivra", "Nivra Hindi to English Dictionary", {o.program}, XK_e,
                              "Nivra English to Hindi Dictionary", std::make_pair(kNivraSearchX, kNivraSearchY)});
        contenders.push_back({"Bare Qt", "Bare Qt word list", {BARE_WORDLIST, wordsFile}, NoSymbol, {},
                              std::make_pair(kBareSearchX, kBareSearchY)});
        for (const auto &[title, command] : o.peers) {
            std::string name = title;
            while (std::any_of(contenders.begin(), contenders.end(), [&](const Contender &c) { return c.name == name; }))
                name += " (2)";
            const std::string line = replaced(replaced(command, "{words}", wordsFile), "{store}", store);
            contenders.push_back({name, title, {"/bin/sh", "-c", "exec " + line}, NoSymbol, {}, std::nullopt});
        }
        for (const Contender &c : contenders)
            run.contenders.push_back(c.name);

        for (int round = 1; round <= o.rounds; ++round) {
            for (const Contender &c : contenders) {
                PrivateHome home;
                EnvironmentChanges env = home.environment();
                env["DISPLAY"] = desktop.display();
                env["XAUTHORITY"] = std::nullopt;
                env["WAYLAND_DISPLAY"] = std::nullopt;
                env["QT_QPA_PLATFORM"] = "xcb";
                // Nothing of the user's desktop session is reached.
                env["DBUS_SESSION_BUS_ADDRESS"] = std::nullopt;
                env["SESSION_MANAGER"] = std::nullopt;
                env["NIVRA_STORE_DIR"] = store;
                env["NIVRA_STORE_PASSWORD"] = std::nullopt;
                const std::string log = logs + "/" + std::to_string(si + 1) + "-" + std::to_string(round) + "-"
                    + fileSafe(c.name) + ".log";
                StartSample start;
                const size_t keysBefore = run.keys.size();
                Round(watch, c, env, log, prefixes[si], o.memoryAfter).run(round, start, run.keys);
                run.starts.push_back(start);
                if (o.verbose) {
                    int drew = 0;
                    for (size_t k = keysBefore; k < run.keys.size(); ++k)
                        drew += run.keys[k].firstMs >= 0;
                    std::fprintf(stderr,
                                 "  store %zu round %d %-12s mapped %7.1f first %7.1f settled %7.1f ms, "
                                 "rss3s %ld kB, switch settled %.1f ms, focus %d, keys drawn %d/%zu\n",
                                 si + 1, round, c.name.c_str(), start.mappedMs, start.firstDamageMs, start.settledMs,
                                 start.rss3sKb, start.switchSettledMs, start.typingFocus ? 1 : 0, drew,
                                 run.keys.size() - keysBefore);
                } else {
                    std::fprintf(stderr, "  store %zu round %d/%d %s done\n", si + 1, round, o.rounds, c.name.c_str());
                }
                // A moment for the X server and the machine to settle between programs.
                watch.pump(nowMs() + 500);
            }
        }
        runs.push_back(std::move(run));
    }
    const std::string loadAfter = loadAverage();

    std::cout << "Command: `" << commandLine << "`\n\n"
              << "Load average (1, 5, 15 min): " << loadBefore << " at the start, " << loadAfter << " at the end\n\n";
    for (size_t si = 0; si < runs.size(); ++si) {
        const StoreRun &run = runs[si];
        std::cout << "### Store " << run.storeFolder << "\n\n"
                  << o.rounds << " rounds; " << run.headwordCount << " English headwords listed; "
                  << prefixes[si].size() << " prefixes typed in each pass:";
        for (const std::string &p : prefixes[si])
            std::cout << ' ' << p;
        std::cout << "\n";
        if (!run.wordsNote.empty())
            std::cout << "(" << run.wordsNote << ")\n";
        std::cout << '\n';
        writeTable(std::cout, run);
        std::cout << '\n';
    }
    std::cout.flush();
    if (!o.raw.empty()) {
        std::ofstream raw(o.raw);
        for (size_t si = 0; si < runs.size(); ++si)
            writeRaw(raw, runs[si], si == 0);
        if (!raw)
            throw std::runtime_error("cannot write " + o.raw);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    try {
        options = parseOptions(argc, argv);
    } catch (const std::invalid_argument &e) {
        std::fprintf(stderr, "bench_screen: %s\n\n%s", e.what(), kUsage);
        return 2;
    }
    installInterruptHandler();
    try {
        return runBench(options, joinArguments(argc, argv));
    } catch (const Interrupted &) {
        std::fprintf(stderr, "bench_screen: interrupted; the programs and the X server are stopped\n");
        return 130;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_screen: %s\n", e.what());
        return 1;
    }
}
