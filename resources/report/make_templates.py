#!/usr/bin/env python3
"""Writes the report templates ENG.FR3 and GER.FR3 from one layout.

Both languages share every position and style; they differ only in their static captions.
Usage: make_templates.py OUTPUT_DIR PRODUCT_NAME VERSION
(the build passes the name and version it keeps in one place; "{product}" in a text stands for
the name).
"""
import base64
import os
import sys
from xml.sax.saxutils import escape, quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))

# Each object: (kind, name, x, y, w, h, style, German text, English text).
# Style words: bold underline right centre auto nowrap frame filled fit footer px=N.
T, P, R, L = "text", "picture", "rectangle", "line"


def page1():
    o = [
        (P, "COMPANY_LOGO_FIELD", 3, 0, 65.9, 21.3, "", "", ""),
        (T, "COMPANY_INFO_FIELD", 3, 23, 66, 29, "", "", ""),
        (P, "MAIN_LOGO", 137, 2, 39.2, 25.1, "logo", "", ""),
        (T, "Memo87", 118, 27, 75, 8, "px=24 nowrap", "{product} Bericht", "{product} Report"),
        (T, "Memo88", 117, 39, 13, 5, "bold auto", "Datum:", "Date:"),
        (T, "Memo89", 132, 39, 12, 5, "auto", "[Date]", "[Date]"),
        (T, "Memo31", 164, 39, 15.1, 5, "right", "Seite:", "Page:"),
        (T, "Memo29", 179.8, 39, 13.2, 5, "", "[Page#]", "[Page#]"),
        (T, "TO_Field", 1, 57, 14, 5, "bold auto", "Kunde:", "To:"),
        (T, "CUSTOMER_INFO_FIELD", 17, 57, 70, 28, "", "", ""),
        (T, "PREPARED_BY_FIELD", 91, 57, 24, 5, "bold auto", "Erstellt von:", "Prepared by:"),
        (T, "PREPBY_INFO_FIELD", 118, 57, 70, 28, "", "", ""),
        (T, "APPLICATION_TYPE", 2, 87, 37, 5, "bold underline px=16 auto", "", ""),
        (T, "Memo14", 74, 87, 15, 5, "bold right auto", "Projekt:", "Project:"),
        (T, "PROJECT_NO_FIELD", 91, 87, 32, 5, "auto", "", ""),
        (R, "Shape5", 0, 93, 196, 161, "filled", "", ""),
        (R, "Shape1", 1, 94, 70, 89, "frame", "", ""),
        (R, "Shape7", 71, 94, 123, 89, "frame", "", ""),
    ]
    system = [
        (95, "Memo2", "bold", "Systemdaten", "System Data", None),
        (101, "VAR_TITLE01", "", "", "", "VAR01"),
        (106, "VAR_TITLE02", "", "", "", "VAR02"),
        (111, "VAR_TITLE03", "", "", "", "VAR03"),
        (116, "Memo10", "", "min. Systemdruck:", "Set Point Static Head:", "SETPOINT_STATIC_HEAD_FIELD"),
        (121, "Memo11", "", "Reduzier. Druckabfall:", "Removed Pressure Drop:", "REMOVED_PRESSURE_DROP_FIELD"),
        (127, "Memo12", "bold", "AC-Motordaten", "AC Motor Data", None),
        (133, "COMPARE_SYSTEM_01", "", "Motorleistung:", "Motor Power:", "MOTOR_POWER_FIELD"),
        (138, "Memo15", "", "Wirkungsgrad:", "Motor Efficiency:", "MOTOR_EFF_FIELD"),
        (144, "Memo6", "bold", "FU-Daten", "Drive Data", None),
        (150, "COMPARE_SYSTEM_02", "", "FU-Leistung:", "Drive Power:", "DRIVE_POWER_FIELD"),
        (155, "COMPARE_SYSTEM_03", "", "FU-Wirkungsgrad:", "Drive Efficiency:", "DRIVE_EFF_FIELD"),
        (160, "Memo17", "", "FU-Kosten:", "Drive Cost:", "DRIVE_COST_FIELD"),
        (166, "Memo13", "bold", "Elektrizität", "Electricity", None),
        (171, "COMPARE_SYSTEM_04", "", "Kosten pro kWh:", "Cost per kWh:", "COST_PER_KWHR_FIELD"),
        (176, "COMPARE_SYSTEM_05", "", "Energiesparprämie:", "Utility Incentive:", "UTILITY_INCENTIVE_FIELD"),
    ]
    for y, caption, style, de, en, value in system:
        o.append((T, caption, 2, y, 42, 5, style + " nowrap", de, en))
        if value:
            o.append((T, value, 45, y, 24, 5, "right nowrap", "", ""))
    o += [
        (T, "Memo16", 75, 95, 30, 5, "bold nowrap", "Arbeitszyklus", "Duty Cycle"),
        (T, "COMPARE_SYSTEM_TITLE", 128, 95, 43, 5, "bold right auto", "", ""),
        (T, "Memo59", 176, 95, 18, 5, "bold right auto", "FU", "Drive"),
        (T, "Memo1", 75, 101, 17, 5, "bold nowrap", "Fluss (%)", "Flow (%)"),
        (T, "Memo4", 94, 101, 17, 5, "bold nowrap", "Zeit (%)", "Time (%)"),
        (T, "Memo5", 113, 101, 18, 5, "bold nowrap", "Zeit (Std.)", "Time (Hrs)"),
        (T, "Memo53", 153, 101, 18, 5, "bold right auto", "kWh/Jahr", "kWh/Year"),
        (T, "Memo54", 176, 101, 18, 5, "bold right auto", "kWh/Jahr", "kWh/Year"),
    ]
    for k, band in enumerate(range(100, 0, -10)):
        y = 108 + 5 * k
        digits = "%03d" % band
        o += [
            (T, "FLOW_%s_FIELD" % digits, 75, y, 11, 5, "right nowrap", "", ""),
            (T, "TIMEP_%s_FIELD" % digits, 95, y, 11, 5, "right nowrap", "", ""),
            (T, "TIMEH_%s_FIELD" % digits, 116, y, 11, 5, "right auto", "", ""),
            (T, "SYSTEM_KW%s_FIELD" % digits, 160, y, 11, 5, "right auto", "", ""),
            (T, "DRIVE_KW%s_FIELD" % digits, 183, y, 11, 5, "right auto", "", ""),
        ]
    o += [
        (L, "Line1", 116, 161, 11, 0, "", "", ""),
        (L, "Line2", 160, 161, 11, 0, "", "", ""),
        (L, "Line3", 183, 161, 11, 0, "", "", ""),
        (T, "Memo80", 96, 164, 18, 5, "bold nowrap", "Summe:", "Total:"),
        (T, "HOURS_OF_OPERATION", 116, 164, 11, 5, "bold right auto", "", ""),
        (T, "TOTAL_SYSTEM_POWER_FIELD", 160, 163, 11, 5, "bold right auto", "", ""),
        (T, "TOTAL_DRIVE_POWER_FIELD", 183, 163, 11, 5, "bold right auto", "", ""),
        (T, "Memo83", 116, 171, 57, 5, "bold nowrap", "kWh-Einsparung:", "kWh Savings:"),
        (T, "TOTAL_POWER_SAVINGS_FIELD", 175, 171, 19, 5, "bold right auto", "", ""),
        (T, "Memo84", 116, 177, 57, 5, "bold nowrap", "Jährliche Kosteneinspar.:", "Annual Cost Savings:"),
        (T, "ANNUAL_POWER_SAVINGS_FIELD", 175, 177, 19, 5, "bold right auto", "", ""),
        (T, "SYSTEM_LIMIT_LABEL", 74, 177, 40, 5, "nowrap", "* = Systemgrenzwerte", " * = System Design Limits"),
        (R, "ENERGY_SAVINGS_RECTANGLE", 1, 183, 194, 65, "frame", "", ""),
        (T, "MAIN_TITLE_ENERGY_SAVINGS", 2, 185, 51, 5, "bold nowrap", "Energieeinsparungen", "Energy Savings"),
        (T, "LOW_SPEED_LABEL", 87, 185, 64, 5, "bold nowrap", "", ""),
        (T, "INIDIVIDUAL_SYSTEM_COST_TITLE", 2, 191, 71, 5, "bold underline nowrap", "Individuelle Systemkosten", "Individual System Costs"),
        (T, "COMPARE_SYSTEM_01S", 2, 197, 51, 5, "bold nowrap", "", ""),
        (T, "DRIVE_SYSTEM_01S", 2, 219, 38, 5, "bold nowrap", "FU-System", "Drive System"),
        (T, "DRIVE_SYSTEM_COST_COMPARISON_TITLE", 87, 191, 71, 5, "bold underline nowrap", "Kostenvergleich FU-System", "Drive System Cost Comparison"),
        (T, "NET_COST_SAVINGS_TITLE", 87, 197, 51, 5, "bold nowrap", "Nettokosteneinsparungen", "Net Cost Savings"),
        (T, "INCENTIVE_REMARK_LABEL", 89, 226, 49, 5, "px=11 nowrap", "*Anschaffungskost. inkl. FU-Kosten", "* Initial cost includes drive cost"),
        (T, "COST_SAVINGS_LABEL", 87, 235, 51, 5, "bold nowrap", "Kosteneinsparungen", "Cost Savings"),
    ]
    costs = [
        ("F001", "ENERGY_SAVINGS_INITIAL_COST_FIELD", 203, "Anschaffungskosten:", "Initial Cost:"),
        ("F002", "SYSTEM_ENERGY_SAVINGS_ANNUAL_COST_FIELD", 208, "Jahresenergiekosten:", "Annual Energy Cost:"),
        ("F003", "SYSTEM_ENERGY_SAVINGS_OTHER_COST_FIELD", 213, "Andere Jahreskosten:", "Other Annual Cost:"),
        ("F004", "DRIVE_ENERGY_SAVINGS_COST_FIELD", 225, "FU-Kosten:", "Drive Cost:"),
        ("F005", "DRIVE_ENERGY_SAVINGS_INITIAL_COST_FIELD", 230, "Anschaffungskosten:", "Initial Cost:"),
        ("F006", "DRIVE_ENERGY_SAVINGS_ANNUAL_COST_FIELD", 235, "Jahresenergiekosten:", "Annual Energy Cost:"),
        ("F007", "DRIVE_ENERGY_SAVINGS_OTHER_COST_FIELD", 240, "Andere Jahreskosten:", "Other Annual Cost:"),
    ]
    for caption, value, y, de, en in costs:
        o.append((T, caption, 4, y, 36, 5, "nowrap", de, en))
        o.append((T, value, 44, y, 34, 5, "right nowrap", "", ""))
    savings = [
        ("S001", "SAVINGS_SYSTEM_FIELD", 89, 146, 203, 51, 48, "FU-System inkl. Anschaffkst.:", "Drive System Inc. Initial Cost:"),
        ("S002", "SAVINGS_UTILITY_INCENTIVE_FIELD", 89, 146, 208, 51, 48, "Energiesparprämie:", "Utility Incentive:"),
        ("S003", "SAVINGS_ANNUAL_FIELD", 89, 146, 213, 51, 48, "Jährl. Ener.kosteneinspar.:", "Annual Energy Cost Savings:"),
        ("S004", "SAVINGS_OTHER_FIELD", 89, 146, 218, 51, 48, "And. jährl. Kst.-Einspar.:", "Other Annual Cost Savings:"),
        ("S005", "PAYBACK_FIELD", 89, 145, 241, 49, 49, "Einfache Amortisationszeit:", "Simple Payback Time:"),
    ]
    for caption, value, cx, vx, y, cw, vw, de, en in savings:
        o.append((T, caption, cx, y, cw, 5, "nowrap", de, en))
        o.append((T, value, vx, y, vw, 5, "right nowrap", "", ""))
    # CO2 of both systems per year, beside the incentive note; shown only with its option.
    o += [
        (T, "CO2_TITLE", 140, 223, 54, 5, "bold nowrap", "CO₂ pro Jahr (kg)", "CO₂ per Year (kg)"),
        (T, "CO2_COMPARE_CAPTION", 140, 228, 33, 4, "px=11 nowrap", "Vergleichssystem:", "Comparison System:"),
        (T, "CO2_COMPARE_FIELD", 173, 228, 21, 4, "px=11 right nowrap", "", ""),
        (T, "CO2_DRIVE_CAPTION", 140, 232, 33, 4, "px=11 nowrap", "FU-System:", "Drive System:"),
        (T, "CO2_DRIVE_FIELD", 173, 232, 21, 4, "px=11 right nowrap", "", ""),
        (T, "CO2_SAVINGS_CAPTION", 140, 236, 33, 4, "px=11 bold nowrap", "Einsparung:", "Savings:"),
        (T, "CO2_SAVINGS_FIELD", 173, 236, 21, 4, "px=11 bold right nowrap", "", ""),
    ]
    o.append((T, "DISCLAIMER", 2, 249, 192, 4, "px=11 nowrap",
              "Berechnungen basieren auf verfügbaren Daten. Norlind übernimmt keine Verantw. f. d. "
              "Genauigkeit d. bereitgest. Daten o. d. result. Berichts.",
              "Calculations are based on the data supplied. Norlind accepts no responsibility for the "
              "accuracy of the supplied data or of the resulting report."))
    return o


