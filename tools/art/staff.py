"""The salon's people who are not customers: the owner and the four employees.

Each is drawn standing, 60 x 112 stage units, feet at the bottom centre, in
the customers' manner: soft outlines (the fill darkened), a shade on the
clothes, arms with hands, a face with brows, eyes, blush and mouth. The owner
is the tutorial's guide (the same chestnut bun with a pink scrunchie, pink
blouse and gold studs, tools/art/tutor.py) in a white apron with the salon's
trim, scissors in one hand and a comb in the other. The employees are four
different people, each with the tool of their station; an improved employee
wears a gold star. `tired_svg` is the overlay shown over a tired employee's
face (heavy eyelids, a sweat drop, a sagging mouth); `asleep_head` is her
head asleep, shown on the rest sign while she rests.
"""
from tools.art.palette import SALONS, SHARED, SKINS, darken, lighten

W, H = 60, 112
CX = W / 2
DARK = SHARED["text_dark"]

# Who works where: skin, hair colour, hairstyle, extra, tool.
EMPLOYEES = {
    1: dict(skin=SKINS[2], hair="#2F2630", style="ponytail", tool="towel", extra=None),     # hair wash
    2: dict(skin=SKINS[1], hair="#B0502F", style="short", tool="dryer", extra=None),        # blow-dry
    3: dict(skin=SKINS[0], hair="#E9B949", style="bob", tool="jar", extra="headband"),      # hair spa
    4: dict(skin=SKINS[3], hair="#4A3A3A", style="curls", tool="notes", extra="glasses"),   # cashier
}
OWNER = dict(skin=SKINS[0], hair="#7A4A36", style="bun", tool="scissors", extra="studs")
OWNER_BLOUSE = SALONS[1]["accent"]


def line(c):
    return darken(c)


def _legs(trousers, shoe):
    return ('<rect x="21" y="84" width="8" height="22" rx="3.5" fill="%s" stroke="%s" stroke-width="1.4"/>'
            '<rect x="31" y="84" width="8" height="22" rx="3.5" fill="%s" stroke="%s" stroke-width="1.4"/>'
            '<path d="M18.5 106 Q19 101 25 101 Q30 101 30 106 Z" fill="%s" stroke="%s" stroke-width="1.2"/>'
            '<path d="M30 106 Q30 101 35 101 Q41 101 41.5 106 Z" fill="%s" stroke="%s" stroke-width="1.2"/>'
            % (trousers, line(trousers), trousers, line(trousers), shoe, line(shoe), shoe, line(shoe)))


def _torso(top, skin, skirt=None):
    """Shoulders to hips; an optional flared skirt over the legs' top."""
    out = ""
    if skirt:
        out += ('<path d="M17 74 L13 94 Q30 99 47 94 L43 74 Z" fill="%s" stroke="%s" stroke-width="1.5" '
                'stroke-linejoin="round"/>' % (skirt, line(skirt)))
    out += ('<rect x="26" y="40" width="8" height="9" fill="%s"/>' % darken(skin, 0.1) +
            '<path d="M17 54 Q17 47 24 46 L36 46 Q43 47 43 54 L44 84 Q30 88 16 84 Z" fill="%s" stroke="%s" '
            'stroke-width="1.6" stroke-linejoin="round"/>' % (top, line(top)) +
            '<path d="M36 47 Q43 48 43 55 L44 84 Q40 86 37 86 Z" fill="%s" opacity="0.35"/>' % darken(top, 0.2) +
            '<path d="M25 46 L30 53 L35 46" fill="#FFFFFF" stroke="%s" stroke-width="1.3" stroke-linejoin="round"/>'
            % line(top))
    return out


def _apron(colour, trim):
    return ('<path d="M21 57 L39 57 L41 88 Q30 91 19 88 Z" fill="%s" stroke="%s" stroke-width="1.3" '
            'stroke-linejoin="round"/>' % (colour, line(colour)) +
            '<path d="M22 57 L25 47 M38 57 L35 47" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % trim +
            '<rect x="19.6" y="64" width="20.8" height="2.6" fill="%s"/>' % trim +
            '<path d="M24 72 h12 v7 q-6 3 -12 0 Z" fill="none" stroke="%s" stroke-width="1.2"/>' % trim +
            # a comb and a brush peep out of the pocket
            '<rect x="26" y="68" width="2.2" height="7" rx="1" fill="%s"/>' % SHARED["gold_shade"] +
            '<rect x="30.5" y="67" width="4" height="8" rx="1.6" fill="%s"/>' % darken(trim, 0.1))


