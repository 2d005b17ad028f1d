#include "model/vos/NotesMarkup.h"

#include <algorithm>

namespace tivora::model {

namespace {

constexpr std::size_t none = std::string_view::npos;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Characters a run may hold. Every character a start consists of is one of them, which
// is what lets the scanner decide a run's extent before it knows how the run starts.
bool isBody(char c)
{
    if (isLetter(c) || isDigit(c))
        return true;
    switch (c) {
    case '-':
    case '?':
    case '%':
    case ',':
    case '.':
    case '/':
    case '&':
    case '#':
    case '!':
    case ';':
    case '@':
    case ':':
    case '=':
    case '+':
    case '~':
    case '_':
        return true;
    default:
        return false;
    }
}

bool isEnd(char c)
{
    return isLetter(c) || isDigit(c) || c == '/';
}

bool isHostChar(char c)
{
    return isLetter(c) || isDigit(c) || c == '.' || c == '-';
}

bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    if (text.size() - at < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

std::string escape(std::string_view notes)
{
    std::string out;
    out.reserve(notes.size() + notes.size() / 8);
    for (char c : notes) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Every "&" of the escaped text begins an entity that escaping wrote.
std::size_t entityLength(std::string_view text, std::size_t at)
{
    std::size_t length = at + 1 < text.size() && text[at + 1] == 'a' ? 5 : 4;
    return std::min(length, text.size() - at);
}

// The leftmost position in [from, last) where a run ending at `last` can start, or none.
// A start is valid when at least one body character lies between its end and `last`.
// The host-name run and the next dot followed by two letters are found by cursors that
// only move forward, so the search is linear in the span.
std::size_t findRunStart(std::string_view text, std::size_t from, std::size_t last)
{
    std::size_t hostEnd = from; // end of the host-character run holding the position
    std::size_t dot = none;     // first dot followed by two letters at or after dotFrom
    std::size_t dotFrom = from; // where the search for that dot resumes
    bool dotsLeft = true;
    for (std::size_t p = from; p < last; ++p) {
        if ((startsWithNoCase(text, p, "http://") && p + 7 < last) ||
            (startsWithNoCase(text, p, "https://") && p + 8 < last) ||
            ((startsWithNoCase(text, p, "www.") || startsWithNoCase(text, p, "ftp.")) && p + 4 < last))
            return p;
        if (!isHostChar(text[p]))
            continue;
        if (p >= hostEnd) {
            hostEnd = p;
            while (hostEnd < last && isHostChar(text[hostEnd]))
                ++hostEnd;
        }
        // The host name needs one character before its dot.
        if (dotsLeft && (dot == none || dot < p + 1)) {
            dot = none;
            for (std::size_t d = std::max(dotFrom, p + 1); d + 3 < last; ++d) {
                if (text[d] == '.' && isLetter(text[d + 1]) && isLetter(text[d + 2])) {
                    dot = d;
                    break;
                }
            }
            dotsLeft = dot != none;
            dotFrom = dotsLeft ? dot + 1 : last;
        }
        if (dot != none && dot < hostEnd && dot + 3 < last)
            return p;
    }
    return none;
}

void appendLink(std::string& out, std::string_view run)
{
    out += "<u><a href=\"event:";
    out += run;
    out += "\">";
    out += run;
    out += "</a></u>";
}

} // namespace

std::string NotesMarkup::toHtml(std::string_view notes)
{
    const std::string text = escape(notes);
    const std::string_view view = text;
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t i = 0;
    while (i < view.size()) {
        if (!isBody(view[i])) {
            out += view[i++];
            continue;
        }
        // One span of body characters holds at most one run: a run ends at the span's
        // last end character, so nothing after it can end another.
        std::size_t spanStart = i;
        std::size_t last = none;
        while (i < view.size() && isBody(view[i])) {
            if (view[i] == '&') {
                i += entityLength(view, i);
                continue;
            }
            if (isEnd(view[i]))
                last = i;
            ++i;
        }
        std::size_t start = last == none ? none : findRunStart(view, spanStart, last);
        if (start == none) {
            out += view.substr(spanStart, i - spanStart);
            continue;
        }
        out += view.substr(spanStart, start - spanStart);
        appendLink(out, view.substr(start, last + 1 - start));
        out += view.substr(last + 1, i - last - 1);
    }
    return out;
}

} // namespace tivora::model