def footer(n):
    return [
        (T, "PRODUCT_NAME%d" % n, 80, 252, 30, 6, "bold auto footer", "Kavro® Tallowin", "Kavro® Tallowin"),
        (T, "PAGE_CAPTION%d" % n, 160, 252, 15.1, 6, "right footer", "Seite:", "Page:"),
        (T, "PAGE_NUMBER%d" % n, 175.8, 252, 13.2, 6, "footer", "[Page#]", "[Page#]"),
    ]


def graph_page(n, pictures):
    o = [(R, "GRAPH_FRAME%d" % n, 0, 0, 196, 243, "frame", "", "")]
    places = [(2, 2), (3, 115)]
    for picture, (x, y) in zip(pictures, places):
        o.append((P, "ENERGY_PICTURE%d" % picture, x, y, 191, 100, "fit", "", ""))
    return o + footer(n)


# Columns of the page of every control method: (name, x, w, German heading, English heading);
# the method column is left-aligned, the others right-aligned.
ALL_METHODS_COLUMNS = [
    ("METHOD", 3, 44, "Regelverfahren", "Control Method"),
    ("ENERGY", 47, 22, "Jahres-\renergie\r(kWh/Jahr)", "Annual\rEnergy\r(kWh/Year)"),
    ("COST", 69, 24, "Jahres-\renergie-\rkosten", "Annual\rEnergy\rCost"),
    ("SAVED", 93, 24, "Energie-\reinsparung\r(kWh/Jahr)", "Energy\rSaved\r(kWh/Year)"),
    ("SAVINGS", 117, 25, "Energie-\rkosten-\reinsparung", "Energy\rCost\rSavings"),
    ("PAYBACK", 142, 30, "Einfache\rAmortisations-\rzeit", "Simple\rPayback\rTime"),
    ("CO2SAVED", 172, 22, "CO₂-\rEinsparung\r(kg/Jahr)", "CO₂\rSaved\r(kg/Year)"),
]
ALL_METHODS_ROWS = 5  # a fan's five baselines; a pump leaves the last row empty


