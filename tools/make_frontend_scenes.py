#!/usr/bin/env python3
"""Writes the front end's scenes and templates under content/: the splash, the car showroom
("showroom"), the second showroom ("showroom2"), the motion-only showroom ("carselection"), the
bouncing-wheels display ("dancecar"), the main menu with its level pages ("main_scene"), the
loading screen ("loadingscene"), the menu a level returns to ("MainMenu"), a scene for each
menu that no other scene carries, and the build list. The written JSON is committed: playing the game
never needs this script.

    python3 tools/make_frontend_scenes.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content_json  # noqa: E402
import scene_parts as sp  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "content", "scenes")
MATERIALS = os.path.join(ROOT, "content", "materials")
TEMPLATES = os.path.join(ROOT, "content", "templates")

MENU_Y = -1.525879e-05  # the menu panel's local y in every placement
SOUND_ON, SOUND_OFF = "sound_on", "sound_off"

# The whole build list; the scene effects' scenes at the end come from their own generators.
BUILD = ["splash", "showroom", "level", "level", "main_scene", "loadingscene", "MainMenu",
         "levelpage", "simplemenu", "playmenu", "suvpage", "showroom2", "carselection", "dancecar",
         "storm", "rotors", "showcase", "sky", "snow"]


# ---- small builders ----

def obj(name, comps=None, children=None, active=None, pos=None, scale=None, keep=None, rot=None):
    o = {"name": name}
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = list(pos)
    if rot is not None:
        o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = [scale, scale, scale]
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def rect(x, y, w, h):
    return {"type": "RectTransform", "anchor": [0, 0], "anchoredPosition": [x, y], "size": [w, h]}


def call(target, component, method, arg=None):
    b = {"target": target, "component": component, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


# What the sprites look like where the content has no picture for them: the level's colours.
LOOKS = {"button": [0.98, 0.62, 0.12, 1], "coin_button": [0.98, 0.78, 0.1, 1],
         "panel": [0.86, 0.89, 0.95, 0.95], "dialog": [0.86, 0.89, 0.95, 0.95],
         "loading_back": [0.1, 0.12, 0.18, 1], "ring": [0.98, 0.62, 0.12, 1],
         "lock": [0.15, 0.15, 0.2, 0.55], "lock_small": [0.15, 0.15, 0.2, 0.8],
         "paint_green": [0.1, 0.6, 0.2, 1], "paint_red": [0.8, 0.1, 0.1, 1],
         "paint_blue": [0.15, 0.3, 0.8, 1], "paint_yellow": [0.95, 0.85, 0.1, 1],
         SOUND_ON: [0.98, 0.62, 0.12, 1]}


def sprite_image(sprite):
    """An image of `sprite`, coloured as it looks."""
    img = {"type": "Image", "sprite": sprite}
    if sprite in LOOKS:
        img["color"] = LOOKS[sprite]
    return img


def button(name, x, y, label, *calls, sprite="button", active=None, children=None, w=220, h=80):
    comps = [rect(x, y, w, h), sprite_image(sprite), {"type": "Text", "text": label},
             {"type": "Button", "onClick": list(calls)}]
    return obj(name, comps, children=children, active=active)


def label(name, x, y, text, active=None):
    return obj(name, [rect(x, y, 600, 80), {"type": "Text", "text": text}], active=active)


def camera(name, depth, active=True):
    return obj(name, [{"type": "Camera", "depth": depth}], active=active)


def canvas(children):
    return obj("Canvas", [{"type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0],
                           "size": [1280, 720]}], children)


def music():
    """The menus' looping music, which starts as its scene does."""
    return obj("music", [{"type": "AudioSource", "clip": "menu_music", "loop": True, "playOnAwake": True}])


def ad_manager():
    """The single ad manager: the first one kept across loads, later ones remove themselves."""
    return obj("ADManager", [{"type": "ADManager", "isTest": True}])


def scene(objects):
    return {"objects": objects}


