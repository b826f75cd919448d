"""Reads an XLS or DBF file with a library that is not ours: outside_readers.py xls|dbf FILE OUTPUT.

The output is UTF-8, with a unit separator behind each cell and a record separator behind each row.
"""
import sys


def xls_rows(path):
    import xlrd

    for sheet in xlrd.open_workbook(path).sheets():
        for row in sheet.get_rows():
            yield [bool(cell.value) if cell.ctype == xlrd.XL_CELL_BOOLEAN else cell.value for cell in row]


def dbf_rows(path):
    import dbfread

    table = dbfread.DBF(path, lowernames=True)
    yield table.field_names
    for row in table:
        yield row.values()


def shown(value):
    if isinstance(value, bool):
        return "#T" if value else "#F"
    if isinstance(value, (int, float)):
        return "#" + str(value).removesuffix(".0")
    return "" if value is None else str(value)


kind, path, output = sys.argv[1:]
with open(output, "w", encoding="utf-8", newline="") as out:
    for row in {"xls": xls_rows, "dbf": dbf_rows}[kind](path):
        out.write("".join(shown(value) + "\x1f" for value in row) + "\x1e")
