#include "device/store/store_digest.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>
#include <vector>

namespace bh::sqlite {

namespace {

constexpr std::string_view kVersion = "1";

// FNV-1a, folded to 32 bits: one row's check needs to catch accidents, not attacks.
class Fnv {
public:
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            hash_ ^= c;
            hash_ *= 1099511628211ull;
        }
    }
    void Add(int64_t number) {
        const auto bits = std::bit_cast<uint64_t>(number);
        for (int shift = 0; shift < 64; shift += 8) {
            const char byte = char(bits >> shift);
            Add(std::string_view(&byte, 1));
        }
    }
    uint32_t Value() const { return uint32_t(hash_ ^ (hash_ >> 32)); }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

// The digest's checks, sorted; nothing when the text is none of this game's digests.
std::optional<std::vector<uint32_t>> ParseChecks(std::string_view text, int64_t& saves) {
    auto word = [&text]() {
        const size_t end = std::min(text.find(' '), text.size());
        std::string_view w = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        return w;
    };
    if (word() != kVersion) return std::nullopt;
    const std::string_view count = word();
    auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), saves);
    if (ec != std::errc() || end != count.data() + count.size() || saves < 0) return std::nullopt;
    std::vector<uint32_t> checks;
    while (!text.empty()) {
        const std::string_view hex = word();
        uint32_t check = 0;
        auto [last, error] = std::from_chars(hex.data(), hex.data() + hex.size(), check, 16);
        if (hex.size() != 8 || error != std::errc() || last != hex.data() + hex.size())
            return std::nullopt;
        checks.push_back(check);
    }
    std::sort(checks.begin(), checks.end());
    return checks;
}

}  // namespace

bool IsDigestText(std::string_view text) {
    int64_t saves = 0;
    return text.starts_with(std::string(kVersion) + " ") && ParseChecks(text, saves).has_value();
}

uint32_t RowCheck(std::string_view key, int64_t kind, int storage, int64_t number,
                  std::string_view bytes) {
    Fnv fnv;
    fnv.Add(key);
    fnv.Add(std::string_view("\0", 1));
    fnv.Add(kind);
    fnv.Add(int64_t{storage});
    if (storage == SQLITE_INTEGER)
        fnv.Add(number);
    else
        fnv.Add(bytes);
    return fnv.Value();
}

uint32_t RowCheck(std::string_view key, const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value))
        return RowCheck(key, 0, SQLITE_INTEGER, *i, {});
    if (const auto* f = std::get_if<float>(&value))
        return RowCheck(key, 1, SQLITE_INTEGER, std::bit_cast<uint32_t>(*f), {});
    return RowCheck(key, 2, SQLITE_TEXT, 0, std::get<std::string>(value));
}

// In the rows' key order: the reader sorts the checks, so that a row whose key changed is
// still matched by its check alone.
std::string DigestText(int64_t saves, const RowChecks& checks) {
    std::string text = std::string(kVersion) + " " + std::to_string(saves);
    text.reserve(text.size() + 9 * checks.size());
    static constexpr char kHex[] = "0123456789abcdef";
    for (const auto& [key, check] : checks) {
        text += ' ';
        for (int shift = 28; shift >= 0; shift -= 4) text += kHex[(check >> shift) & 0xf];
    }
    return text;
}

DigestVerdict Verify(const RowChecks& checks, const std::optional<std::string>& digest,
                     bool unreadable, int64_t saves) {
    using State = DigestVerdict::State;
    DigestVerdict verdict;
    int64_t digestSaves = 0;
    std::optional<std::vector<uint32_t>> expected;
    if (digest) expected = ParseChecks(*digest, digestSaves);
    if (unreadable || (digest && !expected)) {
        // Nothing to hold the rows against, though the store kept one: the damage may lie in
        // the digest alone, and the rows are read as they are.
        verdict.state = State::Damaged;
        verdict.unreadable = true;
        return verdict;
    }
    if (!digest) return verdict;
    std::vector<uint32_t> left = std::move(*expected);
    for (const auto& [key, check] : checks) {
        auto it = std::lower_bound(left.begin(), left.end(), check);
        if (it != left.end() && *it == check)
            left.erase(it);
        else
            verdict.unmatched.insert(key);
    }
    verdict.missing = left.size();
    if (verdict.unmatched.empty() && verdict.missing == 0)
        verdict.state = State::Whole;
    else if (digestSaves < saves && verdict.unmatched.contains("#saves"))
        verdict.state = State::Stale;  // an older game counted saves past the digest's
    else
        verdict.state = State::Damaged;
    if (verdict.state == State::Stale) verdict.unmatched.clear();
    return verdict;
}

std::string KeyList(const std::set<std::string, std::less<>>& keys) {
    constexpr size_t kNamed = 3, kLongest = 60;
    std::string text;
    size_t named = 0;
    for (const std::string& key : keys) {
        if (named++ == kNamed) return text + ", …";
        if (named > 1) text += ", ";
        // A damaged key may hold anything: a line end, or a megabyte.
        for (char c : key.substr(0, kLongest)) text += (c >= ' ' && c != 0x7f) ? c : '?';
        if (key.size() > kLongest) text += "…";
    }
    return text;
}

std::string DigestVerdict::Describe() const {
    if (unreadable) return "its digest cannot be read";
    std::string text = "its rows do not match its digest (";
    if (!unmatched.empty()) {
        text += std::to_string(unmatched.size()) + " changed: ";
        text += KeyList(unmatched);
    }
    // A changed row leaves its old check unmatched too: only the checks beyond those are
    // rows that are gone.
    if (missing > unmatched.size())
        text += std::string(unmatched.empty() ? "" : "; ") +
                std::to_string(missing - unmatched.size()) + " missing";
    return text + ")";
}

}  // namespace bh::sqlite
