#!/usr/bin/python3
"""Writes the two PDF form templates the program carries: the TFN declaration a payee completes
on screen (res/pdf/tfndeclaration.pdf) and the media form that goes with a lodgement file posted
on physical media (res/pdf/mediaform.pdf).

Run with Debian's interpreter, which has python3-reportlab and python3-pypdf:
    /usr/bin/python3 tools/make_pdf_templates.py

The field names are the contract with the filler and the reader in src/pdf; change them only
together. reportlab lays the pages out and makes the fields; pypdf then sets what reportlab
cannot: no /I selection index on drop-downs (readers would ignore /V), /Q 1 to centre the "x"
of the one-character fields, and the print and reset buttons of the media form.
"""

import io
import logging
import os
import sys

from reportlab.lib import colors
from reportlab.lib.pagesizes import A4
from reportlab.pdfgen import canvas

from pypdf import PdfReader, PdfWriter
from pypdf.generic import (
    ArrayObject,
    DictionaryObject,
    FloatObject,
    NameObject,
    NumberObject,
    StreamObject,
    TextStringObject,
)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT_DIR = os.path.join(ROOT, "res", "pdf")

PAGE_W, PAGE_H = A4
LEFT = 36
RIGHT = PAGE_W - 36

INK = colors.Color(0.10, 0.10, 0.15)
ACCENT = colors.Color(0.05, 0.30, 0.55)
SHADE = colors.Color(0.90, 0.94, 0.98)
FIELD_FILL = colors.Color(0.93, 0.96, 1.0)
FIELD_BORDER = colors.Color(0.45, 0.55, 0.70)
NOTE_FILL = colors.Color(1.0, 0.98, 0.80)
NOTE_BORDER = colors.Color(0.85, 0.75, 0.30)
CLEAR = colors.Color(1, 1, 1, alpha=0)

# The on-screen note of the declaration, one entry per line.
NOTE_LINES = [
    "How to complete this form on screen: type into the boxes,",
    "put an x in the box of each answer that applies and pick",
    "from the lists. Then save the file and send it back to your",
    "payer. This note does not print.",
]

TFN_CHOICES = [
    "",
    "I am claiming an exemption because I am in receipt of a pension, benefit or allowance",
    "I am claiming an exemption because I am under 18 years of age and do not earn enough to pay tax",
    "I am not providing a TFN",
    "I have made a separate application/enquiry to the ATO for a new or existing TFN",
]
STATES = ["", "ACT", "NSW", "NT", "OTH", "QLD", "SA", "TAS", "VIC", "WA"]
DAYS = [""] + ["%02d" % d for d in range(0, 32)]
MONTHS = [""] + ["%02d" % m for m in range(0, 13)]

# Names of the one-character fields that take an "x"; pypdf centres their text afterwards.
MARK_FIELDS = set()


