/*
 * Checks how plain notes become markup with clickable links, from three sides. A table of cases
 * fixes the rules one by one, random short texts are compared with a regular expression that
 * states the same rules, and very long texts show that size and repetition change nothing. The two
 * helpers build expected texts for the tables.
 */
#include <random>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "model/vos/NotesMarkup.h"

namespace tivora::model {
namespace {

// Puts the text in as it is, both as the target and as the visible part, so the caller must pass
// it already escaped: a link holding "a=1&b=2" is expected with "&amp;" in both places.
std::string link(const std::string& run)
{
    return "<u><a href=\"event:" + run + "\">" + run + "</a></u>";
}

std::string repeat(const std::string& piece, std::size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

struct MarkupCase
{
    const char* scenario;
    std::string notes;
    std::string expected;
};

// Notes are escaped and their links marked up; the start kinds, the body and the end
// character decide what a link covers.
TEST(NotesMarkup, MarksUpLinksOfEveryStartKind)
{
    const MarkupCase cases[] = {
        {"no link", "call Bob", "call Bob"},
        {"the three escapes", "Tom & Jerry <3 >_<", "Tom &amp; Jerry &lt;3 &gt;_&lt;"},
        {"https with host and path", "see https://example.com/path/page.html now",
         "see " + link("https://example.com/path/page.html") + " now"},
        {"http needs two characters after it", "http://a or http://ab", "http://a or " + link("http://ab")},
        {"a start alone", "http:// and www.", "http:// and www."},
        {"www", "www.example.com", link("www.example.com")},
        {"ftp", "get ftp.example.org", "get " + link("ftp.example.org")},
        {"letter case of the start", "HTTPS://EXAMPLE.COM/X and FTP.Example.ORG",
         link("HTTPS://EXAMPLE.COM/X") + " and " + link("FTP.Example.ORG")},
        {"a bare host with one dot stays plain", "visit example.com today", "visit example.com today"},
        {"the same host with a path", "example.com/docs", link("example.com/docs")},
        {"a host with two dots", "mail.example.com", link("mail.example.com")},
        {"ends at the last letter, digit or slash", "Read http://example.com/a. Then http://x.io/b/, ok",
         "Read " + link("http://example.com/a") + ". Then " + link("http://x.io/b/") + ", ok"},
        {"brackets and quotes are no body characters", "(see www.example.com/x?) \"www.a.bc\"",
         "(see " + link("www.example.com/x") + "?) \"" + link("www.a.bc") + "\""},
        {"an ampersand inside a link", "http://example.com/?a=1&b=2", link("http://example.com/?a=1&amp;b=2")},
        {"a link between angle brackets", "<http://example.com>", "&lt;" + link("http://example.com") + "&gt;"},
        {"a less-than sign inside a link", "http://a.com/<b>", link("http://a.com/&lt;b") + "&gt;"},
        {"two links", "a http://x.io/1 b www.y.org", "a " + link("http://x.io/1") + " b " + link("www.y.org")},
        {"digits and dots are no host name", "version 1.2.3.4/x", "version 1.2.3.4/x"},
        {"only ASCII letters are body characters", "naïve www.exämple.com", "naïve " + link("www.ex") + "ämple.com"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        EXPECT_EQ(NotesMarkup::toHtml(c.notes), c.expected);
    }
}

// The scanner gives what the link pattern of the notes gives as a regular expression,
// on short texts made of the characters that matter.
TEST(NotesMarkup, AgreesWithTheLinkPatternOnShortTexts)
{
    // The pattern knows lower case only and the replacement escapes nothing. The comparison
    // therefore holds only while the alphabet and the seeds have no capitals and no &, < or >.
    const std::regex pattern(R"(((https?://|www\.|ftp\.|[a-z0-9.\-]+\.[a-z]{2,4})[a-z0-9\-?%,./#!;@:=+~_]+[a-z0-9/]))");
    const std::string alphabet = "htpswfco.:/-x1 ,;?()";
    // A fixed seed repeats the same texts on each run with the same standard library, so a failing
    // text can be reproduced.
    std::mt19937 random(20250307);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 24);
    const char* const seeds[] = {"http://", "https://", "www.", "ftp.", "co.com", ".co"};
    std::uniform_int_distribution<std::size_t> seed(0, std::size(seeds) - 1);
    for (int round = 0; round < 4000; ++round) {
        std::string notes;
        int size = length(random);
        for (int i = 0; i < size; ++i) {
            // One step in twenty adds a whole link start, since single characters would rarely
            // spell one. A text can thus be longer than 24 characters.
            if (pick(random) == 0)
                notes += seeds[seed(random)];
            else
                notes += alphabet[pick(random)];
        }
        SCOPED_TRACE(notes);
        ASSERT_EQ(NotesMarkup::toHtml(notes), std::regex_replace(notes, pattern, "<u><a href=\"event:$1\">$1</a></u>"));
    }
}

// Long notes finish in one pass and never crash, whatever their shape.
TEST(NotesMarkup, HandlesTwoHundredThousandCharacters)
{
    const std::size_t size = 200000;
    // Piece counts are rounded down, so "ab." is repeated 66,666 times. The last dot of such a run
    // stays outside the link, because a link can't end in a dot; the expected text has one piece
    // fewer inside, then "ab", and the dot after the closing tags.
    const MarkupCase cases[] = {
        {"one letter", std::string(size, 'a'), std::string(size, 'a')},
        {"hyphens", std::string(size, '-'), std::string(size, '-')},
        {"ampersands", std::string(size, '&'), repeat("&amp;", size)},
        {"one host name with its dot at the very end", repeat("a.", size / 2) + "com/x",
         link(repeat("a.", size / 2) + "com/x")},
        {"dots followed by letters throughout", repeat("ab.", size / 3),
         link(repeat("ab.", size / 3 - 1) + "ab") + "."},
        {"www throughout", repeat("www.", size / 4), link(repeat("www.", size / 4 - 1) + "www") + "."},
        {"many short links", repeat("http://ab ", size / 10), repeat(link("http://ab") + " ", size / 10)},
        {"angle brackets", repeat("<>", size / 2), repeat("&lt;&gt;", size / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        EXPECT_EQ(NotesMarkup::toHtml(c.notes), c.expected);
    }
}

} // namespace
} // namespace tivora::model
