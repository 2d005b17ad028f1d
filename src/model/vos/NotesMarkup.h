#pragma once

#include <string>
#include <string_view>

namespace tivora::model {

// Turns the plain notes of a task into the marked-up text a rich text view shows.
class NotesMarkup
{
public:
    // Escapes "&", "<" and ">" and wraps every link-like run in
    // <u><a href="event:RUN">RUN</a></u>. Runs of the escaped text start with "http://",
    // "https://", "www.", "ftp." or a host name with a dot and two to four letters, take
    // the longest body that follows and end at its last letter, digit or "/". A run never
    // ends inside an escaped character, so "<http://a.com>" links "http://a.com" alone.
    // Linear in the length of the notes.
    static std::string toHtml(std::string_view notes);
};

} // namespace tivora::model