class Page:
    """Drawing helpers over one reportlab canvas page, working top-down."""

    def __init__(self, c):
        self.c = c
        self.form = c.acroForm

    def text(self, x, y, s, size=8.5, bold=False, colour=INK):
        self.c.setFont("Helvetica-Bold" if bold else "Helvetica", size)
        self.c.setFillColor(colour)
        self.c.drawString(x, y, s)

    def text_right(self, x, y, s, size=8.5, bold=False):
        self.c.setFont("Helvetica-Bold" if bold else "Helvetica", size)
        self.c.setFillColor(INK)
        self.c.drawRightString(x, y, s)

    def band(self, y, title, subtitle=""):
        """A section heading: a shaded band across the page with its title."""
        self.c.setFillColor(ACCENT)
        self.c.rect(LEFT, y - 4, RIGHT - LEFT, 16, stroke=0, fill=1)
        self.text(LEFT + 6, y + 1, title, size=10, bold=True, colour=colors.white)
        if subtitle:
            self.c.setFont("Helvetica-Oblique", 8)
            self.c.setFillColor(colors.white)
            self.c.drawRightString(RIGHT - 6, y + 1, subtitle)

    def question(self, y, number, s):
        self.c.setFillColor(ACCENT)
        self.c.circle(LEFT + 8, y + 3, 7, stroke=0, fill=1)
        self.c.setFont("Helvetica-Bold", 8)
        self.c.setFillColor(colors.white)
        self.c.drawCentredString(LEFT + 8, y + 0.5, str(number))
        self.text(LEFT + 20, y, s, size=9, bold=True)

    def field(self, name, x, y, w, h=14, tooltip="", size=9, multiline=False, maxlen=None,
              readonly=False, printable=True, fill=FIELD_FILL, border=FIELD_BORDER, value="",
              border_width=0.6):
        flags = []
        if multiline:
            flags.append("multiline")
        if readonly:
            flags.append("readOnly")
        self.form.textfield(
            name=name, x=x, y=y, width=w, height=h, value=value, tooltip=tooltip or None,
            fontName="Helvetica", fontSize=size, borderWidth=border_width, borderColor=border,
            fillColor=fill, textColor=INK, fieldFlags=" ".join(flags),
            annotationFlags="print" if printable else "", maxlen=maxlen or 0)

    def mark(self, name, x, y, label, tooltip=""):
        """A one-character box for an "x", with its label to the right."""
        MARK_FIELDS.add(name)
        self.form.textfield(
            name=name, x=x, y=y, width=12, height=12, tooltip=tooltip or ("Type x: " + label),
            fontName="Helvetica-Bold", fontSize=9, borderWidth=0.8, borderColor=FIELD_BORDER,
            fillColor=colors.white, textColor=INK, maxlen=1)
        self.text(x + 16, y + 3, label)

    def choice(self, name, x, y, w, options, tooltip="", size=9, editable=False):
        self.form.choice(
            name=name, x=x, y=y, width=w, height=14, value=[""], options=options,
            tooltip=tooltip or None, fontName="Helvetica", fontSize=size, borderWidth=0.6,
            borderColor=FIELD_BORDER, fillColor=FIELD_FILL, textColor=INK,
            fieldFlags="combo edit" if editable else "combo")

    def label_above(self, x, y, s):
        self.text(x, y + 17, s, size=7.5)


