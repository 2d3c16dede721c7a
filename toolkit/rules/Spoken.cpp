// What assistive technology is told of the controls' texts: blanks, lines, sentences, texts in turn.
#include "rules/Spoken.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace toolkit::rules {
namespace {

// Unicode's White_Space property, which is what a reader of the text sees as no text.
bool IsBlank(char32_t c) {
    constexpr std::array<char32_t, 9> kSingles{0x20, 0x85, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) ||
           std::find(kSingles.begin(), kSingles.end(), c) != kSingles.end();
}

// The code point that starts at text[at], and how many bytes it takes; a byte that starts no sequence
// stands for itself (it is no blank).
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    if (length == 1 || at + length > text.size()) return {lead, 1};
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next >> 6) != 0x2) return {lead, 1};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

bool EndsSentence(std::string_view line) {
    for (std::string_view end : {".", "!", "?", ":", ";", "…"})
        if (line.ends_with(end)) return true;
    return false;
}

}  // namespace

bool BlankOnly(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, length] = CodePointAt(text, at);
        if (!IsBlank(c)) return false;
        at += length;
    }
    return true;
}

std::string OneLine(std::string_view text) {
    std::string line;
    bool blank = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, length] = CodePointAt(text, at);
        if (IsBlank(c)) {
            blank = !line.empty();
        } else {
            if (blank) line += ' ';
            blank = false;
            line.append(text.substr(at, length));
        }
        at += length;
    }
    return line;
}

std::string AsSentence(std::string_view text) {
    // The end of the last word: the blanks after it stay after the full stop.
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, length] = CodePointAt(text, at);
        at += length;
        if (!IsBlank(c)) end = at;
    }
    if (end == 0 || EndsSentence(text.substr(0, end))) return std::string(text);
    std::string sentence(text.substr(0, end));
    sentence += '.';
    sentence += text.substr(end);
    return sentence;
}

std::string TextsInTurn(const std::vector<std::string>& texts) {
    std::string said;
    for (const std::string& text : texts) {
        if (BlankOnly(text)) continue;
        if (!said.empty()) said += ' ';
        said += OneLine(AsSentence(text));
    }
    return said;
}

std::optional<std::size_t> NextItem(std::size_t count, std::optional<std::size_t> at, bool forward) {
    if (count == 0) return std::nullopt;
    if (!at || *at >= count) return forward ? 0 : count - 1;
    if (forward) return *at + 1 < count ? std::optional<std::size_t>(*at + 1) : std::nullopt;
    return *at > 0 ? std::optional<std::size_t>(*at - 1) : std::nullopt;
}

}  // namespace toolkit::rules