def all_methods_page(n):
    o = [
        (R, "ALLM_FRAME", 0, 0, 196, 243, "frame", "", ""),
        (T, "ALLM_TITLE", 3, 4, 190, 7, "bold px=16 nowrap", "Alle Regelverfahren im Vergleich", "All control methods compared"),
        (T, "ALLM_INTRO", 3, 12, 190, 5, "nowrap",
         "Der FU gegen jedes Regelverfahren, mit gleichem Arbeitszyklus, gleichen Kosten und Optionen.",
         "The drive against each control method, with the same duty cycle, costs and options."),
    ]
    # Headings of three lines; the one-line method heading stands on their last line.
    for name, x, w, de, en in ALL_METHODS_COLUMNS:
        if name == "METHOD":
            o.append((T, "ALLM_METHOD_HEADING", x, 29, w, 5, "bold nowrap", de, en))
        else:
            o.append((T, "ALLM_%s_HEADING" % name, x, 21, w, 13, "bold right nowrap", de, en))
    o.append((L, "ALLM_HEADING_RULE", 3, 35, 191, 0, "", "", ""))
    # The drive itself first, then one row per baseline.
    o += [
        (T, "ALLM_DRIVE_METHOD", 3, 37, 44, 5, "nowrap", "FU-System", "Drive System"),
        (T, "ALLM_DRIVE_ENERGY", 47, 37, 22, 5, "right nowrap", "", ""),
        (T, "ALLM_DRIVE_COST", 69, 37, 24, 5, "right nowrap", "", ""),
        (L, "ALLM_DRIVE_RULE", 3, 43, 191, 0, "", "", ""),
        # Moved to the chosen method's row when the report is filled.
        (R, "ALLM_CHOSEN_FRAME", 1, 44, 194, 6, "frame", "", ""),
    ]
    for k in range(ALL_METHODS_ROWS):
        y = 44.5 + 6 * k
        for name, x, w, de, en in ALL_METHODS_COLUMNS:
            align = "" if name == "METHOD" else "right "
            o.append((T, "ALLM_%s%d" % (name, k + 1), x, y, w, 5, align + "nowrap", "", ""))
    o += [
        (T, "ALLM_CHOSEN_NOTE", 3, 76, 190, 5, "px=11 nowrap",
         "Umrahmt: das Regelverfahren dieser Analyse. Einsparungen und Amortisation gelten gegenüber dem FU-System.",
         "Framed: the control method of this analysis. Savings and payback are those of the drive system against it."),
        (T, "ALLM_CO2_FACTOR_CAPTION", 3, 81, 30, 5, "px=11 nowrap", "CO₂-Emissionsfaktor:", "CO₂ emission factor:"),
        (T, "ALLM_CO2_FACTOR", 33, 81, 30, 5, "px=11 auto", "", ""),
    ]
    return o + footer(n)