def draw_declaration(c):
    p = Page(c)
    top = PAGE_H - 40

    # Title block
    p.text(LEFT, top, "Tax file number declaration", size=18, bold=True, colour=ACCENT)
    p.text(LEFT, top - 16, "For a payee to complete on screen and return to the payer", size=9.5)
    p.text(LEFT, top - 28, "Answer the questions in Section A. Your payer has already completed "
           "Section B.", size=8)

    # The on-screen note (Text1) does not print: it is there only for the person filling in.
    p.field("Text1", 330, top - 34, RIGHT - 330, 44, size=7, multiline=True, readonly=True,
            printable=False, fill=NOTE_FILL, border=NOTE_BORDER, value="\n".join(NOTE_LINES))

    y = top - 60
    p.band(y, "Section A: Payee's declaration", "to be completed by the payee")

    # 1. TFN
    y -= 26
    p.question(y, 1, "What is your tax file number (TFN)?")
    y -= 20
    p.choice("TFN1", LEFT + 20, y, 330, TFN_CHOICES, editable=True,
             tooltip="Type your nine-digit TFN, or choose the reason you are not quoting one")
    p.text(LEFT + 360, y + 8, "Type your nine-digit TFN, or open the list", size=7)
    p.text(LEFT + 360, y, "and choose why you are not quoting one.", size=7)

    # 2. Name
    y -= 24
    p.question(y, 2, "What is your name?")
    y -= 18
    p.text(LEFT + 20, y + 3, "Title:", size=8.5, bold=True)
    x = LEFT + 52
    for name, label in (("Mr", "Mr"), ("Mrs", "Mrs"), ("Miss", "Miss"), ("Ms", "Ms")):
        p.mark(name, x, y, label)
        x += 52
    p.text(x, y + 3, "Other title:")
    p.field("Other1", x + 46, y - 1, 80, tooltip="Any other title, for example Dr")
    y -= 30
    p.label_above(LEFT + 20, y, "Surname or family name")
    p.field("Surname", LEFT + 20, y, 170)
    p.label_above(LEFT + 200, y, "First given name")
    p.field("FirstName", LEFT + 200, y, 150)
    p.label_above(LEFT + 360, y, "Other given names")
    p.field("GivenNames", LEFT + 360, y, RIGHT - LEFT - 360)

    # 3. Previous name
    y -= 26
    p.question(y, 3, "Have you changed your name since you last dealt with the tax office?")
    p.text(LEFT + 20, y - 11, "If so, give your previous name. Leave these boxes empty if your "
           "name has not changed.", size=7.5)
    y -= 40
    p.label_above(LEFT + 20, y, "Previous surname or family name")
    p.field("PSurname", LEFT + 20, y, 170)
    p.label_above(LEFT + 200, y, "Previous first given name")
    p.field("PFirstName", LEFT + 200, y, 150)
    p.label_above(LEFT + 360, y, "Previous other given names")
    p.field("pGivenNames", LEFT + 360, y, RIGHT - LEFT - 360)

    # 4. Address
    y -= 26
    p.question(y, 4, "What is your home address in Australia?")
    y -= 32
    p.label_above(LEFT + 20, y, "Address line 1")
    p.field("AddLine1", LEFT + 20, y, 250)
    p.label_above(LEFT + 280, y, "Address line 2 (leave empty if none)")
    p.field("AddLine2", LEFT + 280, y, RIGHT - LEFT - 280)
    y -= 30
    p.label_above(LEFT + 20, y, "Suburb, town or locality")
    p.field("AddSuburb", LEFT + 20, y, 250)
    p.label_above(LEFT + 280, y, "State or territory")
    p.choice("State", LEFT + 280, y, 80, STATES, tooltip="Choose your state or territory")
    p.label_above(LEFT + 370, y, "Postcode")
    p.field("PCode1", LEFT + 370, y, 50, maxlen=4)

    # 5. Email
    y -= 24
    p.question(y, 5, "What is your email address?")
    p.field("email", LEFT + 200, y - 3, RIGHT - LEFT - 200)

    # 6. Date of birth
    y -= 22
    p.question(y, 6, "What is your date of birth?")
    p.text(LEFT + 200, y, "Day")
    p.choice("DOB1", LEFT + 220, y - 3, 40, DAYS, tooltip="Day of birth")
    p.text(LEFT + 270, y, "Month")
    p.choice("DOB2", LEFT + 298, y - 3, 40, MONTHS, tooltip="Month of birth")
    p.text(LEFT + 348, y, "Year")
    p.field("DOB3", LEFT + 370, y - 3, 44, maxlen=4, tooltip="Year of birth, four digits")

    # 7. Basis of payment
    y -= 24
    p.question(y, 7, "On what basis are you paid? Put an x in one box only.")
    y -= 20
    p.mark("Fulltime", LEFT + 20, y, "Full-time employment")
    p.mark("Parttime", LEFT + 150, y, "Part-time employment")
    p.mark("Casual", LEFT + 280, y, "Casual employment")
    p.mark("Labourhire", LEFT + 400, y, "Labour hire")
    y -= 16
    p.mark("Super", LEFT + 20, y, "Superannuation or annuity income stream")

    # 8. Residency
    y -= 22
    p.question(y, 8, "Are you: Put an x in one box only.")
    y -= 20
    p.mark("Resident", LEFT + 20, y, "An Australian resident for tax purposes")
    p.mark("ForeignResident", LEFT + 215, y, "A foreign resident for tax purposes")
    p.mark("WorkingHolidayMaker", LEFT + 395, y, "A working holiday maker")

    # 9. Tax-free threshold
    y -= 22
    p.question(y, 9, "Do you want to claim the tax-free threshold from this payer?")
    y -= 12
    p.text(LEFT + 20, y, "As a rule, claim it from one payer only: the one who pays you the most. "
           "Foreign residents and working", size=7.5)
    p.text(LEFT + 20, y - 9, "holiday makers generally cannot claim it, unless they are a "
           "foreign resident receiving an Australian pension.", size=7.5)
    p.mark("TFTYes", LEFT + 430, y - 5, "Yes")
    p.mark("TFTNo", LEFT + 480, y - 5, "No")

    # 10. Study and training support loans
    y -= 28
    p.question(y, 10, "Do you have a study or training support loan debt?")
    y -= 12
    p.text(LEFT + 20, y, "A Higher Education Loan Program (HELP), VET Student Loan (VSL), "
           "Financial Supplement (FS),", size=7.5)
    p.text(LEFT + 20, y - 9, "Student Start-up Loan (SSL) or Trade Support Loan (TSL) debt.",
           size=7.5)
    p.mark("HELPYes", LEFT + 430, y - 5, "Yes")
    p.mark("HELPNo", LEFT + 480, y - 5, "No")

    # Payee's declaration
    y -= 30
    c.setFillColor(SHADE)
    c.rect(LEFT, y - 62, RIGHT - LEFT, 78, stroke=0, fill=1)
    p.text(LEFT + 8, y + 4, "Declaration by the payee", size=9.5, bold=True, colour=ACCENT)
    p.text(LEFT + 8, y - 8, "I declare that the information I have given in this declaration is "
           "true and correct.", size=8)
    y -= 38
    p.label_above(LEFT + 8, y, "Signature: type your full name")
    p.field("Text2", LEFT + 8, y, 220, tooltip="Type your full name as your signature")
    p.label_above(LEFT + 240, y, "Date signed")
    p.text(LEFT + 240, y + 3, "Day")
    p.choice("SignedDay", LEFT + 260, y, 40, DAYS, tooltip="Day signed")
    p.text(LEFT + 308, y + 3, "Month")
    p.choice("SignedMonth", LEFT + 336, y, 40, MONTHS, tooltip="Month signed")
    p.text(LEFT + 384, y + 3, "Year")
    p.field("SignedYear", LEFT + 406, y, 44, maxlen=4, tooltip="Year signed, four digits")
    y -= 20
    p.text(LEFT + 8, y + 3, "Will you also give your payer a printed copy of this declaration "
           "that you have signed by hand?", size=8)
    p.choice("Hardcopy", LEFT + 400, y, 50, ["", "Yes", "No"],
             tooltip="Choose Yes if you will also hand over a signed paper copy")

    # Section B: the payer's details, filled in by the program.
    y -= 32
    p.band(y, "Section B: Payer's details", "completed by the payer")
    y -= 36
    p.label_above(LEFT + 8, y, "Payer's name")
    # Names up to 55 characters use the one-line box; longer names use the two-line box in the
    # same place. Only one of the two is ever filled, so the two can share the space.
    p.field("Payer", LEFT + 8, y - 8, 370, 22, size=10, readonly=True, tooltip="Payer's name")
    p.field("PayerLong", LEFT + 8, y - 8, 370, 22, size=7, multiline=True, readonly=True,
            fill=CLEAR, border=None, border_width=0, tooltip="Payer's name")
    p.label_above(LEFT + 390, y, "Australian business number (ABN)")
    p.choice("ABN", LEFT + 390, y - 4, RIGHT - LEFT - 398, [""], editable=True,
             tooltip="Payer's ABN")
    y -= 36
    p.label_above(LEFT + 8, y, "Notes for the payer's records (optional)")
    p.field("Text3", LEFT + 8, y, RIGHT - LEFT - 16, tooltip="Notes for the payer's records")

    # Footer
    p.text(LEFT, 28, "Keep a copy of this declaration for your records. The payer keeps the "
           "completed declaration and reports it to the tax office.", size=7)