def lit_scene(objects):
    """A scene with 3D models: ambient light, a key light and a fill."""
    return {"render": {"ambientLight": sp.AMBIENT}, "objects": [*sp.lights(), *objects]}


def place(template, **over):
    o = {"template": template}
    o.update(over)
    return o


# ---- templates ----

def loading_group():
    """The loading group: a two-ring spinner and its caption."""
    ring = lambda n, size: obj(n, [rect(640, 380, size, size), sprite_image("ring")])
    return {"object": obj("loading", [sprite_image("loading_back")], [
        ring("ring1", 200), ring("ring2", 140), label("caption", 640, 200, "Loading")])}


def level_pages():
    """Two pages of eight level buttons, each passing its number to the level page's
    `levelSelectionis` on /obj12, each with its lock icon."""
    def level_button(n):
        row, col = divmod((n - 1) % 8, 4)
        lock = obj("lock", [rect(0, 0, 60, 60), sprite_image("lock")])
        return button(f"level{n:02d}", 280 + col * 240, 460 - row * 200, str(n),
                      call("/obj12", "levelSelectionis", "OpenLevel", n), children=[lock],
                      w=180, h=160)
    return {"object": obj("levelpages", children=[
        obj("page1", active=False, children=[level_button(n) for n in range(1, 9)]),
        obj("page2", active=False, children=[level_button(n) for n in range(9, 17)]),
    ])}


LEVEL_BUTTON = "/Canvas/levelpages/page{}/level{:02d}"


def level_page_component():
    """`levelSelectionis` on /obj12: its pending screen is the loading group; it hides both
    level pages by scaling their parent to zero."""
    levels = [None] + [LEVEL_BUTTON.format(1 if n <= 8 else 2, n) for n in range(1, 17)]
    locks = [LEVEL_BUTTON.format(1 if n <= 8 else 2, n) + "/lock" for n in range(1, 17)]
    return obj("obj12", [{
        "type": "levelSelectionis",
        "rotate1": "/Canvas/loading/ring1", "rotate2": "/Canvas/loading/ring2",
        "loadinitems": "/Canvas/loading", "firstlvl8": "/Canvas/levelpages", "obj": "/obj12",
        "backbtnis": "/Canvas/back", "levels": levels, "locksimg": locks}])


def exit_dialog(yes, no):
    return obj("exitdialog", [sprite_image("dialog")], [
        label("title", 640, 480, "Quit the game?"),
        button("yes", 500, 300, "Yes", *yes),
        button("no", 780, 300, "No", *no),
    ], active=False)


def page_buttons(target, component):
    return [
        button("next", 1180, 360, ">", call(target, component, "nextbtnis"), active=False, w=100),
        button("previous", 100, 360, "<", call(target, component, "previousbtnis"), active=False,
               w=100),
        button("back", 100, 640, "Back", call(target, component, "backbtnmainmenu"), active=False),
    ]


def menu_cameras(loading=True, pages=True):
    cams = [camera("menucamera", 0)]
    if loading:
        cams.append(camera("loadingcamera", 3, active=False))
    if pages:
        cams += [camera("page1camera", 1, active=False), camera("page2camera", 2, active=False)]
    return obj("cameras", children=cams)


def menu_links(target, component, fields):
    """Every field of a menu controller that names one of the shared objects below."""
    common = {
        "loadinitems": "/Canvas/loading", "rotate1": "/Canvas/loading/ring1",
        "rotate2": "/Canvas/loading/ring2", "camer1": "/cameras/loadingcamera",
        "camera2": "/cameras/menucamera", "menuitems": "/Canvas/menu",
        "playbnis1": "/Canvas/menu/play", "firstlvl8": "/Canvas/levelpages/page1",
        "secondlvl16": "/Canvas/levelpages/page2", "nextlvlsare": "/Canvas/next",
        "previoulvlare": "/Canvas/previous", "backbtnis": "/Canvas/back",
        "level1camera": "/cameras/page1camera", "level16camera": "/cameras/page2camera",
        "settingpanalactive": "/Canvas/settings", "exitdialog": "/Canvas/exitdialog",
        "soundbtnis": "/Canvas/menu/sound", "soundopn": SOUND_ON, "soundclose": SOUND_OFF,
        "btnsteering": "/Canvas/settings/steering", "obj12": "/obj12",
    }
    c = {"type": component}
    for f in fields:
        c[f] = common[f]
    return c