def cost_page():
    o = [
        (R, "COST_FRAME", 0, 0, 196, 243, "frame", "", ""),
        (T, "COST_MAIN_TITLE_FIELD", 67, 5, 80, 5, "bold auto", "Details zu Anschaffungs- und Jahreskosten", "Initial and Annual Cost Details"),
        (T, "CD_DRIVE_COST_TITLE", 106, 20, 55, 5, "bold nowrap", "FU-Kosten:", "Drive Cost:"),
        (T, "CD_UTILITY_INCENTIVE_TITLE", 106, 25, 55, 5, "bold nowrap", "Energiesparprämie:", "Utility Incentive:"),
        (T, "CD_DRIVE_COST_FIELD", 166, 20, 24, 5, "right auto", "", ""),
        (T, "CD_UTILITY_INCENTIVE_FIELD", 166, 25, 24, 5, "right auto", "", ""),
        (T, "CD_MOTOR_POWER_FIELD", 166, 31, 24, 5, "right auto", "", ""),
        (T, "CD_RULE", 165, 37, 25, 5, "right nowrap", "============", "============"),
        (T, "CD_INCENTIVE_TOTAL", 166, 43, 24, 5, "bold right auto", "", ""),
    ]
    blocks = [
        # (prefix, heading, German, English, caption x, value x, heading y, first row y, rows,
        #  rule y, total x, total w, fixed captions)
        ("INITC", "INITC_TITLE", "Anschaffkosten, Vergleichssys.", "Initial Cost, Comparison System", 7, 59, 64, 76, 5, 103, 52, 38,
         [("Installation", "Installation"), ("Start", "Startup"), ("Ausrüstung", "Equipment")]),
        ("INITD", "INITD_TITLE", "Anschaffkosten, FU-System", "Initial Costs, Drive System", 107, 159, 64, 76, 5, 103, 154, 36,
         [("Installation", "Installation"), ("Start", "Startup"), ("Ausrüstung", "Equipment")]),
        ("ANUC", "ANUC_TITLE", "Jahreskosten, Vergleichssys.", "Annual Costs, Comparison System", 7, 59, 125, 137, 4, 158, 53, 37,
         [("Wartung", "Maintenance")]),
        ("ANUD", "ANUD_TITLE", "Jahreskosten, FU-System", "Annual Costs, Drive System", 107, 159, 125, 137, 4, 158, 154, 36,
         [("Wartung", "Maintenance")]),
    ]
    for prefix, heading, de, en, cx, vx, hy, ry, rows, rule, tx, tw, fixed in blocks:
        o.append((T, heading, cx, hy, 90, 5, "bold nowrap", de, en))
        for k in range(rows):
            y = ry + 5 * k
            de_caption, en_caption = fixed[k] if k < len(fixed) else ("", "")
            o.append((T, "%s_TF%03d" % (prefix, k + 1), cx, y, 45, 5, "nowrap", de_caption, en_caption))
            o.append((T, "%s_F%03d" % (prefix, k + 1), vx, y, 31, 5, "right auto", "", ""))
        o.append((T, prefix + "_RULE", vx, rule, 31, 5, "right nowrap", "============", "============"))
        o.append((T, prefix + "_TOTAL", tx, rule + 6, tw, 5, "bold right auto", "", ""))
    return o + footer(4)