def draw_media_form(c):
    p = Page(c)
    top = PAGE_H - 40
    p.text(LEFT, top, "Media form", size=18, bold=True, colour=ACCENT)
    p.text(LEFT, top - 16, "For a TFN declaration report sent to the tax office on a USB drive, "
           "CD or other physical media", size=9.5)
    p.text(LEFT, top - 30, "This form is not needed when you lodge electronically. Print it, "
           "complete Sections B, C and D, and post it with the media.", size=8)

    y = top - 60
    p.band(y, "Section A: Supplier and reporting period")
    y -= 40
    p.label_above(LEFT + 8, y, "Supplier's name")
    p.field("Supplier_name", LEFT + 8, y, 330)
    p.label_above(LEFT + 350, y, "Supplier's ABN or WPN")
    x = LEFT + 350
    for i, width in enumerate((24, 32, 32, 32), start=1):
        p.field("WPN%d" % i, x, y, width, maxlen=3 if i > 1 else 2,
                tooltip="ABN or WPN, group %d" % i)
        x += width + 6
    y -= 38
    p.label_above(LEFT + 8, y, "Business address")
    p.field("Business_address", LEFT + 8, y, RIGHT - LEFT - 16)
    y -= 38
    p.label_above(LEFT + 8, y, "Suburb or town")
    p.field("Suburb/town", LEFT + 8, y, 250)
    p.label_above(LEFT + 270, y, "State or territory")
    p.field("State", LEFT + 270, y, 70, maxlen=3)
    p.label_above(LEFT + 350, y, "Postcode")
    p.field("Postcode", LEFT + 350, y, 50, maxlen=4)
    y -= 38
    p.label_above(LEFT + 8, y, "Contact name")
    p.field("Contact_name", LEFT + 8, y, 250)
    p.label_above(LEFT + 270, y, "Email address")
    p.field("Email_address", LEFT + 270, y, RIGHT - LEFT - 278)
    y -= 38
    p.label_above(LEFT + 8, y, "Phone number")
    p.field("Phone_number", LEFT + 8, y, 150)
    p.label_above(LEFT + 170, y, "Fax number")
    p.field("Fax_number", LEFT + 170, y, 150)
    y -= 38
    p.text(LEFT + 8, y + 3, "Reporting period from", bold=True)
    x = LEFT + 110
    for suffix in ("1", "2"):
        p.field("Day" + suffix, x, y, 22, maxlen=2, tooltip="Day")
        p.text(x + 24, y + 3, "/")
        p.field("Month" + suffix, x + 30, y, 22, maxlen=2, tooltip="Month")
        p.text(x + 54, y + 3, "/")
        p.field("Year" + suffix, x + 60, y, 36, maxlen=4, tooltip="Year")
        if suffix == "1":
            p.text(x + 106, y + 3, "to", bold=True)
        x += 126

    y -= 50
    p.band(y, "Section B: The media")
    y -= 40
    p.label_above(LEFT + 8, y, "Type of media")
    p.choice("Media_type", LEFT + 8, y, 140,
             ["", "USB flash drive", "CD", "DVD", "Other"], tooltip="Type of media")
    p.label_above(LEFT + 160, y, "Number of items")
    p.field("Media_count", LEFT + 160, y, 60, maxlen=3)
    p.label_above(LEFT + 230, y, "File name on the media")
    p.field("File_name", LEFT + 230, y, 130, value="TFNDEC.N01")
    p.label_above(LEFT + 370, y, "Number of declarations")
    p.field("Record_count", LEFT + 370, y, 80, maxlen=7)
    y -= 26
    p.form.checkbox(name="Virus_checked", x=LEFT + 8, y=y, size=12, borderWidth=0.8,
                    borderColor=FIELD_BORDER, fillColor=colors.white, textColor=INK,
                    buttonStyle="check", tooltip="The media has been checked for viruses")
    p.text(LEFT + 26, y + 3, "The media has been checked for viruses and holds only the report "
           "file named above.")

    y -= 40
    p.band(y, "Section C: Declaration by the supplier")
    y -= 26
    p.form.checkbox(name="Declaration", x=LEFT + 8, y=y, size=12, borderWidth=0.8,
                    borderColor=FIELD_BORDER, fillColor=colors.white, textColor=INK,
                    buttonStyle="check", tooltip="I declare the information is true and correct")
    p.text(LEFT + 26, y + 3, "I declare that the information on the media and on this form is "
           "true and correct, and that I am authorised to send it.")
    y -= 40
    p.label_above(LEFT + 8, y, "Name of the person signing")
    p.field("Declarant_name", LEFT + 8, y, 220)
    p.text(LEFT + 240, y + 20, "Signature", size=7.5)
    c.setStrokeColor(INK)
    c.setLineWidth(0.6)
    c.line(LEFT + 240, y, LEFT + 420, y)
    p.label_above(LEFT + 430, y, "Date")
    p.field("Declaration_date", LEFT + 430, y, RIGHT - LEFT - 438, maxlen=10)

    y -= 50
    p.band(y, "Section D: Return of the media")
    y -= 26
    p.form.checkbox(name="Return_media", x=LEFT + 8, y=y, size=12, borderWidth=0.8,
                    borderColor=FIELD_BORDER, fillColor=colors.white, textColor=INK,
                    buttonStyle="check", tooltip="Return the media to the address below")
    p.text(LEFT + 26, y + 3, "Please return the media to the address below once the report has "
           "been processed.")
    y -= 60
    p.label_above(LEFT + 8, y + 26, "Return address")
    p.field("Return_address", LEFT + 8, y, RIGHT - LEFT - 16, 40, multiline=True, size=9)

    p.text(LEFT, 60, "Post the media and this form to the address the tax office gives for "
           "lodging on physical media. Keep a copy of both.", size=7.5)