def hidden_menu(children):
    """The menu panel as a scene starts it: hidden (off, scale 0, x 700)."""
    return obj("menu", [rect(640, 360, 800, 600), sprite_image("panel")], children,
               active=False, pos=(700, MENU_Y, 0), scale=0)


def sound_button(*calls):
    return button("sound", 1180, 640, "Sound", *calls, sprite=SOUND_ON, w=100)


def settings_panel(target, component, extra=()):
    return obj("settings", [rect(640, 360, 700, 500), sprite_image("panel")], [
        obj("steering", [rect(640, 460, 200, 100), {"type": "Image", "sprite": "steering"}]),
        button("back", 460, 200, "Back", call(target, component, "backsettingbtn")),
        button("close", 820, 200, "Close", call(target, component, "back1settingbtn1")),
        *extra,
    ], active=False)


# ---- scenes ----

def splash():
    return scene([
        obj("splash", [{"type": "splashloded", "rotate1": "/Canvas/loading/ring1",
                        "rotate2": "/Canvas/loading/ring2", "camer1": "/loadingcamera",
                        "loadinitems": "/Canvas/loading"}]),
        camera("loadingcamera", 0, active=False),
        canvas([place("loading_group", active=False)]),
    ])


# ---- showrooms ----

# A step slides the arriving car to x 78.86 and the leaving one back to x 83.55; the camera,
# at x 72 looking along +x, moves only along z, and its z for car n frames that car.
ARRIVING_X, LEAVING_X = 78.86, 83.55
CAMERA_Z = [300, 295.95, 290.89, 285.8, 281.01]
CAR_COLOURS = [[0.85, 0.85, 0.85, 1], [0.1, 0.1, 0.1, 1], [0.6, 0.1, 0.1, 1], [0.2, 0.3, 0.6, 1],
               [0.9, 0.6, 0.1, 1]]
# A car's wheels, front pair first, as every car look places them.
WHEELS = sp.WHEELS


def renderer(material):
    return {"type": "Renderer", "material": material}


def showroom_materials():
    """The cars' body and trim in their own colours (the paint tints a renderer's own copy)."""
    out = {}
    for n, colour in enumerate(CAR_COLOURS, 1):
        out[f"car{n}_body"] = {"shader": "lit", "color": colour}
        out[f"car{n}_trim"] = {"shader": "lit", "color": colour}
    out["tyre"] = {"shader": "lit", "color": [0.08, 0.08, 0.08, 1]}
    out["turntable"] = {"shader": "lit", "color": [0.5, 0.5, 0.55, 1]}
    out["suv"] = {"shader": "lit", "color": [0.85, 0.85, 0.8, 1]}
    return out


def car(n, pos, active=None):
    """Car n: a body and a trim (its cabin) that the paint reaches, glass and lamps, and four
    wheels (front pair first)."""
    body = sp.car_body(f"car{n}_body")
    cabin = sp.car_cabin(f"car{n}_trim", name="trim")
    wheels = [sp.wheel(w, x, z, 0) for w, (x, z) in WHEELS]
    return obj(f"car{n}", children=[body, cabin, *wheels, *sp.car_trim()], pos=pos, active=active)


def floor():
    """The showroom's floor under the whole row of cars."""
    return sp.part("floor", "turntable", (40, 0.1, 40), at=(ARRIVING_X, -0.05, CAMERA_Z[2]))


def car_row():
    """The five cars in a row along z, car 1 in front."""
    return obj("cars", children=[
        car(n, (ARRIVING_X if n == 1 else LEAVING_X, 0, CAMERA_Z[n - 1])) for n in range(1, 6)])


