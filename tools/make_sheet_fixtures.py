#!/usr/bin/python3
"""Writes the workbooks and CSV files the spreadsheet import is tested on, into
tests/fixtures/sheets. Workbooks come from Debian's python3-openpyxl and python3-odf, as a clerk's
spreadsheet program would write them; the password-protected and damaged ones are made by hand
around them. Run again after changing it: tools/make_sheet_fixtures.py"""
import datetime
import io
import pathlib
import re
import struct
import zipfile

import openpyxl
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableCell, TableRow
from odf.text import P

OUT = pathlib.Path(__file__).resolve().parent.parent / "tests" / "fixtures" / "sheets"

HEADINGS = ["Employee No", "Family name", "Given names", "Tax File Number", "DOB",
            "Street address", "Suburb", "State", "Post code", "Residency status",
            "Employment type", "Claims tax-free threshold", "HELP debt", "Signed",
            "Date signed"]

# Values as a spreadsheet holds them: dates as dates, TFNs and postcodes typed as numbers (so
# the postcode 0800 has lost its leading zero), answers as words and as TRUE/FALSE.
ROWS = [
    ["E001", "Citizen", "Zo\u00eb Anne", 123456782, datetime.date(1987, 7, 9),
     "12 Main St", "Orrindale", "New South Wales", 2000, "Resident", "Full time", True,
     False, "Y", datetime.date(2021, 3, 7)],
    ["E002", "Nguy\u1ec5n", "Van", "987654321", datetime.date(1990, 12, 31),
     "3/4 Long Rd", "Darwin", "NT", 800, "Foreign resident", "Casual", False, "No", "Yes",
     "07/03/2021"],
    ["E003", "O'Brien", "Sean", None, "1975-02-01", "1 High St", "Hobart", "tas", 7000,
     "Working holiday maker", "Part-time", "N", "Y", True, 44265],
]


SHARED_STRINGS_TYPE = (b'<Override PartName="/xl/sharedStrings.xml" ContentType="application/'
                       b'vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>')
SHARED_STRINGS_REL = (b'<Relationship Id="rIdStrings" Target="sharedStrings.xml" Type="http://'
                      b'schemas.openxmlformats.org/officeDocument/2006/relationships/'
                      b'sharedStrings"/>')


def save_xlsx(book, name):
    """Saves the workbook as Excel lays one out. openpyxl differs in two ways: it names the
    sheets in the workbook's relationships from the root of the zip ("/xl/worksheets/...")
    where Excel names them from the workbook's folder, and it writes text into each cell
    ("inlineStr") where Excel keeps one table of shared strings. The import library of Debian 12
    follows only Excel's way (the reader says so, see UnreadableLayoutMessage), so the fixtures
    are rewritten to it; openpyxl-layout.xlsx keeps openpyxl's way, to be refused by name."""
    buffer = io.BytesIO()
    book.save(buffer)
    source = zipfile.ZipFile(buffer)
    strings = []

    def shared(match):
        text = match.group(2)
        if text not in strings:
            strings.append(text)
        return b'<c r="%s" t="s"><v>%d</v></c>' % (match.group(1), strings.index(text))

    parts = {}
    for info in source.infolist():
        data = source.read(info.filename)
        if info.filename.startswith("xl/worksheets/"):
            data = re.sub(rb'<c r="([A-Z]+[0-9]+)"(?: s="[0-9]+")? t="inlineStr"><is><t[^>]*>'
                          rb'([^<]*)</t></is></c>', shared, data)
        parts[info.filename] = data
    sst = b'<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/' \
          b'spreadsheetml/2006/main">' + b"".join(b"<si><t>%s</t></si>" % t for t in strings) + \
          b"</sst>"
    parts["xl/sharedStrings.xml"] = sst
    parts["[Content_Types].xml"] = parts["[Content_Types].xml"].replace(
        b"</Types>", SHARED_STRINGS_TYPE + b"</Types>")
    rels = parts["xl/_rels/workbook.xml.rels"].replace(b'Target="/xl/', b'Target="')
    parts["xl/_rels/workbook.xml.rels"] = rels.replace(
        b"</Relationships>", SHARED_STRINGS_REL + b"</Relationships>")
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as target:
        for name_in_zip, data in parts.items():
            target.writestr(name_in_zip, data)
    (OUT / name).write_bytes(out.getvalue())


def write_xlsx():
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Payees"
    sheet.append(HEADINGS)
    for row in ROWS:
        sheet.append(row)
    save_xlsx(book, "payees.xlsx")

    book = openpyxl.Workbook()
    book.active.title = "Summary"
    book.active.append(["Payees on the second sheet"])
    second = book.create_sheet("Staff")
    second.append(["Surname", "First name", "TFN"])
    second.append(["Second", "Sheet", "123456782"])
    save_xlsx(book, "two-sheets.xlsx")

    # As openpyxl writes a workbook: sheets named from the root, text inside each cell.
    book = openpyxl.Workbook()
    book.active.title = "Payees"
    book.active.append(["Surname", "TFN"])
    book.active.append(["Citizen", 123456782])
    book.save(OUT / "openpyxl-layout.xlsx")

    book = openpyxl.Workbook()
    book.active.title = "Empty"
    save_xlsx(book, "empty.xlsx")


