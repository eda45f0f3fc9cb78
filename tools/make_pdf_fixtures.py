#!/usr/bin/python3
"""Writes the completed declarations and broken files the PDF tests read
(tests/fixtures/pdf/). The tests use the committed files and never run this script.

Declarations completed by other programs come from our own template filled with Debian's
python3-pypdf and with pdftk-java, the way a payee's PDF program would fill it; the broken
files cover what a payee might send back instead.

    /usr/bin/python3 tools/make_pdf_fixtures.py
"""

import io
import logging
import os
import shutil
import subprocess
import sys
import tempfile

from reportlab.lib.pagesizes import A4
from reportlab.pdfgen import canvas

from pypdf import PdfReader, PdfWriter
from pypdf.generic import (
    ArrayObject,
    DictionaryObject,
    NameObject,
    NumberObject,
    TextStringObject,
)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TEMPLATE = os.path.join(ROOT, "res", "pdf", "tfndeclaration.pdf")
OUT_DIR = os.path.join(ROOT, "tests", "fixtures", "pdf")

CHOICE_FIELDS = {"DOB1", "DOB2", "SignedDay", "SignedMonth", "State", "Hardcopy", "TFN1", "ABN"}

# A declaration completed in full, filled in with pypdf. Choice values are stored as UTF-16
# text, as some PDF programs do.
PYPDF_VALUES = {
    "Payer": "Orrindale Bakery Pty Ltd",
    "ABN": "53 004 085 616",
    "TFN1": "123456782",
    "Ms": "x",
    "Surname": "Nguyễn",
    "FirstName": "Thị Mai",
    "GivenNames": "Anne",
    "PSurname": "O'Brien",
    "PFirstName": "Mai",
    "pGivenNames": "Anne-Marie",
    "DOB1": "05",
    "DOB2": "11",
    "DOB3": "1985",
    "AddLine1": "Unit 4",
    "AddLine2": "12 Kangaroo Road",
    "AddSuburb": "Glenelg",
    "State": "SA",
    "PCode1": "5045",
    "email": "mai.nguyen@example.com",
    "Casual": "x",
    "Resident": "x",
    "TFTYes": "x",
    "HELPNo": "x",
    "Text2": "Thi Mai Nguyen",
    "SignedDay": "02",
    "SignedMonth": "01",
    "SignedYear": "2021",
    "Hardcopy": "Yes",
}

# The same form completed with pdftk from an XFDF file: another payee, other answers.
PDFTK_VALUES = {
    "Payer": "Orrindale Bakery Pty Ltd",
    "ABN": "53 004 085 616",
    "TFN1": "I am not providing a TFN",
    "Other1": "Dr",
    "Surname": "Papadopoulos",
    "FirstName": "Nikolaos",
    "GivenNames": "",
    "DOB1": "31",
    "DOB2": "12",
    "DOB3": "1960",
    "AddLine1": "1/200 Smith & Sons Lane",
    "AddSuburb": "Darwin",
    "State": "NT",
    "PCode1": "0800",
    "email": "nick@example.com.au",
    "Super": "x",
    "ForeignResident": "x",
    "TFTNo": "x",
    "HELPYes": "x",
    "SignedDay": "15",
    "SignedMonth": "06",
    "SignedYear": "2022",
    "Hardcopy": "No",
}

# Contradictory answers: both threshold boxes, both HELP boxes, two bases of payment, two
# residencies, and a title marked as well as typed.
CONTRADICTIONS_VALUES = {
    "TFN1": "876543210",
    "Miss": "x",
    "Other1": "Prof",
    "Surname": "Citizen",
    "FirstName": "Jane",
    "Fulltime": "x",
    "Parttime": "X",
    "Resident": "x",
    "WorkingHolidayMaker": "x",
    "TFTYes": "x",
    "TFTNo": "x",
    "HELPYes": "x",
    "HELPNo": "x",
    "Hardcopy": "",
}


def fill_with_pypdf(values, path, utf16_choices):
    reader = PdfReader(TEMPLATE)
    writer = PdfWriter()
    writer.clone_reader_document_root(reader)
    writer.update_page_form_field_values(writer.pages[0], values)
    if utf16_choices:
        for annot_ref in writer.pages[0]["/Annots"]:
            annot = annot_ref.get_object()
            name = str(annot.get("/T", ""))
            if name in CHOICE_FIELDS and name in values:
                value = TextStringObject(values[name])
                value.autodetect_utf16 = True
                annot[NameObject("/V")] = value
    with open(path, "wb") as out:
        writer.write(out)