def showroom_camera(z=CAMERA_Z[0]):
    return obj("camera", [{"type": "Camera", "depth": 0}], pos=(72, 1.5, z), rot=(0, 90, 0))


def stat_bars():
    bar = lambda name, y: obj(name, [rect(1000, y, 300, 30), {"type": "Image", "sprite": "bar"},
                                     {"type": "Slider", "interactable": False, "minValue": 0,
                                      "maxValue": 100, "value": 0}])
    return obj("stats", children=[bar("speed", 600), bar("steering", 550), bar("brake", 500)])


def image(name, x, y, sprite, w=120, h=120, active=None, children=None):
    return obj(name, [rect(x, y, w, h), sprite_image(sprite)], children, active=active)


def message(name, x, y, text):
    return obj(name, [rect(x, y, 600, 200), sprite_image("dialog"),
                      {"type": "Text", "text": text}], active=False)


def coin_showroom_canvas(t, c, extra, lock_children=None):
    """The buttons, lock, coin text, stat bars and messages both coin showrooms have."""
    return canvas([
        obj("coins", [rect(140, 660, 200, 60), {"type": "Text", "text": "0"}]),
        button("select", 1100, 100, "Select", call(t, c, "nextlevel")),
        button("back", 100, 640, "Back", call(t, c, "backlevel")),
        button("nextcar", 1180, 360, ">", call(t, c, "next"), w=100),
        button("prevcar", 100, 360, "<", call(t, c, "back"), w=100, active=False),
        button("buy", 640, 100, "Buy", call(t, c, "adbutton"), active=False),
        image("lock", 640, 360, "lock", 200, 200, active=False, children=lock_children),
        stat_bars(),
        button("reward", 1100, 220, "+500", call(t, c, "adButton1"), sprite="coin_button"),
        message("adimage", 640, 360, "No connection"),
        *extra,
    ])


def selectcar_links():
    cars = [f"/cars/car{n}" for n in range(1, 6)]
    links = {
        "type": "selectcar",
        "CarRend": [f"{p}/body" for p in cars], "CarRend2": [f"{p}/trim" for p in cars],
        "color": [0, 0, 0, 0, 0],
    }
    for n, p in enumerate(cars, 1):
        links[f"tyres{n}"] = [f"{p}/{w}" for w, _ in WHEELS]
    links.update({
        "lock_main": "/Canvas/lock", "select1": "/Canvas/select", "next1": "/Canvas/nextcar",
        "back1": "/Canvas/prevcar", "adbutt": "/Canvas/buy", "carmodel": cars, "camera": "/camera",
        "coins": "/Canvas/coins",
    })
    for n in range(1, 5):
        links[f"unlockimg{n}"] = f"/Canvas/locks/car{n + 1}"
    links.update({"adimage": "/Canvas/adimage", "speed1": "/Canvas/stats/speed",
                  "stering1": "/Canvas/stats/steering", "break1is": "/Canvas/stats/brake"})
    return links


def showroom():
    # `selectcar`: the cars slide along the row; cars 2 to 5 each have their lock image.
    t, c = "/showroom", "selectcar"
    paints = [("green", "greencolor", "paint_green"), ("red", "redcolor", "paint_red"),
              ("blue", "bluecolor", "paint_blue"), ("yellow", "yellowcolor", "paint_yellow")]
    return lit_scene([
        obj("showroom", [selectcar_links()]),
        showroom_camera(),
        floor(),
        car_row(),
        coin_showroom_canvas(t, c, [
            obj("locks", children=[image(f"car{n}", 640, 520, "lock_small", active=False)
                                   for n in range(2, 6)]),
            obj("paint", children=[
                button(name, 200 + k * 110, 220, "", call(t, c, method), sprite=sprite, w=100, h=100)
                for k, (name, method, sprite) in enumerate(paints)]),
        ]),
    ])


