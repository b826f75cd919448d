// The wall clock.
#pragma once

namespace quendra {

/// A local date and time; months and days count from 1, hours from 0 to 23.
struct Moment {
    int year;
    int month;
    int day;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

Moment now();

}  // namespace quendra
