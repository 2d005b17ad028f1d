#pragma once

#include <QString>
#include <variant>

namespace tivora::widgets {

// A link line under an error: its words, and the web address a tap opens (empty: a
// line that opens nothing).
struct ErrorLink
{
    QString text;
    QString link;
    bool operator==(const ErrorLink&) const = default;
};

// What may come with an error besides its text: nothing, a text (no link line), or a
// link record.
using ErrorData = std::variant<std::monostate, QString, ErrorLink>;

// What a callout's content offers to receive an error.
class IErrorContent
{
public:
    virtual ~IErrorContent() = default;

    virtual const QString& text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual const QString& title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual const ErrorData& data() const = 0;
    virtual void setData(const ErrorData& data) = 0;

protected:
    IErrorContent() = default;
    IErrorContent(const IErrorContent&) = default;
    IErrorContent& operator=(const IErrorContent&) = default;
};

} // namespace tivora::widgets