def showroom2():
    # `selectcar10`: each car is a pair of models, its body and its stand, switched on and off
    # in one place; car 1's pair is shown.
    t, c = "/showroom", "selectcar10"
    place_at = (ARRIVING_X, 0, CAMERA_Z[0])
    cars = [car(n, place_at, active=n == 1) for n in range(1, 6)]
    stands = [obj(f"stand{n}", pos=place_at, active=n == 1, children=[
        sp.part("look", "turntable", (5.5, 0.12, 5.5), at=(0, -0.05, 0), mesh="cylinder")])
        for n in range(1, 6)]
    return lit_scene([
        obj("showroom", [{
            "type": c, "needcoins": "/Canvas/needcoins", "Price": "/Canvas/lock/price",
            "lock_main": "/Canvas/lock", "select1": "/Canvas/select", "next1": "/Canvas/nextcar",
            "back1": "/Canvas/prevcar", "adbutt": "/Canvas/buy",
            "carmodel": [f"/cars/car{n}" for n in range(1, 6)],
            "carmodel2": [f"/stands/stand{n}" for n in range(1, 6)],
            "camera": "/camera", "coins": "/Canvas/coins", "unlockimg1": "/Canvas/lockimage",
            "adimage": "/Canvas/adimage", "speed1": "/Canvas/stats/speed",
            "stering1": "/Canvas/stats/steering", "break1is": "/Canvas/stats/brake"}]),
        showroom_camera(),
        floor(),
        obj("cars", children=cars),
        obj("stands", children=stands),
        coin_showroom_canvas(t, c, [
            image("lockimage", 640, 520, "lock_small", active=False),
            message("needcoins", 640, 360, "You need more coins"),
        ], lock_children=[obj("price", [rect(640, 240, 200, 60), {"type": "Text", "text": ""}])]),
    ])


def car_selection():
    # `carselection`: the arrows slide the row; the previous arrow is hidden at the start.
    t, c = "/carselection", "carselection"
    return lit_scene([
        obj("carselection", [{"type": c, "carmodel": [f"/cars/car{n}" for n in range(1, 6)],
                              "nextbtn": "/Canvas/next", "prevbtn": "/Canvas/prev",
                              "camera": "/camera"}]),
        showroom_camera(),
        floor(),
        car_row(),
        canvas([
            button("next", 1180, 360, ">", call(t, c, "CarAnimNext"), w=100),
            button("prev", 100, 360, "<", call(t, c, "CarAnimPrev"), w=100, active=False),
        ]),
    ])


def dance_car():
    # `dancecar`: the corners stand at their rest heights, the front pair at 0.49 and the back
    # pair at 0.507 above the car's root.
    t, c = "/dancecar", "dancecar"
    corner = lambda name, x, y, z: sp.wheel(name, x, z, y - sp.WHEEL_RADIUS)
    return lit_scene([
        obj("dancecar", [{"type": c, "FL": "/car/FL", "FR": "/car/FR", "BR": "/car/BR",
                          "BL": "/car/BL"}]),
        obj("camera", [{"type": "Camera", "depth": 0}], pos=(0, 1.5, -6)),
        obj("car", children=[
            sp.part("body", "car1_body", (1.8, 0.55, 4.2), at=(0, 0.8, 0)),
            corner("FL", -0.8, 0.49, 1.3), corner("FR", 0.8, 0.49, 1.3),
            corner("BR", 0.8, 0.507, -1.3), corner("BL", -0.8, 0.507, -1.3),
        ]),
        canvas([
            button("front", 400, 100, "Front", call(t, c, "danceF")),
            button("back", 640, 100, "Back", call(t, c, "danceB")),
            button("left", 160, 100, "Left", call(t, c, "danceL")),
            button("right", 880, 100, "Right", call(t, c, "danceR")),
        ]),
    ])


LODINGCNTRL_FIELDS = [
    "loadinitems", "rotate1", "rotate2", "camer1", "camera2", "menuitems", "playbnis1",
    "firstlvl8", "secondlvl16", "nextlvlsare", "previoulvlare", "backbtnis", "level1camera",
    "level16camera", "settingpanalactive", "exitdialog", "soundbtnis", "soundopn", "soundclose",
    "btnsteering", "obj12"]