def render(draw):
    buffer = io.BytesIO()
    c = canvas.Canvas(buffer, pagesize=A4, invariant=1)
    c.setAuthor("Parvane")
    c.setCreator("Parvane")
    draw(c)
    c.showPage()
    c.save()
    return buffer.getvalue()


def widget_field_name(annot):
    name = annot.get("/T")
    return str(name) if name is not None else ""


def standard_font(writer, base_font, encoding="/WinAnsiEncoding"):
    font = DictionaryObject({
        NameObject("/Type"): NameObject("/Font"),
        NameObject("/Subtype"): NameObject("/Type1"),
        NameObject("/BaseFont"): NameObject(base_font),
    })
    if encoding:
        font[NameObject("/Encoding")] = NameObject(encoding)
    return writer._add_object(font)


def note_appearance(writer, annot):
    rect = [float(v) for v in annot["/Rect"]]
    width, height = rect[2] - rect[0], rect[3] - rect[1]
    size, leading = 7, 8.4
    parts = ["/Tx BMC q 1 0.98 0.8 rg 0 0 %.2f %.2f re f 0.85 0.75 0.3 RG 0.6 w "
             "0.3 0.3 %.2f %.2f re S Q" % (width, height, width - 0.6, height - 0.6),
             "q BT /Helv %d Tf 0.1 0.1 0.15 rg" % size]
    y = height - 2 - size
    for line in NOTE_LINES:
        escaped = line.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
        parts.append("1 0 0 1 3 %.2f Tm (%s) Tj" % (y, escaped))
        y -= leading
    parts.append("ET Q EMC")
    stream = StreamObject()
    stream._data = " ".join(parts).encode("latin-1")
    stream[NameObject("/Type")] = NameObject("/XObject")
    stream[NameObject("/Subtype")] = NameObject("/Form")
    stream[NameObject("/BBox")] = ArrayObject(
        [FloatObject(0), FloatObject(0), FloatObject(width), FloatObject(height)])
    stream[NameObject("/Resources")] = DictionaryObject({
        NameObject("/Font"): DictionaryObject(
            {NameObject("/Helv"): standard_font(writer, "/Helvetica")}),
    })
    return writer._add_object(stream)


