"""The customer figures of salons 2 and 3: their looks, haircuts and colours.

A look is a choice of skin (index into palette.SKINS), head shape, face set
(eye colour and extras) and outfit with its four colours. Boys wear boxier
outfits with square shoulders, a squarer jaw, bold brows and short cuts, so
they read as boys by their outline, not by their hair alone. Salon 2 dresses
its customers in mint, teal and coral; salon 3 in lavender, plum and gold.
"""


def look(skin, head, outfit, main, second, trim, shoe, eye, extras=()):
    return dict(skin=skin, head=head, outfit=outfit, main=main, second=second, trim=trim, shoe=shoe,
                eye=eye, extras=list(extras))


GIRL_CUTS = ["cut%d" % n for n in range(1, 9)]
BOY_CUTS = ["boy%d" % n for n in range(1, 7)]

# Figure name -> its salon, layout folder and symbol prefix, the looks it
# carries (by the look numbers the game uses), its haircut templates in frame
# order and its number of hair colours.
FIGURES = {
    "LEVEL2CUSTOMER": dict(salon=2, folder="customer2", prefix="C2", boy=False, colours=5,
                           cuts=["cut1", "cut2", "cut9", "cut4", "cut5", "cut10", "cut7"], looks={
        1: look(0, "round", "dress", "#8FE0CF", "#2FB39A", "#FFFFFF", "#2FB39A", "#23706C", ["lashes"]),
        2: look(1, "oval", "top_skirt", "#FFFFFF", "#5FB8C9", "#F27A93", "#3E7C8C", "#2F5F8F"),
        3: look(0, "round", "overalls", "#F4A38B", "#FFFFFF", "#2FB39A", "#2FB39A", "#4E7A34", ["freckles"]),
        4: look(2, "oval", "sweater_pants", "#2FB39A", "#E9F1F2", "#FFFFFF", "#7E9AA3", "#5A3A24", ["glasses"]),
        5: look(1, "round", "top_skirt", "#B9E6DC", "#F27A93", "#FFFFFF", "#F27A93", "#4A3B47", ["lashes", "mark"]),
        6: look(3, "oval", "dress", "#4FC3C9", "#FFD66B", "#FFFFFF", "#1E8A8F", "#3B2F3A", ["lashes"]),
        7: look(0, "oval", "dress", "#FFF1D6", "#8FE0CF", "#2FB39A", "#9FB8BF", "#6A3F94", ["lashes", "freckles"]),
    }),
    "LEVEL2CUSTOMERCOWOK": dict(salon=2, folder="customer2cowok", prefix="C2B", boy=True, colours=5,
                                cuts=["boy1", "boy2", "boy3", "boy4", "boy5"], looks={
        8: look(1, "square", "tee_shorts", "#2FB39A", "#5D6D8A", "#FFFFFF", "#E9F1F2", "#4A3B47", ["bold_brows"]),
        9: look(2, "square", "hoodie_jeans", "#9FB8BF", "#3E5C7A", "#8FE0CF", "#F6F0E8", "#3B2F3A", ["bold_brows", "freckles"]),
        10: look(0, "square", "shirt_trousers", "#E9F7F3", "#4F6470", "#2FB39A", "#4A3B47", "#2F5F8F", ["bold_brows", "glasses"]),
    }),
    "LEVEL3CUSTOMER": dict(salon=3, folder="customer3", prefix="C3", boy=False, colours=6,
                           cuts=["cut10", "cut2", "cut9", "cut11", "cut8", "cut5"], looks={
        1: look(0, "round", "dress", "#C8B3EE", "#8E6BC9", "#F5B731", "#8E6BC9", "#6A3F94", ["lashes"]),
        2: look(1, "oval", "top_skirt", "#FFF6E0", "#7A4E9E", "#F5B731", "#5A3A7A", "#2F5F8F"),
        3: look(2, "round", "sweater_pants", "#8E6BC9", "#F3E6C4", "#F5B731", "#B49A5A", "#4E7A34", ["freckles"]),
        4: look(0, "oval", "overalls", "#B49A5A", "#E9E1F5", "#8E6BC9", "#6A3F94", "#5A3A24", ["glasses"]),
        5: look(3, "round", "dress", "#F5B731", "#8E3B6E", "#FFFFFF", "#8E3B6E", "#3B2F3A", ["lashes", "mark"]),
        6: look(1, "oval", "dress", "#7A3E8E", "#F5B731", "#FFF6D6", "#F5B731", "#23706C", ["lashes"]),
    }),
    "LEVEL3CUSTOMERCOWOK": dict(salon=3, folder="customer3cowok", prefix="C3B", boy=True, colours=6,
                                cuts=["boy1", "boy2", "boy3", "boy4", "boy5", "boy6"], looks={
        7: look(0, "square", "tee_shorts", "#8E6BC9", "#4A3B5E", "#F5B731", "#F6F0E8", "#4A3B47", ["bold_brows"]),
        8: look(1, "square", "shirt_trousers", "#F3E6C4", "#5A3A7A", "#8E3B6E", "#3B2F3A", "#2F5F8F", ["bold_brows"]),
        9: look(2, "square", "hoodie_jeans", "#B49A5A", "#4A3B5E", "#C8B3EE", "#F6F0E8", "#5A3A24", ["bold_brows", "freckles"]),
        10: look(3, "square", "tee_shorts", "#F5B731", "#6A4E9E", "#FFFFFF", "#8E6BC9", "#3B2F3A", ["bold_brows"]),
        11: look(0, "square", "hoodie_jeans", "#C8B3EE", "#3E3350", "#F5B731", "#8F7740", "#6A3F94", ["bold_brows", "glasses"]),
        12: look(1, "square", "shirt_trousers", "#FFFFFF", "#3E3350", "#F5B731", "#4A3B47", "#23706C", ["bold_brows", "freckles"]),
    }),
}


def frame_looks(fig):
    """The look drawn on each frame 1..n of a figure's head, clothes and ears.

    The game shows frame = look number, so the boys' clips run from 1 to their
    last look; frames below the first boy look repeat it, so a wrong frame
    never shows an empty figure.
    """
    looks = fig["looks"]
    first = min(looks)
    return [looks.get(n, looks[first]) for n in range(1, max(looks) + 1)]