def main_scene():
    t, c = "/menucontroller", "lodingcntrl"
    return scene([
        obj("menucontroller", [menu_links(t, c, LODINGCNTRL_FIELDS)]),
        level_page_component(),
        menu_cameras(),
        music(),
        canvas([
            place("loading_group"),
            hidden_menu([
                button("play", 640, 420, "Play", call(t, c, "btnplay")),
                button("settings", 640, 300, "Settings", call(t, c, "settingactive")),
                button("rate", 500, 180, "Rate us", call(t, c, "btnrate")),
                button("facebook", 780, 180, "Follow us", call(t, c, "btnfacebookpg")),
                sound_button(call(t, c, "soundscntrl")),
            ]),
            place("level_pages"),
            *page_buttons(t, c),
            settings_panel(t, c, [button("about", 640, 320, "About", call(t, c, "mainone1212"))]),
            exit_dialog([call(t, c, "yesbtn")], [call(t, c, "nobtn")]),
        ]),
        ad_manager(),
    ])


def loadingscene():
    return scene([
        obj("loading", [{"type": "loadingcontroler"}]),
        camera("camera", 0),
        canvas([label("caption", 640, 360, "Loading")]),
    ])


def main_menu():
    # The menu a level returns to: `levelsel`, whose Play leads on to the showroom. The level's
    # main-menu button left the audio paused; `main_menucontrol` on the same object turns it
    # back on at start and keeps "sound" with the sound button, and both close the exit dialog.
    t = "/menucontroller"
    return scene([
        obj("menucontroller", [
            menu_links(t, "levelsel", LODINGCNTRL_FIELDS),
            {"type": "main_menucontrol", "ExitDialogue": "/Canvas/exitdialog",
             "loadingbar": "/Canvas/loadingbar", "Sound_Button": "/Canvas/menu/sound",
             "Sound_On": SOUND_ON, "Sound_Off": SOUND_OFF},
        ]),
        level_page_component(),
        menu_cameras(),
        music(),
        canvas([
            place("loading_group"),
            hidden_menu([
                button("play", 640, 420, "Play", call(t, "levelsel", "btnplay")),
                button("settings", 640, 300, "Settings", call(t, "levelsel", "settingactive")),
                button("rate", 500, 180, "Rate us", call(t, "levelsel", "btnrate")),
                button("moregames", 780, 180, "More games", call(t, "levelsel", "moregame")),
                sound_button(call(t, "levelsel", "soundscntrl"), call(t, "main_menucontrol", "Sound_")),
            ]),
            place("level_pages"),
            *page_buttons(t, "levelsel"),
            settings_panel(t, "levelsel",
                           [button("about", 640, 320, "About", call(t, "levelsel", "mainone1212"))]),
            obj("loadingbar", [rect(640, 60, 800, 30), {"type": "Image", "sprite": "bar"}], active=False),
            exit_dialog([call(t, "levelsel", "yesbtn")],
                        [call(t, "levelsel", "nobtn"), call(t, "main_menucontrol", "No")]),
        ]),
    ])


def level_page():
    # `mainmenuscrpt`: level page 1 at once; the menu panel appears behind the settings panel.
    t, c = "/levelscreen", "mainmenuscrpt"
    fields = ["camera2", "menuitems", "playbnis1", "firstlvl8", "secondlvl16", "nextlvlsare",
              "previoulvlare", "backbtnis", "settingpanalactive", "exitdialog", "obj12"]
    return scene([
        obj("levelscreen", [menu_links(t, c, fields)]),
        level_page_component(),
        menu_cameras(loading=False, pages=False),
        canvas([
            place("loading_group", active=False),
            hidden_menu([button("play", 640, 420, "Play", call(t, c, "levelshow"))]),
            place("level_pages"),
            *page_buttons(t, c),
            button("settingsbtn", 1180, 640, "Settings", call(t, c, "settingactive"), w=100),
            settings_panel(t, c, [
                button("rate", 640, 320, "Rate us", call(t, c, "btnrate")),
                button("about", 640, 420, "About", call(t, c, "mainone1212")),
            ]),
            exit_dialog([call(t, c, "yesbtn")], [call(t, c, "nobtn")]),
        ]),
    ])