def _arms(sleeve, skin, pose):
    """pose 'hold': both forearms forward, hands at the waist holding a tool;
    'tired': arms hanging."""
    if pose == "tired":
        return ('<path d="M18 50 Q12 60 13 76" stroke="%s" stroke-width="7" fill="none" stroke-linecap="round"/>'
                '<path d="M42 50 Q48 60 47 76" stroke="%s" stroke-width="7" fill="none" stroke-linecap="round"/>'
                '<circle cx="13" cy="79" r="3.6" fill="%s" stroke="%s" stroke-width="1.2"/>'
                '<circle cx="47" cy="79" r="3.6" fill="%s" stroke="%s" stroke-width="1.2"/>'
                % (sleeve, sleeve, skin, line(skin), skin, line(skin)))
    return ('<path d="M18 50 Q11 60 14 69 Q17 73 22 71" stroke="%s" stroke-width="7" fill="none" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % sleeve +
            '<path d="M42 50 Q49 60 46 69 Q43 73 38 71" stroke="%s" stroke-width="7" fill="none" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % sleeve +
            '<circle cx="22.5" cy="70.5" r="3.6" fill="%s" stroke="%s" stroke-width="1.2"/>' % (skin, line(skin)) +
            '<circle cx="37.5" cy="70.5" r="3.6" fill="%s" stroke="%s" stroke-width="1.2"/>' % (skin, line(skin)))


def _tool(kind, accent):
    """Held at the hands (22.5, 70.5) and (37.5, 70.5)."""
    if kind == "scissors":
        return ('<g transform="translate(40 66) rotate(-35)">'
                '<circle cx="-3" cy="6" r="2.6" fill="none" stroke="%s" stroke-width="1.6"/>'
                '<circle cx="3" cy="6" r="2.6" fill="none" stroke="%s" stroke-width="1.6"/>'
                '<path d="M-1.5 3.6 L1.2 -9 M1.5 3.6 L-1.2 -9" stroke="#9AA3AD" stroke-width="1.8" '
                'stroke-linecap="round"/></g>' % (accent, accent) +
                # the comb in the other hand
                '<g transform="translate(18 64) rotate(20)"><rect x="-2" y="-8" width="4" height="12" rx="1" '
                'fill="%s" stroke="%s" stroke-width="0.8"/></g>' % (lighten(accent, 0.3), line(accent)))
    if kind == "towel":
        return ('<path d="M19 68 Q30 64 41 68 L40 78 Q30 75 20 78 Z" fill="#FFFFFF" stroke="#9FB6C6" '
                'stroke-width="1.2"/><path d="M21 72 Q30 69 39 72" stroke="%s" stroke-width="1.4" fill="none"/>'
                % accent)
    if kind == "dryer":
        return ('<g transform="translate(39 66)"><rect x="-2" y="0" width="5" height="11" rx="2" fill="#5D6470"/>'
                '<path d="M-4 -6 h12 q5 0 5 4.5 q0 4.5 -5 4.5 h-12 Z" fill="%s" stroke="%s" stroke-width="1.2"/>'
                '<rect x="13" y="-5" width="3" height="7" rx="1" fill="#5D6470"/></g>' % (accent, line(accent)))
    if kind == "jar":
        return ('<g transform="translate(30 70)"><rect x="-6" y="-7" width="12" height="10" rx="3" fill="#FFFFFF" '
                'stroke="#7FBF9A" stroke-width="1.3"/><rect x="-6.5" y="-9.5" width="13" height="3.5" rx="1.5" '
                'fill="#58D68D" stroke="#3D9A64" stroke-width="1"/></g>')
    if kind == "notes":
        return ('<g transform="translate(30 70) rotate(-6)"><rect x="-7" y="-9" width="14" height="13" rx="1.5" '
                'fill="#FFFDF4" stroke="#B8A27A" stroke-width="1.2"/><path d="M-4 -5 h8 M-4 -2 h8 M-4 1 h5" '
                'stroke="#9A8A6A" stroke-width="1"/></g>')
    return ""


