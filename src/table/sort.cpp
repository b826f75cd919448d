// Sorting by a text key. Our keys share long beginnings (the organisation, the year), so they are sorted
// eight bytes at a time, as integers, and each run of equals goes on to the next eight.
#include "table/sort.h"

#include <array>
#include <bit>
#include <numeric>

#include "table/text.h"

namespace quendra {
namespace {

class Sorter {
public:
    Sorter(std::size_t count, const std::function<std::string_view(std::size_t)>& key) {
        room_.provide(2 * count * sizeof(Entry));
        entries_ = {reinterpret_cast<Entry*>(room_.data()), count};
        spare_ = entries_.data() + count;

        std::uint32_t at = 0;
        for (std::uint32_t number = 0; number < count; ++number) {
            const std::string_view text = trim_right(key(number));
            const Word words = (text.size() + sizeof(Word) - 1) / sizeof(Word);
            keys_.provide((at + 1 + words) * sizeof(Word));
            key_at(at)[0] = words;
            fill_field(reinterpret_cast<char*>(key_at(at + 1)), words * sizeof(Word), text);
            entries_[number] = {.number = number, .key = at};
            at += 1 + words;
        }
    }

    std::vector<std::uint32_t> order() {
        sort(entries_, 0);
        std::vector<std::uint32_t> numbers(entries_.size());
        std::ranges::transform(entries_, numbers.begin(), &Entry::number);
        return numbers;
    }

private:
    using Word = std::uint64_t;
    static constexpr Word blanks = 0x2020202020202020;
    static_assert(std::endian::native == std::endian::little);

    struct Entry {
        Word word;
        std::uint32_t number;
        std::uint32_t key;

        bool operator<(const Entry& other) const {
            return word != other.word ? word < other.word : number < other.number;
        }
    };

    /// A key is its length in words, and then those words.
    Word* key_at(std::uint32_t at) const { return reinterpret_cast<Word*>(keys_.data()) + at; }

    /// The entries agree in their first `depth` words and stand in the order of their numbers.
    void sort(std::span<Entry> entries, std::size_t depth) {
        if (entries.size() < 2 || !load_words(entries, depth)) return;
        if (!std::is_sorted(entries.begin(), entries.end())) sort_by_word(entries);
        for_each_run(entries, &Entry::word, [&](std::span<Entry> run) { sort(run, depth + 1); });
    }

    /// False when every key has ended.
    bool load_words(std::span<Entry> entries, std::size_t depth) const {
        bool any = false;
        for (Entry& entry : entries) {
            const Word* key = key_at(entry.key);
            entry.word = depth < key[0] ? __builtin_bswap64(key[1 + depth]) : blanks;
            any = any || depth < key[0];
        }
        return any;
    }

    /// Deals the entries out by the highest eight bits in which they differ, and then each pile likewise.
    void sort_by_word(std::span<Entry> entries) {
        constexpr std::size_t few = 48;
        if (entries.size() <= few) return std::sort(entries.begin(), entries.end());

        Word differing = 0;
        for (const Entry& entry : entries) differing |= entry.word ^ entries.front().word;
        if (differing == 0) return;
        const int shift = std::max(0, static_cast<int>(std::bit_width(differing)) - 8);
        const auto pile_of = [shift](const Entry& entry) -> std::uint8_t { return entry.word >> shift; };

        std::array<std::uint32_t, 256> ends{};
        for (const Entry& entry : entries) ++ends[pile_of(entry)];
        std::exclusive_scan(ends.begin(), ends.end(), ends.begin(), 0U);
        for (const Entry& entry : entries) spare_[ends[pile_of(entry)]++] = entry;
        std::copy_n(spare_, entries.size(), entries.begin());

        std::uint32_t start = 0;
        for (const std::uint32_t end : ends) {
            if (end - start > 1) sort_by_word(entries.subspan(start, end - start));
            start = end;
        }
    }

    Pages keys_;
    Pages room_;
    std::span<Entry> entries_;
    Entry* spare_;
};

}  // namespace

std::vector<std::uint32_t> order_by_key(std::size_t count,
                                        const std::function<std::string_view(std::size_t)>& key) {
    return Sorter{count, key}.order();
}

}  // namespace quendra
