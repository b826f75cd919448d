// The postcode list: turns the source's JSON file into CSV on standard output.
"use strict";
const fs = require("fs");

const STATE_IDS = {
  NSW: "01", VIC: "02", QLD: "03", SA: "04", WA: "05", TAS: "06", NT: "07", ACT: "08",
};
// A look-up finds the first row of a postcode, so street delivery ranks first.
const TYPES = {
  "Delivery Area": { rank: 0, category: "" },
  "": { rank: 1, category: "" },
  "Post Office Boxes": { rank: 2, category: "POB" },
  LVR: { rank: 3, category: "LVR" },
};
const FILLERS = [
  ["0000", "POSTCODE UNKNOWN"],
  ["@@@@", "NOT STATED"],
  ["OSPC", "OVERSEAS"],
].map(([postcode, suburb]) => ({ postcode, suburb, state: "", ...TYPES[""] }));

function toRow({ postcode, locality, state, type }) {
  // Clerks type the plain apostrophe. No name that passes the check needs CSV quoting.
  const suburb = locality.toUpperCase().replaceAll("\u2019", "'");
  const fits = /^\d{4}$/.test(postcode) && /^[A-Z0-9 '().-]{1,50}$/.test(suburb);
  if (!fits || !STATE_IDS[state] || !TYPES[type]) {
    throw new Error(`unexpected entry: ${postcode} ${locality} ${state} ${type}`);
  }
  return { postcode, suburb, state: STATE_IDS[state], ...TYPES[type] };
}

const compare = (a, b) => (a > b) - (a < b);
const rows = JSON.parse(fs.readFileSync(process.argv[2], "utf8")).map(toRow);
rows.sort((a, b) => compare(a.postcode, b.postcode) || a.rank - b.rank || compare(a.suburb, b.suburb));
rows.push(...FILLERS); // Last, because the postcode form opens on the first stored row.

const lines = new Set(rows.map((row) => [row.postcode, row.suburb, row.state, row.category].join()));
process.stdout.write(["postcode,detail,state_id,category", ...lines, ""].join("\n"));