def _hair_back(style, hair):
    l = line(hair)
    if style == "bun":
        return ('<circle cx="30" cy="8" r="7.5" fill="%s" stroke="%s" stroke-width="1.6"/>'
                '<ellipse cx="30" cy="15" rx="7" ry="2.8" fill="%s" stroke="%s" stroke-width="1.2"/>'
                '<ellipse cx="30" cy="29" rx="15.5" ry="15" fill="%s" stroke="%s" stroke-width="1.6"/>'
                % (hair, l, SALONS[1]["accent"], darken(SALONS[1]["accent"]), hair, l))
    if style == "ponytail":
        return ('<path d="M41 20 Q52 26 48 46 Q45 52 43 44 Q45 32 38 26 Z" fill="%s" stroke="%s" '
                'stroke-width="1.5"/>' % (hair, l) +
                '<ellipse cx="30" cy="29" rx="15.5" ry="15" fill="%s" stroke="%s" stroke-width="1.6"/>' % (hair, l))
    if style == "bob":
        return ('<path d="M14 30 Q13 13 30 13 Q47 13 46 30 L46 42 Q40 45 36 40 L24 40 Q20 45 14 42 Z" '
                'fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % (hair, l))
    if style == "curls":
        return "".join('<circle cx="%g" cy="%g" r="6" fill="%s" stroke="%s" stroke-width="1.3"/>' % (x, y, hair, l)
                       for x, y in ((17, 26), (20, 17), (30, 13), (40, 17), (43, 26), (16, 35), (44, 35)))
    return '<ellipse cx="30" cy="27" rx="15" ry="14" fill="%s" stroke="%s" stroke-width="1.6"/>' % (hair, l)


def _hair_front(style, hair):
    l = line(hair)
    if style in ("bun", "ponytail"):
        return ('<path d="M16.5 29 Q16 16 30 15.5 Q44 16 43.5 29 Q41 22 35 20.5 Q28 26 16.5 29 Z" fill="%s" '
                'stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>' % (hair, l) +
                '<path d="M22 21 q4 -3 9 -3" stroke="#FFFFFF" stroke-width="1.3" fill="none" opacity="0.45" '
                'stroke-linecap="round"/>')
    if style == "bob":
        return ('<path d="M16.5 30 Q16 16 30 15.5 Q44 16 43.5 30 Q39 24 30 24 Q21 24 16.5 30 Z" fill="%s" '
                'stroke="%s" stroke-width="1.4"/>' % (hair, l))
    if style == "short":
        return ('<path d="M16 29 Q15 14 30 13.5 Q45 14 44 29 Q42 21 37 22 L34 18 L31 22 L27 18 L24 22 Q19 21 16 29 Z" '
                'fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>' % (hair, l))
    if style == "curls":
        return "".join('<circle cx="%g" cy="%g" r="4.6" fill="%s" stroke="%s" stroke-width="1.1"/>' % (x, y, hair, l)
                       for x, y in ((21, 20), (27, 17.5), (33, 17.5), (39, 20)))
    return ""


def _face(skin, mood="smile"):
    l = line(skin)
    out = ('<circle cx="15.5" cy="31" r="3.4" fill="%s" stroke="%s" stroke-width="1.2"/>'
           '<circle cx="44.5" cy="31" r="3.4" fill="%s" stroke="%s" stroke-width="1.2"/>'
           '<ellipse cx="30" cy="30" rx="13.5" ry="13.8" fill="%s" stroke="%s" stroke-width="1.5"/>'
           % (skin, l, skin, l, skin, l))
    if mood == "tired":
        return out
    out += ('<path d="M22.5 26 q2.5 -1.6 5 -0.4 M32.5 25.6 q2.5 -1.2 5 0.4" fill="none" stroke="%s" '
            'stroke-width="1.3" stroke-linecap="round"/>' % DARK +
            '<ellipse cx="25" cy="30.5" rx="1.9" ry="2.4" fill="%s"/><ellipse cx="35" cy="30.5" rx="1.9" ry="2.4" '
            'fill="%s"/>' % (DARK, DARK) +
            '<circle cx="25.6" cy="29.6" r="0.7" fill="#FFFFFF"/><circle cx="35.6" cy="29.6" r="0.7" fill="#FFFFFF"/>'
            '<ellipse cx="21.5" cy="35" rx="2.8" ry="1.7" fill="#F59AAE" opacity="0.7"/>'
            '<ellipse cx="38.5" cy="35" rx="2.8" ry="1.7" fill="#F59AAE" opacity="0.7"/>'
            '<path d="M26.5 36 q3.5 3.4 7 0" fill="none" stroke="#A8465C" stroke-width="1.6" stroke-linecap="round"/>')
    return out


def _extra(kind, accent):
    if kind == "studs":
        return ('<circle cx="15.5" cy="35.5" r="1.6" fill="%s"/><circle cx="44.5" cy="35.5" r="1.6" fill="%s"/>'
                % (SHARED["gold"], SHARED["gold"]))
    if kind == "glasses":
        return ('<circle cx="25" cy="30.5" r="4.2" fill="none" stroke="#5A4650" stroke-width="1.3"/>'
                '<circle cx="35" cy="30.5" r="4.2" fill="none" stroke="#5A4650" stroke-width="1.3"/>'
                '<path d="M29.2 30.5 h1.6" stroke="#5A4650" stroke-width="1.3"/>')
    if kind == "headband":
        return ('<path d="M17.5 24 Q30 12 42.5 24" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>'
                % accent)
    return ""


def _badge():
    return ('<path d="M37 50 l1.8 3.6 4 .6 -2.9 2.8 .7 4 -3.6 -1.9 -3.6 1.9 .7 -4 -2.9 -2.8 4 -.6 Z" fill="%s" '
            'stroke="%s" stroke-width="0.8"/>' % (SHARED["gold"], SHARED["gold_shade"]))


def person(p, top, apron, trim, trousers, shoe, badge=False, skirt=None, tool=True):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
             '<ellipse cx="30" cy="107" rx="17" ry="3.6" fill="#000000" opacity="0.16"/>',
             _hair_back(p["style"], p["hair"]) if p["style"] == "ponytail" else "",
             _legs(trousers, shoe), _torso(top, p["skin"], skirt), _apron(apron, trim) if apron else "",
             _arms(top, p["skin"], "hold"), _tool(p["tool"], trim) if tool else ""]
    if p["style"] != "ponytail":
        parts.append(_hair_back(p["style"], p["hair"]))
    else:
        parts.append('<ellipse cx="30" cy="29" rx="15.5" ry="15" fill="%s" stroke="%s" stroke-width="1.6"/>'
                     % (p["hair"], line(p["hair"])))
    parts += [_face(p["skin"]), _hair_front(p["style"], p["hair"]), _extra(p["extra"], trim)]
    if badge:
        parts.append(_badge())
    parts.append("</svg>")
    return "".join(parts)


