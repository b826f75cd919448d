// The numbering of new clients.
#include "clients/newclnt.h"

#include <unordered_set>

namespace quendra::clients {
namespace {

/// The highest number that has a successor of ten digits.
constexpr std::int64_t highest_number = 9'999'999'998;

/// A walk down through the client numbers that an organisation has used.
class TakenNumbers {
public:
    TakenNumbers(const Database& data, const Text<10>& systrog) : data_(data), systrog_(systrog) {}

    /// Without a limit, the highest of all. 0 when there is none.
    std::int64_t highest_below(std::optional<std::int64_t> limit) const {
        std::int64_t highest = 0;
        in_every_table([&](const auto& rows) {
            const auto* beyond = limit ? rows.seek(number_key(systrog_, *limit)) : nullptr;
            if (const auto* row = beyond ? rows.before(*beyond) : rows.last()) {
                highest = std::max(highest, client_number(row->trogclient));
            }
        });
        return highest;
    }

    /// "7", "007" and "7A" are three clients of one number.
    std::unordered_set<Text<10>> clients_with(std::int64_t number) const {
        std::unordered_set<Text<10>> clients;
        in_every_table([&](const auto& rows) {
            for (const auto& row : rows.equal_to(number_key(systrog_, number))) {
                clients.insert(row.trogclient.substr(10));
            }
        });
        return clients;
    }

private:
    void in_every_table(auto visit) const {
        visit(data_.nat00080.by_client_number.starting_with(systrog_).with_marked());
        visit(data_.nat00120.by_client_number.starting_with(systrog_).with_marked());
        visit(data_.nat00130.by_client_number.starting_with(systrog_).with_marked());
    }

    const Database& data_;
    const Text<10> systrog_;
};

/// Each client passed over lowers the bound, so that a run of the highest possible numbers is skipped whole.
std::int64_t candidate(const TakenNumbers& taken) {
    std::int64_t bound = highest_number;
    for (auto number = taken.highest_below({}); number > 0; number = taken.highest_below(number)) {
        const auto clients = taken.clients_with(number);
        const auto has_full_stop = [](const Text<10>& client) { return client.contains("."); };
        if (number <= bound && !std::ranges::all_of(clients, has_full_stop)) return number;
        bound -= std::ssize(clients);
    }
    return 0;
}

std::int64_t floor_of(const Organisation* organisation) {
    const std::int64_t floor = organisation ? organisation->client_seq.units() : 0;
    return floor > highest_number ? 0 : floor;
}

}  // namespace

Text<10> newclnt(const Database& data, const Text<10>& systrog) {
    const std::int64_t floor = floor_of(data.nat00010.by_trog.find(systrog));
    return zero_filled(std::max(floor, candidate({data, systrog})) + 1, 10);
}

void prepare_numbering(const Database& data) {
    data.nat00080.by_client_number.prepare();
    data.nat00120.by_client_number.prepare();
    data.nat00130.by_client_number.prepare();
}

}  // namespace quendra::clients