def simple_menu():
    # `mainmenucntrl`: Play loads "main_scene"; the Levels button opens level page 1 the way
    # the previous-page button does; the pages' level buttons start levels.
    t, c = "/menucontroller", "mainmenucntrl"
    fields = ["loadinitems", "camer1", "camera2", "menuitems", "firstlvl8", "secondlvl16",
              "nextlvlsare", "previoulvlare", "backbtnis", "level1camera", "level16camera"]
    return scene([
        obj("menucontroller", [menu_links(t, c, fields)]),
        level_page_component(),
        menu_cameras(),
        canvas([
            place("loading_group"),
            obj("menu", [rect(640, 360, 800, 600), sprite_image("panel")], [
                button("play", 640, 420, "Play", call(t, c, "btnplay")),
                button("levels", 640, 300, "Levels", call(t, c, "previousbtnis")),
            ], active=False, pos=(0, MENU_Y, 0)),
            place("level_pages"),
            *page_buttons(t, c),
        ]),
    ])


def play_menu():
    # `main_menucontrol` on its own: Play loads "main_scene" behind the loading bar.
    t, c = "/menucontroller", "main_menucontrol"
    return scene([
        obj("menucontroller", [{"type": c, "ExitDialogue": "/Canvas/exitdialog",
                                "loadingbar": "/Canvas/loadingbar", "Sound_Button": "/Canvas/sound",
                                "Sound_On": SOUND_ON, "Sound_Off": SOUND_OFF}]),
        camera("camera", 0),
        music(),
        canvas([
            button("play", 640, 420, "Play", call(t, c, "Play", "main_scene")),
            button("exit", 640, 300, "Exit", call(t, c, "Exit")),
            button("rate", 500, 180, "Rate us", call(t, c, "RateUs")),
            button("privacy", 780, 180, "Privacy", call(t, c, "MoreGames")),
            sound_button(call(t, c, "Sound_")),
            obj("loadingbar", [rect(640, 60, 800, 30), {"type": "Image", "sprite": "bar"}], active=False),
            exit_dialog([call(t, c, "Yes")], [call(t, c, "No")]),
        ]),
    ])


def suv_page():
    # `lvl`: eight buttons that put the SUV at their level's place and load the showroom.
    t, c = "/pagecontroller", "lvl"
    return scene([
        obj("pagecontroller", [{"type": c}]),
        obj("SUV", [{"type": "Renderer", "material": "suv"}]),
        camera("camera", 0),
        canvas([button(f"lvl{n}", 280 + ((n - 1) % 4) * 240, 460 - ((n - 1) // 4) * 200, str(n),
                       call(t, c, f"lvl{n}"), w=180, h=160) for n in range(1, 9)]),
    ])


def main():
    templates = {"loading_group": loading_group(), "level_pages": level_pages()}
    for name, value in templates.items():
        content_json.write(os.path.join(TEMPLATES, name + ".json"), value)
    scenes = {"splash": splash(), "showroom": showroom(), "showroom2": showroom2(),
              "carselection": car_selection(), "dancecar": dance_car(), "main_scene": main_scene(),
              "loadingscene": loadingscene(), "MainMenu": main_menu(), "levelpage": level_page(),
              "simplemenu": simple_menu(), "playmenu": play_menu(), "suvpage": suv_page()}
    for name, value in scenes.items():
        content_json.write(os.path.join(SCENES, name + ".json"), value)
    content_json.write(os.path.join(SCENES, "build.json"), {"scenes": BUILD})
    for name, value in showroom_materials().items():
        content_json.write(os.path.join(MATERIALS, name + ".json"), value)
    old = os.path.join(SCENES, "menu.json")
    if os.path.exists(old):
        os.remove(old)


if __name__ == "__main__":
    main()