def owner_svg(salon):
    pal = SALONS[salon]
    return person(OWNER, OWNER_BLOUSE, "#FFFFFF", pal["accent"] if salon > 1 else "#D9566F", "#6B4E5E", "#C2475F",
                  skirt=lighten(OWNER_BLOUSE, 0.25), tool=False)


# The owner's tools, one per frame of her oTool clip, in the hands of the
# standing figure: what she works with at the station she stands at.
OWNER_TOOLS = ["scissors", "towel", "dryer", "jar", "polish", "notes"]


def owner_tool_svg(kind, salon):
    trim = SALONS[salon]["accent"] if salon > 1 else "#D9566F"
    if kind == "polish":
        body = ('<g transform="translate(38 68)"><rect x="-2" y="-9" width="4" height="6" rx="1" fill="%s"/>'
                '<rect x="-4.5" y="-4" width="9" height="10" rx="2.5" fill="#EC7063" stroke="#A8465C" '
                'stroke-width="1.1"/></g>' % SHARED["gold"])
    else:
        body = _tool(kind, trim)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H) +
            body + "</svg>")


def employee_svg(salon, employee, improved):
    pal = SALONS[salon]
    p = EMPLOYEES[employee]
    top = {1: pal["accent"], 2: pal["accent_light"], 3: pal["accent"], 4: pal["furniture"]}[employee]
    apron = {1: "#FFFFFF", 2: "#FFFFFF", 3: "#F4FFF8", 4: None}[employee]
    trim = darken(pal["accent"], 0.1)
    skirt = lighten(top, 0.2) if employee in (1, 3) else None
    trousers = "#5B4A58" if employee != 4 else darken(pal["furniture_shade"], 0.2)
    return person(p, top, apron, trim, trousers, "#4A3B47", badge=improved, skirt=skirt)