def xfdf(values):
    def escape(s):
        return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    fields = "".join('<field name="%s"><value>%s</value></field>' % (escape(k), escape(v))
                     for k, v in values.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>'
            '<xfdf xmlns="http://ns.adobe.com/xfdf/" xml:space="preserve"><fields>%s</fields>'
            '</xfdf>' % fields).encode("utf-8")


def pdftk(*args):
    # pdftk warns on stderr about passwords given on its command line; these are test files.
    subprocess.run(["pdftk", *args], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def fill_with_pdftk(values, path):
    with tempfile.TemporaryDirectory() as scratch:
        data = os.path.join(scratch, "values.xfdf")
        with open(data, "wb") as out:
            out.write(xfdf(values))
        pdftk(TEMPLATE, "fill_form", data, "output", path)


def page_without_form(path):
    buffer = io.BytesIO()
    c = canvas.Canvas(buffer, pagesize=A4, invariant=1)
    c.drawString(72, 770, "A letter to the payer. This PDF has no form fields.")
    c.showPage()
    c.save()
    with open(path, "wb") as out:
        out.write(buffer.getvalue())


def other_form_with_country(path):
    """A form of another layout that shares some field names, with a Country field."""
    buffer = io.BytesIO()
    c = canvas.Canvas(buffer, pagesize=A4, invariant=1)
    form = c.acroForm
    y = 760
    for name, value in (("Surname", "Kowalski"), ("FirstName", "Piotr"),
                        ("Country", "australia"), ("Mr", "x"), ("Labourhire", "x")):
        c.drawString(72, y + 4, name)
        form.textfield(name=name, value=value, x=200, y=y, width=200, height=16,
                       fontName="Helvetica", fontSize=10)
        y -= 30
    c.showPage()
    c.save()
    with open(path, "wb") as out:
        out.write(buffer.getvalue())


# Another program's layout of the declaration: every choice a check box, most left unticked
# (stored as /Off, as every PDF program stores them), the year of birth stored as a number.
CHECKBOX_TEXTS = {
    "TFN1": "123456782", "Surname": "Lindqvist", "FirstName": "Astrid", "DOB1": "09",
    "DOB2": "03", "AddLine1": "7 Wattle St", "AddSuburb": "Hobart", "State": "TAS",
    "PCode1": "7000", "SignedDay": "12", "SignedMonth": "08", "SignedYear": "2024",
}
CHECKBOXES = ["Mr", "Mrs", "Miss", "Ms", "Fulltime", "Parttime", "Labourhire", "Super", "Casual",
              "Resident", "ForeignResident", "TFTNo", "TFTYes", "HELPNo", "HELPYes"]
TICKED = {"Ms", "Casual", "Resident", "TFTYes", "HELPNo"}


def checkbox_form(path):
    buffer = io.BytesIO()
    c = canvas.Canvas(buffer, pagesize=A4, invariant=1)
    form = c.acroForm
    y = 800
    for name, value in CHECKBOX_TEXTS.items():
        c.drawString(72, y + 4, name)
        form.textfield(name=name, value=value, x=200, y=y, width=200, height=16,
                       fontName="Helvetica", fontSize=10)
        y -= 22
    for name in CHECKBOXES:
        c.drawString(72, y + 4, name)
        form.checkbox(name=name, checked=name in TICKED, x=200, y=y, size=14)
        y -= 20
    c.drawString(72, y + 4, "WorkingHolidayMaker")
    for x, value in ((200, "Holiday"), (230, "NotHoliday")):
        form.radio(name="WorkingHolidayMaker", value=value, selected=False, x=x, y=y, size=14)
    y -= 20
    c.drawString(72, y + 4, "DOB3")
    form.textfield(name="DOB3", value="", x=200, y=y, width=200, height=16,
                   fontName="Helvetica", fontSize=10)
    c.showPage()
    c.save()

    # What reportlab cannot write: a number as a value, and a ticked-looking value that is not
    # the box's own "on" state (the box shows /On; /Yes ticks nothing).
    reader = PdfReader(io.BytesIO(buffer.getvalue()))
    writer = PdfWriter()
    writer.clone_reader_document_root(reader)
    for annot_ref in writer.pages[0]["/Annots"]:
        annot = annot_ref.get_object()
        field = annot.get("/Parent", annot_ref).get_object()
        name = str(field.get("/T", ""))
        if name == "DOB3":
            field[NameObject("/V")] = NumberObject(1992)
        if name == "ForeignResident":
            normal = annot["/AP"]["/N"]
            normal[NameObject("/On")] = normal.raw_get("/Yes")
            del normal["/Yes"]
            if "/D" in annot["/AP"]:
                down = annot["/AP"]["/D"]
                down[NameObject("/On")] = down.raw_get("/Yes")
                del down["/Yes"]
            field[NameObject("/V")] = NameObject("/Yes")
            annot[NameObject("/AS")] = NameObject("/Off")
    with open(path, "wb") as out:
        writer.write(out)


def incremental_update(base, changes):
    """base followed by one incremental update that sets the named fields' values, as a PDF
    program appends a save to the file it opened."""
    reader = PdfReader(io.BytesIO(base))
    previous = int(base[base.rindex(b"startxref") + 9:].split()[0])
    acro_form = reader.trailer["/Root"]["/AcroForm"]
    fields = {str(ref.get_object()["/T"]): ref for ref in acro_form["/Fields"]}
    body = io.BytesIO()
    offsets = []
    for name, value in changes.items():
        ref = fields[name]
        field = ref.get_object()
        field[NameObject("/V")] = TextStringObject(value)
        offsets.append((ref.idnum, len(base) + body.tell()))
        body.write(b"%d 0 obj\n" % ref.idnum)
        field.write_to_stream(body, None)
        body.write(b"\nendobj\n")
    xref = len(base) + body.tell()
    body.write(b"xref\n0 1\n0000000000 65535 f \n")
    for number, offset in sorted(offsets):
        body.write(b"%d 1\n%010d 00000 n \n" % (number, offset))
    trailer = reader.trailer
    body.write(b"trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R /Prev %d >>\n" % (
        trailer["/Size"], trailer.raw_get("/Root").idnum, trailer.raw_get("/Info").idnum,
        previous))
    body.write(b"startxref\n%d\n%%%%EOF\n" % xref)
    return base + body.getvalue()


def damaged_copies(completed):
    """A declaration saved twice, that file cut short inside its last save, and a copy whose
    cross-reference table no longer fits (bytes inserted near the start)."""
    with open(completed, "rb") as f:
        base = f.read()
    once = incremental_update(base, {"Surname": "Papadopoulou", "DOB3": "1961"})
    twice = incremental_update(once, {"Surname": "Pappas"})
    with open(os.path.join(OUT_DIR, "saved_twice.pdf"), "wb") as f:
        f.write(twice)
    last_object_end = twice.rindex(b"endobj") + len(b"endobj\n")
    with open(os.path.join(OUT_DIR, "cut_in_last_save.pdf"), "wb") as f:
        f.write(twice[:last_object_end])
    header_end = base.index(b"\n") + 1
    with open(os.path.join(OUT_DIR, "broken_xref.pdf"), "wb") as f:
        f.write(base[:header_end] + b"% a line added by a mail program\n" + base[header_end:])


def main():
    logging.getLogger("pypdf").setLevel(logging.ERROR)
    if shutil.which("pdftk") is None:
        print("pdftk is needed: apt-get install pdftk-java", file=sys.stderr)
        return 1
    os.makedirs(OUT_DIR, exist_ok=True)
    out = lambda name: os.path.join(OUT_DIR, name)

    fill_with_pypdf(PYPDF_VALUES, out("completed_pypdf.pdf"), utf16_choices=True)
    fill_with_pdftk(PDFTK_VALUES, out("completed_pdftk.pdf"))
    fill_with_pypdf(CONTRADICTIONS_VALUES, out("contradictions.pdf"), utf16_choices=False)
    other_form_with_country(out("other_form_country.pdf"))
    page_without_form(out("no_form.pdf"))
    pdftk(out("completed_pdftk.pdf"), "output", out("password.pdf"), "user_pw", "secret")
    pdftk(out("completed_pdftk.pdf"), "output", out("owner_password.pdf"), "owner_pw", "owner")
    with open(out("not_a_pdf.pdf"), "wb") as f:
        f.write(b"Surname\tFirstName\nCitizen\tJane\n")
    with open(TEMPLATE, "rb") as f:
        template = f.read()
    with open(out("truncated.pdf"), "wb") as f:
        f.write(template[:600])
    checkbox_form(out("checkbox_form.pdf"))
    damaged_copies(out("completed_pdftk.pdf"))
    print("wrote", os.path.relpath(OUT_DIR, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