def ods_cell(value):
    if value is None:
        return TableCell()
    if isinstance(value, bool):
        cell = TableCell(valuetype="boolean", booleanvalue="true" if value else "false")
        cell.addElement(P(text="TRUE" if value else "FALSE"))
    elif isinstance(value, datetime.date):
        cell = TableCell(valuetype="date", datevalue=value.isoformat())
        cell.addElement(P(text=value.strftime("%d/%m/%Y")))
    elif isinstance(value, (int, float)):
        cell = TableCell(valuetype="float", value=value)
        cell.addElement(P(text=str(value)))
    else:
        cell = TableCell(valuetype="string")
        cell.addElement(P(text=value))
    return cell


def ods_bytes(sheets):
    doc = OpenDocumentSpreadsheet()
    for name, rows in sheets:
        table = Table(name=name)
        for values in rows:
            row = TableRow()
            for value in values:
                row.addElement(ods_cell(value))
            table.addElement(row)
        doc.spreadsheet.addElement(table)
    buffer = io.BytesIO()
    doc.write(buffer)
    return buffer.getvalue()


def write_ods():
    (OUT / "payees.ods").write_bytes(ods_bytes([("Payees", [HEADINGS] + ROWS)]))
    (OUT / "heading-only.ods").write_bytes(ods_bytes([("Payees", [HEADINGS])]))

    # What a password leaves in an OpenDocument file: its parts stay in the zip, and the
    # manifest says how each one is encrypted.
    plain = zipfile.ZipFile(io.BytesIO(ods_bytes([("Payees", [HEADINGS] + ROWS)])))
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as sealed:
        for info in plain.infolist():
            data = plain.read(info.filename)
            if info.filename == "META-INF/manifest.xml":
                data = data.replace(
                    b'manifest:full-path="content.xml" manifest:media-type="text/xml"/>',
                    b'manifest:full-path="content.xml" manifest:media-type="text/xml">'
                    b'<manifest:encryption-data '
                    b'manifest:checksum-type="SHA1/1K" manifest:checksum="AAAA">'
                    b'<manifest:algorithm manifest:algorithm-name="Blowfish CFB" '
                    b'manifest:initialisation-vector="AAAA"/></manifest:encryption-data>'
                    b'</manifest:file-entry>')
                assert b"encryption-data" in data
            sealed.writestr(info, data)
    (OUT / "password.ods").write_bytes(out.getvalue())


def compound_file(stream_names):
    """An OLE compound file whose directory names the given streams: the container an Excel
    workbook saved with a password (EncryptionInfo, EncryptedPackage) or an .xls (Workbook)
    is."""
    header = bytearray(512)
    header[0:8] = b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1"
    struct.pack_into("<HHHH", header, 24, 0x3E, 3, 0xFFFE, 9)
    struct.pack_into("<H", header, 32, 6)
    struct.pack_into("<I", header, 44, 1)   # one FAT sector
    struct.pack_into("<I", header, 48, 1)   # directory starts at sector 1
    struct.pack_into("<I", header, 56, 4096)
    struct.pack_into("<I", header, 60, 0xFFFFFFFE)
    struct.pack_into("<I", header, 68, 0xFFFFFFFE)
    struct.pack_into("<I", header, 76, 0)   # the FAT is sector 0
    for i in range(1, 109):
        struct.pack_into("<I", header, 76 + 4 * i, 0xFFFFFFFF)
    fat = bytearray(b"\xff" * 512)
    struct.pack_into("<II", fat, 0, 0xFFFFFFFD, 0xFFFFFFFE)
    directory = bytearray()
    for index, name in enumerate(["Root Entry"] + stream_names):
        entry = bytearray(128)
        encoded = (name + "\0").encode("utf-16-le")
        entry[0:len(encoded)] = encoded
        struct.pack_into("<HBB", entry, 64, len(encoded), 5 if index == 0 else 2, 1)
        struct.pack_into("<III", entry, 68, 0xFFFFFFFF, 0xFFFFFFFF,
                         1 if index == 0 and stream_names else 0xFFFFFFFF)
        directory += entry
    directory += b"\0" * (512 - len(directory) % 512 if len(directory) % 512 else 0)
    return bytes(header + fat + directory)


def write_broken():
    (OUT / "password.xlsx").write_bytes(
        compound_file(["EncryptionInfo", "EncryptedPackage", "\x06DataSpaces"]))
    (OUT / "old-excel.xlsx").write_bytes(compound_file(["Workbook"]))
    whole = (OUT / "payees.xlsx").read_bytes()
    (OUT / "damaged.xlsx").write_bytes(whole[: len(whole) // 2])


def write_csv():
    # Fields as a spreadsheet writes them: quoted where they hold the separator, a quote or a
    # line break.
    rows = [
        ["Surname", "Given name", "TFN", "Date of birth", "Postcode"],
        ["Citizen", '"Zo\u00eb"', "123 456 782", "9/7/1987", "2000"],
        ['"O\'Brien{sep} Jr"', "Sean", "987654321", "1975-02-01", "0800"],
        ['"Multi\r\nLine"', "x", '"say ""hi"""', "01021975", "7000"],
    ]

    def text(sep):
        return "".join(sep.join(v.format(sep=sep) for v in row) + "\r\n" for row in rows)

    (OUT / "payees-utf8-bom.csv").write_bytes(b"\xef\xbb\xbf" + text(",").encode("utf-8"))
    (OUT / "payees-1252-semicolon.csv").write_bytes(text(";").encode("cp1252"))
    (OUT / "payees-utf16.csv").write_bytes(text("\t").encode("utf-16"))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write_xlsx()
    write_ods()
    write_broken()
    write_csv()


if __name__ == "__main__":
    main()
