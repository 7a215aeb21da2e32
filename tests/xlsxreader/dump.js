// Run with TZ=UTC: dates are read in the local time zone.
// Prints the sheets of an XLSX file as JSON: each cell's type and value. "sheet" and "rows" are
// the first sheet's; "sheets" holds every sheet by name, in order.
const XLSX = require("xlsx");
const book = XLSX.readFile(process.argv[2], { cellDates: true, cellNF: true });

function rowsOf(sheet) {
  const range = XLSX.utils.decode_range(sheet["!ref"]);
  const rows = [];
  for (let r = range.s.r; r <= range.e.r; ++r) {
    const row = [];
    for (let c = range.s.c; c <= range.e.c; ++c) {
      const cell = sheet[XLSX.utils.encode_cell({ r, c })];
      row.push(cell ? { t: cell.t, v: cell.t === "d" ? cell.v.toISOString().slice(0, 19) : cell.v } : null);
    }
    rows.push(row);
  }
  return rows;
}

const sheets = book.SheetNames.map((name) => ({ name, rows: rowsOf(book.Sheets[name]) }));
process.stdout.write(JSON.stringify({ sheet: sheets[0].name, rows: sheets[0].rows, sheets }));