def button_appearance(writer, width, height, caption):
    stream = StreamObject()
    text_x = max(2.0, (width - 4.4 * len(caption)) / 2)
    content = ("q 0.85 0.90 0.97 rg 0 0 %.2f %.2f re f 0.45 0.55 0.70 RG 0.8 w "
               "0.4 0.4 %.2f %.2f re S Q BT /Helv 8 Tf 0.1 0.1 0.15 rg %.2f %.2f Td (%s) Tj ET"
               % (width, height, width - 0.8, height - 0.8, text_x, (height - 6) / 2, caption))
    stream._data = content.encode("latin-1")
    stream[NameObject("/Type")] = NameObject("/XObject")
    stream[NameObject("/Subtype")] = NameObject("/Form")
    stream[NameObject("/BBox")] = ArrayObject(
        [FloatObject(0), FloatObject(0), FloatObject(width), FloatObject(height)])
    stream[NameObject("/Resources")] = DictionaryObject({
        NameObject("/Font"): DictionaryObject(
            {NameObject("/Helv"): standard_font(writer, "/Helvetica")}),
    })
    return writer._add_object(stream)


def push_button(writer, page_ref, name, rect, caption, action):
    width = rect[2] - rect[0]
    height = rect[3] - rect[1]
    widget = DictionaryObject({
        NameObject("/Type"): NameObject("/Annot"),
        NameObject("/Subtype"): NameObject("/Widget"),
        NameObject("/FT"): NameObject("/Btn"),
        NameObject("/Ff"): NumberObject(1 << 16),
        NameObject("/T"): TextStringObject(name),
        NameObject("/TU"): TextStringObject(caption),
        NameObject("/Rect"): ArrayObject([FloatObject(v) for v in rect]),
        # Shown on screen, never printed.
        NameObject("/F"): NumberObject(0),
        NameObject("/P"): page_ref,
        NameObject("/MK"): DictionaryObject({NameObject("/CA"): TextStringObject(caption)}),
        NameObject("/DA"): TextStringObject("/Helv 8 Tf 0 g"),
        NameObject("/AP"): DictionaryObject(
            {NameObject("/N"): button_appearance(writer, width, height, caption)}),
        NameObject("/A"): action,
    })
    return writer._add_object(widget)


