// Sorting by a text key. Our keys share long beginnings (the organisation, the year), so they are sorted
// eight bytes at a time, as integers, and each run of equals goes on to the next eight.
#include "table/sort.h"

#include <span>

#include "platform/pages.h"
#include "table/text.h"

namespace quendra {
namespace {

class Sorter {
public:
    Sorter(std::size_t count, const std::function<std::string_view(std::size_t)>& key) : entries_(count) {
        starts_.reserve(count + 1);
        starts_.push_back(0);
        for (std::uint32_t number = 0; number < count; ++number) {
            const std::string_view text = trim_right(key(number));
            const std::size_t width = (text.size() + word_size - 1) / word_size * word_size;
            keys_.provide(starts_.back() + width);
            fill_field(keys_.data() + starts_.back(), width, text);
            starts_.push_back(static_cast<std::uint32_t>(starts_.back() + width));
            entries_[number].number = number;
        }
    }

    std::vector<std::uint32_t> order() {
        sort(entries_, 0);
        std::vector<std::uint32_t> numbers(entries_.size());
        std::ranges::transform(entries_, numbers.begin(), &Entry::number);
        return numbers;
    }

private:
    static constexpr std::size_t word_size = sizeof(std::uint64_t);
    static constexpr std::uint64_t blanks = 0x2020202020202020;

    struct Entry {
        std::uint64_t word;
        std::uint32_t number;

        bool operator<(const Entry& other) const {
            return word != other.word ? word < other.word : number < other.number;
        }
    };

    /// The entries agree in their first `depth` bytes and stand in the order of their numbers.
    void sort(std::span<Entry> entries, std::size_t depth) {
        if (entries.size() < 2 || !load_words(entries, depth)) return;
        if (!std::is_sorted(entries.begin(), entries.end())) std::sort(entries.begin(), entries.end());
        for (auto run = entries.begin(); run != entries.end();) {
            const auto end =
                std::find_if(run, entries.end(), [&](const Entry& e) { return e.word != run->word; });
            sort({run, end}, depth + word_size);
            run = end;
        }
    }

    /// False when every key has ended.
    bool load_words(std::span<Entry> entries, std::size_t depth) const {
        bool any = false;
        for (Entry& entry : entries) {
            const std::size_t at = starts_[entry.number] + depth;
            entry.word = blanks;
            if (at >= starts_[entry.number + 1]) continue;
            any = true;
            for (const unsigned char byte : std::string_view{keys_.data() + at, word_size}) {
                entry.word = entry.word << 8U | byte;
            }
        }
        return any;
    }

    Pages keys_;
    std::vector<std::uint32_t> starts_;
    std::vector<Entry> entries_;
};

}  // namespace

std::vector<std::uint32_t> order_by_key(std::size_t count,
                                        const std::function<std::string_view(std::size_t)>& key) {
    return Sorter{count, key}.order();
}

}  // namespace quendra
