// What the fuzzers check of an output beyond "no crash": each finding stops
// the run with a message, so that libFuzzer keeps the input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rally::fuzz {

// Prints `what` (and `detail`, made printable) and aborts when !ok.
void Require(bool ok, std::string_view what, std::string_view detail = {});

// Well-formed UTF-8 without control characters but tab and line feed: text
// that may go to a terminal or into a page as it is.
bool IsPlainUtf8(std::string_view text);

// The first fault of an XML document (one root element, tags that match,
// attributes quoted once each, & only in entity references, UTF-8 of XML's
// characters), or nothing.
std::optional<std::string> XmlFault(std::string_view xml);

// The same for a page written as XML is, but in HTML's own terms: boolean
// attributes, void elements without end tags, scripts and styles as raw
// text. Every other element must be closed, so that an end tag or a quote
// from a request cannot hide among optional ones.
std::optional<std::string> HtmlFault(std::string_view html);

}  // namespace rally::fuzz