def asleep_head(employee):
    """The head of an employee asleep in the staff room, in the standing
    figure's space (the face round (30, 30)): shut eyes, a calm mouth, rosy
    cheeks; the rest sign shows it while she rests."""
    p = EMPLOYEES[employee]
    skin, l = p["skin"], line(p["skin"])
    face = ('<circle cx="15.5" cy="31" r="3.4" fill="%s" stroke="%s" stroke-width="1.2"/>'
            '<circle cx="44.5" cy="31" r="3.4" fill="%s" stroke="%s" stroke-width="1.2"/>'
            '<ellipse cx="30" cy="30" rx="13.5" ry="13.8" fill="%s" stroke="%s" stroke-width="1.5"/>'
            % (skin, l, skin, l, skin, l) +
            '<path d="M22.2 30.2 q2.8 2.6 5.6 0 M32.2 30.2 q2.8 2.6 5.6 0" fill="none" stroke="%s" '
            'stroke-width="1.5" stroke-linecap="round"/>' % DARK +
            '<ellipse cx="21.5" cy="35" rx="3" ry="1.9" fill="#F59AAE" opacity="0.8"/>'
            '<ellipse cx="38.5" cy="35" rx="3" ry="1.9" fill="#F59AAE" opacity="0.8"/>'
            '<ellipse cx="30" cy="37.2" rx="1.6" ry="1.2" fill="#A8465C"/>')
    extra = _extra(p["extra"], SALONS[1]["accent"])
    return _hair_back(p["style"], p["hair"]) + face + _hair_front(p["style"], p["hair"]) + extra


def tired_svg(skin):
    """Heavy lids over half-shut eyes, a wobbly mouth and a sweat drop, drawn
    over the face of the standing figure (same 60 x 112 frame)."""
    l = line(skin)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H) +
            '<ellipse cx="25" cy="30.5" rx="3" ry="2.8" fill="%s"/><ellipse cx="35" cy="30.5" rx="3" ry="2.8" '
            'fill="%s"/>' % (skin, skin) +
            '<path d="M22 30.4 q3 2.2 6 0 M32 30.4 q3 2.2 6 0" fill="none" stroke="%s" stroke-width="1.5" '
            'stroke-linecap="round"/>' % DARK +
            '<path d="M22.5 27.5 q2.5 1 5 -0.4 M32.5 27.1 q2.5 1.4 5 0.4" fill="none" stroke="%s" '
            'stroke-width="1.2" stroke-linecap="round"/>' % DARK +
            '<path d="M26 37.5 q2 -1.6 4 0 q2 1.6 4 0" fill="none" stroke="%s" stroke-width="1.4" '
            'stroke-linecap="round"/>' % l +
            '<path d="M45 18 q3 4.5 0 7 q-3 -2.5 0 -7 Z" fill="#8FD3F4" stroke="#3C93C4" stroke-width="1"/>'
            '</svg>')


def hud_icons():
    """The HUD's clock and coin (20 x 20), the goal flag (12 x 18, foot at
    (3, 16)) and the expert crown (22 x 20, foot at (11, 19))."""
    gold, shade = SHARED["gold"], SHARED["gold_shade"]
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
    return {
        "clock": head % (20, 20, 20, 20) +
        '<circle cx="10" cy="10" r="8.6" fill="#FFFFFF" stroke="#7E6A8A" stroke-width="2"/>'
        '<path d="M10 5 V10 L13.5 12" stroke="#4A3B47" stroke-width="1.8" fill="none" stroke-linecap="round"/>'
        '</svg>',
        "coin": head % (20, 20, 20, 20) +
        '<circle cx="10" cy="10" r="8.6" fill="%s" stroke="%s" stroke-width="1.8"/>'
        '<circle cx="10" cy="10" r="5.4" fill="none" stroke="#FFE08A" stroke-width="1.4"/>'
        '<path d="M8.6 7 h2.4 v6" stroke="%s" stroke-width="1.6" fill="none"/></svg>' % (gold, shade, shade),
        "flag": head % (12, 18, 12, 18) +
        '<path d="M3 1 V17" stroke="#4A3B47" stroke-width="1.8" stroke-linecap="round"/>'
        '<path d="M3.8 1.5 L11 4.5 L3.8 7.5 Z" fill="#3BB273" stroke="#23865F" stroke-width="1"/></svg>',
        "crown": head % (22, 20, 22, 20) +
        '<path d="M2 17 L3 6 L8 11 L11 3 L14 11 L19 6 L20 17 Z" fill="%s" stroke="%s" stroke-width="1.4" '
        'stroke-linejoin="round"/><circle cx="11" cy="13" r="1.8" fill="#E8435A"/></svg>' % (gold, shade),
    }