PAGES = [
    ("Page1", 255, page1()),
    ("ALL_METHODS_PAGE", 245, all_methods_page(5)),
    ("GRAPH_PAGE1", 245, graph_page(1, [1, 2])),
    ("GRAPH_PAGE2", 245, graph_page(2, [3, 4])),
    ("GRAPH_PAGE3", 245, graph_page(3, [5])),
    ("COST_DETAIL_PAGE", 245, cost_page()),
]


def number(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def object_xml(obj, german, logo, product):
    kind, name, x, y, w, h, style, de, en = obj
    words = style.split()
    attrs = [("name", name), ("x", number(x)), ("y", number(y)), ("w", number(w)), ("h", number(h))]
    flags = {"bold": "bold", "underline": "underline", "auto": "autoWidth", "frame": "frame",
             "filled": "filled", "footer": "footer"}
    for word in words:
        if word in flags:
            attrs.append((flags[word], "true"))
        elif word == "right":
            attrs.append(("align", "right"))
        elif word == "nowrap":
            attrs.append(("wordWrap", "false"))
        elif word == "fit":
            attrs.append(("stretch", "false"))
        elif word.startswith("px="):
            attrs.append(("size", word[3:]))
    head = "<%s %s" % (kind, " ".join("%s=%s" % (k, quoteattr(v)) for k, v in attrs))
    if kind == T:
        # A line break of a caption is kept as a character reference: XML readers turn a
        # literal carriage return into a line feed.
        text = escape((de if german else en).replace("{product}", product)).replace("\r", "&#13;")
        return "%s>%s</%s>" % (head, text, kind)
    if "logo" in words:
        return "%s><data>%s</data></%s>" % (head, logo, kind)
    return head + "/>"


def write(path, german, logo, product, version):
    title = "%s, %s V%s" % ("Bericht" if german else "Report", product, version)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<report name="EnergyReport" description="Standard Report" title=%s width="215.9" '
             'height="279.4" margin="10">' % quoteattr(title)]
    for name, band_height, objects in PAGES:
        lines.append('  <page name="%s" bandTop="5" bandHeight="%d">' % (name, band_height))
        lines += ["    " + object_xml(obj, german, logo, product) for obj in objects]
        lines.append("  </page>")
    lines.append("</report>")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    out, product, version = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(HERE, "MAIN_LOGO.png"), "rb") as f:
        logo = base64.b64encode(f.read()).decode("ascii")
    write(os.path.join(out, "ENG.FR3"), False, logo, product, version)
    write(os.path.join(out, "GER.FR3"), True, logo, product, version)


if __name__ == "__main__":
    main()
