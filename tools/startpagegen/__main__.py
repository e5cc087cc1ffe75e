"""Writes the local pages of the Online resources panel into the HTML data
folder beside the editor.

    python3 tools/startpagegen --out DIR [--stamp FILE]

index.htm is the start page the panel opens first; error.htm is the page it
opens when the online resources site cannot be reached. Both stand alone:
no scripts, pictures or files of their own, colours and type from the
design's look."""

import argparse
import html
import os

# The look's colours, by role.
CHROME = "#2B2F36"
CHROME_TEXT = "#E8EAED"
CHROME_QUIET = "#9AA0A6"
PANEL = "#F3F4F6"
PANEL_SUNKEN = "#E6E8EC"
FRAME = "#C9CDD3"
TEXT = "#1F2328"
TEXT_QUIET = "#8C939D"
ACCENT = "#2F7CF6"

STYLE = f"""
body {{ margin: 0; background: {PANEL}; color: {TEXT};
        font-family: "DejaVu Sans", "Liberation Sans", Tahoma, sans-serif; font-size: 11px; }}
.band {{ background: {CHROME}; color: {CHROME_TEXT}; padding: 18px 24px; }}
.band h1 {{ margin: 0; font-size: 14px; font-weight: bold; }}
.band .mark {{ display: inline-block; width: 10px; height: 10px; background: {ACCENT};
               margin-right: 8px; }}
.band p {{ margin: 6px 0 0 18px; color: {CHROME_QUIET}; }}
.content {{ padding: 16px 24px; }}
.card {{ background: #FFFFFF; border: 1px solid {FRAME}; padding: 10px 12px; margin: 0 0 10px 0; }}
.card h2 {{ margin: 0 0 4px 0; font-size: 11px; font-weight: bold; }}
.keys {{ background: {PANEL_SUNKEN}; padding: 8px 12px; color: {TEXT_QUIET}; }}
.keys b {{ color: {TEXT}; font-weight: normal; }}
"""

# What the online resources site offers, as the start page introduces it.
OFFERS = [
    ("Templates", "More ready-made logos to start from, by subject, "
                  "opened like the templates installed with the editor."),
    ("Objects and shapes", "Pictures and outline shapes to drag onto the canvas "
                           "from the library side bar."),
    ("Text styles", "Finished text looks: fonts, fills, outlines and shadows "
                    "to apply in one step."),
    ("Tips", "Short guides to layouts, colour adjustments and effects."),
]

KEYS = [
    ("Back", "Alt+Left"),
    ("Forward", "Alt+Right"),
    ("Refresh", "F5"),
    ("Stop", "Esc"),
    ("Home", "Alt+Home"),
]


def page(title, subtitle, body):
    return (
        "<!DOCTYPE html>\r\n"
        "<html>\r\n<head>\r\n"
        '<meta charset="windows-1252">\r\n'
        f"<title>{html.escape(title)}</title>\r\n"
        f"<style>{STYLE}</style>\r\n"
        "</head>\r\n<body>\r\n"
        '<div class="band"><h1><span class="mark"></span>'
        f"{html.escape(title)}</h1><p>{html.escape(subtitle)}</p></div>\r\n"
        f'<div class="content">\r\n{body}</div>\r\n'
        "</body>\r\n</html>\r\n"
    )


def keys_line():
    parts = [f"{html.escape(name)} <b>{html.escape(key)}</b>" for name, key in KEYS]
    return '<p class="keys">' + " &middot; ".join(parts) + "</p>\r\n"


def start_page():
    cards = "".join(
        f'<div class="card"><h2>{html.escape(name)}</h2>{html.escape(text)}</div>\r\n'
        for name, text in OFFERS)
    body = (
        "<p>Home on the tool bar opens the Vantorel online resources site. "
        "It offers:</p>\r\n" + cards + keys_line())
    return page("Vantorel online resources", "More for your logos, a click away.", body)


def error_page():
    body = (
        '<div class="card"><h2>The online resources site cannot be reached</h2>'
        "Please make sure that your Internet connection is alive and that no "
        "security program blocks the editor's access to it, then press Home "
        "to try again.</div>\r\n" + keys_line())
    return page("Vantorel online resources", "Not connected.", body)


def write(path, text):
    with open(path, "w", encoding="cp1252", newline="") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--stamp")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    write(os.path.join(args.out, "index.htm"), start_page())
    write(os.path.join(args.out, "error.htm"), error_page())
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("ok\n")


if __name__ == "__main__":
    main()
