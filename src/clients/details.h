// The three dialogs that complete the client in the client form's buffer.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::clients {

// These two write the client's row of details when they close. With nothing ticked they write nothing, and
// the client's flag becomes "N".

/// Disabilities.
void nat090(Desk& desk, Database& data, Client& ff);
/// Prior education.
void nat100(Desk& desk, Database& data, Client& ff);

/// Contact details, contracts and comments. The edits stay in the two buffers. `pvret`, the client form's,
/// skips the check of the postcode box that follows its list while the focus stays there, and the one before
/// Return.
void nat081(Desk& desk, const Database& data, Client& ff, ClientComments& rr, bool& pvret);

inline bool has_text(const ClientComments& comments) {
    return !comments.comment1.blank() || !comments.comment2.blank() || !comments.comment3.blank();
}

/// The client's live row, else a marked one, else null.
template <RowType Row, Keys keys>
const Row* details_of(const ClientDetails<Row, keys>& table, const Client& client) {
    const Row* live = table.by_trogclient.find(client.trogclient);
    return live ? live : table.by_trogclient.with_marked().find(client.trogclient);
}

/// Writes the client's row, bringing a marked one back.
template <RowType Row, Keys keys>
void store_details(ClientDetails<Row, keys>& table, const Client& client, Row values) {
    values.trogclient = client.trogclient;
    const Row* row = details_of(table, client);
    if (row == nullptr) row = &table.append(values);
    table.recall(*row);
    table.update(*row, values);
}

}  // namespace quendra::clients
