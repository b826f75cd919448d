// The export's checks, one for each file of the extract. Each adds its findings to an error table.
#pragma once

#include "checks/context.h"
#include "export/error_rows.h"
#include "export/extract.h"
#include "records/dates.h"

namespace quendra::exporting {

void nat10(const checks::Context& known, Table<checks::OrganisationError>& errors);
void nat20(const checks::Context& known, Table<LocationError>& errors);
void nat30(const checks::Context& known, Table<checks::CourseError>& errors);
void nat60(const checks::Context& known, Table<checks::ModuleError>& errors);
void nat80(const checks::Context& known, Table<ClientError>& errors);
void nat70(const checks::Context& known, Table<checks::ClassError>& errors);
void nat120(const checks::Context& known, const Extract& extract, DateValue today,
            Table<EnrolmentError>& errors);
void nat130(const checks::Context& known, const Extract& extract, Table<checks::CompletionError>& errors);

}  // namespace quendra::exporting
