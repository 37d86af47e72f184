// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include "../benchclock.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

namespace screenbench {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

std::string number(double v, int decimals = 1)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// A key that drew nothing before the next press counts as later than any
// key that did: it sorts last, and a median or p90 that falls on such keys
// reads "> pace".
std::string keyFigure(std::vector<double> v, int paceMs)
{
    if (v.empty())
        return "–";
    auto show = [&](double x) { return std::isinf(x) ? ">" + std::to_string(paceMs) : number(x); };
    return show(quantile(v, 0.5)) + " / " + show(quantile(v, 0.9));
}

std::string medianOf(std::vector<double> v, const std::function<std::string(double)> &show)
{
    return v.empty() ? "–" : show(quantile(std::move(v), 0.5));
}

std::string ms(double v) { return number(v) + " ms"; }
std::string mib(double kb) { return number(kb / 1024.0) + " MiB"; }

} // namespace

void writeTable(std::ostream &out, const StoreRun &run)
{
    out << "| " << run.storeFolder << " |";
    for (const std::string &c : run.contenders)
        out << ' ' << c << " |";
    out << "\n|---|";
    for (size_t i = 0; i < run.contenders.size(); ++i)
        out << "--:|";
    out << '\n';

    auto row = [&](const std::string &label, const std::function<std::string(const std::string &)> &cell) {
        out << "| " << label << " |";
        for (const std::string &c : run.contenders)
            out << ' ' << cell(c) << " |";
        out << '\n';
    };
    auto keyValues = [&](const std::string &c, int pace, bool last) {
        std::vector<double> v;
        for (const KeySample &k : run.keys)
            if (k.contender == c && k.paceMs == pace) {
                const double x = last ? k.lastMs : k.firstMs;
                v.push_back(x < 0 ? kNever : x);
            }
        return v;
    };
    auto startValues = [&](const std::string &c, const std::function<double(const StartSample &)> &get) {
        std::vector<double> v;
        for (const StartSample &s : run.starts)
            if (s.contender == c && get(s) >= 0)
                v.push_back(get(s));
        return v;
    };

    for (int pace : run.paces) {
        for (bool last : {false, true})
            row("key → " + std::string(last ? "last" : "first") + " damage, " + std::to_string(pace)
                    + " ms pace, median / p90 (ms)",
                [&](const std::string &c) { return keyFigure(keyValues(c, pace, last), pace); });
    }
    std::string paceList;
    for (int pace : run.paces)
        paceList += (paceList.empty() ? "" : " / ") + std::to_string(pace);
    row("keys that drew nothing before the next press, " + paceList + " ms pace", [&](const std::string &c) {
        std::string cell;
        for (int pace : run.paces) {
            const std::vector<double> v = keyValues(c, pace, false);
            int none = 0;
            for (double x : v)
                none += std::isinf(x);
            cell += (cell.empty() ? "" : " / ") + (v.empty() ? std::string("–") : number(100.0 * none / double(v.size()), 0) + "%");
        }
        return cell;
    });
    row("start → mapped, median", [&](const std::string &c) {
        return medianOf(startValues(c, [](const StartSample &s) { return s.mappedMs; }), ms);
    });
    row("start → settled, median", [&](const std::string &c) {
        return medianOf(startValues(c, [](const StartSample &s) { return s.settledMs; }), ms);
    });
    row("mapped → first damage, median", [&](const std::string &c) {
        return medianOf(startValues(c,
                                    [](const StartSample &s) {
                                        return s.firstDamageMs >= 0 ? s.firstDamageMs - s.mappedMs : -1.0;
                                    }),
                        ms);
    });
    row("VmRSS 3 s after start, median", [&](const std::string &c) {
        return medianOf(startValues(c, [](const StartSample &s) { return double(s.rss3sKb); }), mib);
    });
    const std::string after = " after " + std::to_string(run.memoryAfterWords) + " words, median";
    row("VmRSS" + after, [&](const std::string &c) {
        return medianOf(startValues(c, [](const StartSample &s) { return double(s.afterWords.rssKb); }), mib);
    });
    row("VmHWM" + after, [&](const std::string &c) {
        return medianOf(startValues(c, [](const StartSample &s) { return double(s.afterWords.hwmKb); }), mib);
    });
    row("RssAnon" + after, [&](const std::string &c) {
        return medianOf(startValues(c, [](const StartSample &s) { return double(s.afterWords.anonKb); }), mib);
    });
    row("switch key → typing window settled, median", [&](const std::string &c) {
        return medianOf(startValues(c, [](const StartSample &s) { return s.switchSettledMs; }), ms);
    });
    row("rounds / rounds with the search field focused", [&](const std::string &c) {
        int rounds = 0, focused = 0;
        for (const StartSample &s : run.starts)
            if (s.contender == c)
                ++rounds, focused += s.typingFocus;
        return std::to_string(rounds) + " / " + std::to_string(focused);
    });
}

void writeRaw(std::ostream &out, const StoreRun &run, bool header)
{
    // One value a row: store, round, contender, what, pace, word, key,
    // character, value (ms or kB; -1: not seen), damage events.
    if (header)
        out << "store,round,contender,measure,pace_ms,word,key,character,value,events\n";
    auto line = [&](int round, const std::string &contender, const char *measure, int pace, int word, int key,
                    char ch, double value, int events) {
        out << '"' << run.storeFolder << "\"," << round << ",\"" << contender << "\"," << measure << ',' << pace << ','
            << word << ',' << key << ',';
        if (ch)
            out << '"' << (ch == '"' ? std::string("\"\"") : std::string(1, ch)) << '"';
        out << ',' << number(value, 3) << ',' << events << '\n';
    };
    for (const StartSample &s : run.starts) {
        line(s.round, s.contender, "start_mapped_ms", 0, -1, -1, 0, s.mappedMs, 0);
        line(s.round, s.contender, "start_first_damage_ms", 0, -1, -1, 0, s.firstDamageMs, 0);
        line(s.round, s.contender, "start_settled_ms", 0, -1, -1, 0, s.settledMs, 0);
        line(s.round, s.contender, "vmrss_3s_kb", 0, -1, -1, 0, double(s.rss3sKb), 0);
        line(s.round, s.contender, "switch_mapped_ms", 0, -1, -1, 0, s.switchMappedMs, 0);
        line(s.round, s.contender, "switch_settled_ms", 0, -1, -1, 0, s.switchSettledMs, 0);
        line(s.round, s.contender, "typing_focus", 0, -1, -1, 0, s.typingFocus ? 1 : 0, 0);
        line(s.round, s.contender, "vmrss_after_words_kb", 0, run.memoryAfterWords, -1, 0, double(s.afterWords.rssKb), 0);
        line(s.round, s.contender, "vmhwm_after_words_kb", 0, run.memoryAfterWords, -1, 0, double(s.afterWords.hwmKb), 0);
        line(s.round, s.contender, "rssanon_after_words_kb", 0, run.memoryAfterWords, -1, 0,
             double(s.afterWords.anonKb), 0);
    }
    for (const KeySample &k : run.keys) {
        line(k.round, k.contender, "key_first_damage_ms", k.paceMs, k.word, k.key, k.character, k.firstMs, k.events);
        line(k.round, k.contender, "key_last_damage_ms", k.paceMs, k.word, k.key, k.character, k.lastMs, k.events);
    }
}

} // namespace screenbench