def finish(raw, path, buttons=False):
    reader = PdfReader(io.BytesIO(raw))
    writer = PdfWriter()
    writer.clone_reader_document_root(reader)
    page = writer.pages[0]
    for annot_ref in page.get("/Annots", []):
        annot = annot_ref.get_object()
        name = widget_field_name(annot)
        if annot.get("/FT") == "/Ch" and "/I" in annot:
            del annot[NameObject("/I")]
        if name in MARK_FIELDS:
            annot[NameObject("/Q")] = NumberObject(1)
    # reportlab writes one /Font entry per font into /DR, so readers keep only the last one.
    # Give the form one resource dictionary holding both fonts the fields use.
    acro = writer._root_object["/AcroForm"]
    acro[NameObject("/DR")] = DictionaryObject({NameObject("/Font"): DictionaryObject({
        NameObject("/Helv"): standard_font(writer, "/Helvetica"),
        NameObject("/HeBo"): standard_font(writer, "/Helvetica-Bold"),
        NameObject("/ZaDb"): standard_font(writer, "/ZapfDingbats", encoding=None),
    })})
    acro[NameObject("/DA")] = TextStringObject("/Helv 0 Tf 0 g")
    for annot_ref in page.get("/Annots", []):
        annot = annot_ref.get_object()
        if widget_field_name(annot) == "Text1":
            # reportlab moves each line of a multi-line appearance relative to the one before,
            # so every line after the first lands outside the box: draw the note ourselves.
            annot[NameObject("/AP")] = DictionaryObject(
                {NameObject("/N"): note_appearance(writer, annot)})
    if buttons:
        page_ref = writer.pages[0].indirect_reference
        reset = DictionaryObject({NameObject("/S"): NameObject("/ResetForm")})
        print_action = DictionaryObject({
            NameObject("/S"): NameObject("/Named"), NameObject("/N"): NameObject("/Print")})
        for name, rect, caption, action in (
                ("Print_button", (RIGHT - 130, PAGE_H - 42, RIGHT - 70, PAGE_H - 26), "Print",
                 print_action),
                ("Reset_button", (RIGHT - 60, PAGE_H - 42, RIGHT, PAGE_H - 26), "Reset",
                 reset)):
            ref = push_button(writer, page_ref, name, rect, caption, action)
            page[NameObject("/Annots")].append(ref)
            acro["/Fields"].append(ref)
    writer.add_metadata({"/Producer": "Parvane", "/Creator": "Parvane"})
    with open(path, "wb") as out:
        writer.write(out)


def main():
    # pypdf warns about the duplicate /Font keys reportlab writes; finish() replaces them.
    logging.getLogger("pypdf").setLevel(logging.ERROR)
    os.makedirs(OUT_DIR, exist_ok=True)
    MARK_FIELDS.clear()
    finish(render(draw_declaration), os.path.join(OUT_DIR, "tfndeclaration.pdf"))
    MARK_FIELDS.clear()
    finish(render(draw_media_form), os.path.join(OUT_DIR, "mediaform.pdf"), buttons=True)
    print("wrote", os.path.relpath(OUT_DIR, ROOT) + "/tfndeclaration.pdf and mediaform.pdf")
    return 0


if __name__ == "__main__":
    sys.exit(main())
