#!/usr/bin/env python3
"""Writes content/scenes/level.json, the level scene of all sixteen levels.

The scene's fixed parts (controller, clock, HUD, dialogs, car, on-foot player) are
templates under content/templates/; this script lays out the world and the sixteen level
objects, whose positions follow from each level's start pose and aiming angles. The
written JSON is committed: playing the game never needs this script.

    python3 tools/make_level_scene.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content_json  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "scenes", "level.json")

GROUND = 38.0       # top of the ground slab
ROOF = 54.192       # top of the roof the on-foot player stands on
RIDE = 0.308        # the car's origin above what it rides on
CAR_SCENE = ((1150.0, GROUND + RIDE, 1080.0), 180.0)  # pose of levels that keep the scene's
ON_FOOT = (1076.0, ROOF + 1.0, 1018.0)  # the on-foot player's capsule centre, facing +z
EYE = 0.6                               # the view above the capsule centre
MUZZLE = (0.25, -0.4, 0.9)              # where shots leave, in the view's axes
CRATE_H = 1.6                           # height of a crate; its collider centre is at half


# ---- small builders ----

r, vec, obj = content_json.r, content_json.vec, content_json.obj


def place(template, name=None, pos=None, rot=None):
    o = {"template": template}
    if name:
        o["name"] = name
    if pos is not None:
        o["position"] = vec(*pos)
    if rot is not None:
        o["rotation"] = vec(*rot)
    return o


def box(size, center=None, trigger=False):
    c = {"type": "BoxCollider", "size": vec(*size)}
    if center is not None:
        c["center"] = vec(*center)
    if trigger:
        c["isTrigger"] = True
    return c


def renderer(material):
    return {"type": "Renderer", "material": material}


def slab(name, x0, x1, z0, z1, top, thick=1.0, material="asphalt"):
    """A static box whose top face is at `top`, spanning x0..x1 and z0..z1."""
    return obj(name, pos=((x0 + x1) / 2, top - thick / 2, (z0 + z1) / 2),
               comps=[box((x1 - x0, thick, z1 - z0)), renderer(material)])


# ---- frames ----

class Frame:
    """A level's start pose: local x to the right, z forward, y up from the ground."""

    def __init__(self, origin, yaw, floor=GROUND):
        self.origin = origin
        self.yaw = yaw
        self.floor = floor
        a = math.radians(yaw)
        self.fwd = (math.sin(a), math.cos(a))
        self.right = (math.cos(a), -math.sin(a))

    def at(self, x, z, y=0.0):
        ox, _, oz = self.origin
        return (ox + x * self.right[0] + z * self.fwd[0], self.floor + y,
                oz + x * self.right[1] + z * self.fwd[1])

    def rot(self, local_yaw=0.0):
        return (0, (self.yaw + local_yaw) % 360, 0)


def rotate(yaw, pitch, v):
    """v turned by pitch about x (down for positive pitch) and then by yaw about y."""
    x, y, z = v
    p, a = math.radians(pitch), math.radians(yaw)
    y, z = y * math.cos(p) - z * math.sin(p), y * math.sin(p) + z * math.cos(p)
    return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))


def shot_line(yaw, pitch, at=None):
    """Origin and direction of a shot with the view turned by yaw and pitch, the player
    standing at `at` (x, z) or where it starts."""
    x, z = at if at else (ON_FOOT[0], ON_FOOT[2])
    view = (x, ON_FOOT[1] + EYE, z)
    m = rotate(yaw, pitch, MUZZLE)
    origin = (view[0] + m[0], view[1] + m[1], view[2] + m[2])
    return origin, rotate(yaw, pitch, (0, 0, 1))


def on_line_at_height(yaw, pitch, y):
    """The point of the shot line at height y (pitch must point at it)."""
    o, d = shot_line(yaw, pitch)
    t = (y - o[1]) / d[1]
    return (o[0] + d[0] * t, y, o[2] + d[2] * t)


def on_line_at_range(yaw, dist, at=None):
    o, d = shot_line(yaw, 0, at)
    return (o[0] + d[0] * dist, o[1], o[2] + d[2] * dist)


# ---- level pieces ----

def level_path(n):
    return f"/levels/level{n:02d}"


def controls(kind):
    return place(f"{kind}_controls")


def checkpoint_chain(n, frame, gates, spot):
    """Checkpoint triggers, each with its own copy of the chain; the first is shown."""
    base = f"{level_path(n)}/course"
    paths = [f"{base}/cp{i}" for i in range(len(gates))]
    out = []
    for i, (x, z, yaw, width) in enumerate(gates):
        out.append(obj(f"cp{i}", pos=frame.at(x, z), rot=frame.rot(yaw), active=(i == 0),
                       comps=[box((width, 4, 2), center=(0, 2, 0), trigger=True), renderer("checkpoint"),
                              {"type": "checkpoints", "checkpts": paths, "Parkingpts": spot,
                               "trigerinpnt": "/triggringpoint", "i": i}]))
    return obj("course", children=out)


def parking_spot(n, frame, x, z, yaw):
    """The bay: outside the level object, shown when the checkpoint chain is complete."""
    return obj(f"spot{n:02d}", pos=frame.at(x, z), rot=frame.rot(yaw), active=False,
               comps=[box((3.2, 2.5, 6.4), center=(0, 1.25, 0), trigger=True), renderer("bay_marking"),
                      {"type": "reversecollision", "reversetext": "/Canvas/parkbar/reversetext",
                       "Slidercontrol": "/Canvas/parkbar/Slidercontrol",
                       "sliderBarcntrl": "/Canvas/parkbar/Slidercontrol/bar",
                       "fillarea": "/Canvas/parkbar/Slidercontrol/bar/fillarea",
                       "increaseFillArea": 0.5}])


def bay_neighbours(frame, x, z, yaw):
    """Parked cars either side of a bay: touching one ends the level."""
    a = math.radians(yaw)
    side = (math.cos(a) * 3.4, -math.sin(a) * 3.4)
    return [place("parked_car", f"parked{i}", pos=frame.at(x + s * side[0], z + s * side[1]),
                  rot=frame.rot(yaw)) for i, s in enumerate((-1, 1))]


def coins(frame, points):
    # Coins spin about their own middle, a little above the road.
    return obj("coins", children=[place("coin", f"coin{i}", pos=frame.at(x, z, 0.8))
                                  for i, (x, z) in enumerate(points)])


def parking_targets():
    # A parking level is won in the bay, never through its targets: the container holds
    # one object that is no target, so its count never reaches 0.
    return [obj("parkingjob")]


def pillar(name, top_center, height_top):
    """A column from the ground up to height_top under a point."""
    x, _, z = top_center
    h = height_top - GROUND
    return obj(name, pos=(x, GROUND + h / 2, z), comps=[box((1.8, h, 1.8)), renderer("concrete")])


def crate_on_line(template, name, yaw, dist, props, stand="pillar"):
    """A target whose middle sits on the level shot line at `yaw`, `dist` metres out."""
    p = on_line_at_range(yaw, dist)
    base = p[1] - CRATE_H / 2
    if stand == "pillar":
        props.append(pillar(f"{name}_stand", p, base))
    return place(template, name, pos=(p[0], base, p[2]), rot=(0, yaw, 0))


def crate_on_ground(template, name, yaw, pitch):
    """A target on the ground below the roof, in the shot line at yaw and pitch."""
    p = on_line_at_height(yaw, pitch, GROUND + CRATE_H / 2)
    return place(template, name, pos=(p[0], GROUND, p[2]), rot=(0, yaw, 0))


def level_object(n, children):
    return obj(f"level{n:02d}", active=False, children=children)


# ---- the levels ----
# Each returns (children of its level object, objects placed outside it).

def level_01():
    """Past the gate arm and three coins, through three checkpoints with a right turn,
    then back into the bay between two parked cars."""
    f = Frame((972.0998, GROUND + RIDE, 998.0599), 296.3319)
    gate = obj("gate", pos=f.at(0, 6), rot=f.rot(), comps=[
        box((7, 3, 2), center=(0, 1.5, 0), trigger=True),
        {"type": "gatearmtween", "model": f"{level_path(1)}/gate/arm"}],
        children=[obj("arm", pos=(-3.5, 1.1, 0), comps=[renderer("gate_arm")])])
    bay = (16.0, 28.7, 90.0)
    kids = [controls("drive"), obj("targets", children=parking_targets()), gate,
            coins(f, [(0, 10), (0, 14), (0, 18)]),
            checkpoint_chain(1, f, [(0, 12, 0, 8), (0, 22, 0, 8), (26, 28.7, 90, 8)], "/spots/spot01"),
            obj("bay", children=bay_neighbours(f, *bay))]
    return kids, [parking_spot(1, f, *bay)]


def level_02():
    """On foot: three crates on columns in front of the roof edge."""
    props = []
    targets = [crate_on_line("crate", "crate0", -12, 14, props),
               crate_on_line("crate", "crate1", 0, 17, props),
               crate_on_line("crate", "crate2", 12, 14, props)]
    return [controls("foot"), obj("targets", children=targets), obj("props", children=props)], []


def level_03():
    """A car circles the roundabout beside the road: go before it comes round again."""
    f = Frame((1031.24, GROUND + RIDE, 999.85), 296.3319)
    ring_x, ring_z, radius = 14.0, 20.0, 14.0
    traffic = place("traffic_car", "traffic0", pos=(radius, 0, 0), rot=(90, 0, 0))
    ring = obj("roundabout", pos=f.at(ring_x, ring_z, 0), rot=(-90, f.yaw, 120),
               comps=[{"type": "RotateScript"},
                      {"type": "gameplaycontrl", "levelno": [level_path(3)],
                       "vans": [f"{level_path(3)}/roundabout/traffic0"]}],
               children=[traffic])
    bay = (0.0, 44.0, 0.0)
    kids = [controls("drive"), obj("targets", children=parking_targets()), ring,
            coins(f, [(0, 8), (0, 30), (0, 34)]),
            checkpoint_chain(3, f, [(0, 10, 0, 8), (0, 54, 0, 8)], "/spots/spot03"),
            obj("bay", children=bay_neighbours(f, *bay))]
    return kids, [parking_spot(3, f, *bay)]


def sniper_level(targets, props=()):
    return [controls("sniper"), obj("targets", children=list(targets)),
            obj("props", children=list(props))], []


def level_04():
    """Sniper: three crates on the ground north of the roof."""
    return sniper_level([crate_on_ground("crate", "crate0", -10, 20),
                         crate_on_ground("crate", "crate1", 0, 14),
                         crate_on_ground("crate", "crate2", 10, 20)])


def level_05():
    """Sniper: two crates below, and an intruder walking across the roof at the player;
    if it reaches the player before the targets are cleared, the level is lost."""
    intruder = place("intruder", "intruder", pos=(ON_FOOT[0] - 0.25, ROOF, 966.0), rot=(0, 0, 0))
    level, _ = sniper_level([crate_on_ground("crate", "crate0", -6, 18),
                             crate_on_ground("crate", "crate1", 6, 18), intruder])
    return level, [perimeter()]


def perimeter():
    """Around the on-foot player: an intruder tagged "gameover" stepping in ends the level."""
    return obj("perimeter", pos=(ON_FOOT[0], ROOF + 1.5, ON_FOOT[2] - 1.0),
               comps=[box((6, 3, 6), trigger=True), {"type": "collisionscript"}])


def level_06():
    """Sniper: a crate of explosives goes up when tapped; two crates to shoot."""
    return sniper_level([crate_on_ground("detonator", "detonator", -4, 24),
                         crate_on_ground("crate", "crate0", -14, 18),
                         crate_on_ground("crate", "crate1", 14, 18)])


def level_07():
    """Sniper: long shots, one crate on a far column at eye height."""
    props = []
    return sniper_level([crate_on_ground("crate", "crate0", -4, 12),
                         crate_on_ground("crate", "crate1", 8, 12),
                         crate_on_line("crate", "crate2", 20, 60, props)], props)


def level_08():
    """Sniper: the steel crate takes two rounds."""
    return sniper_level([crate_on_ground("armoured_crate", "steel", 0, 16),
                         crate_on_ground("crate", "crate0", 16, 22)])


def level_09():
    """Sniper: the balloon bursts by itself three seconds into the level; two crates."""
    props = []
    balloon = crate_on_line("balloon", "balloon", -20, 20, props)
    return sniper_level([balloon, crate_on_ground("crate", "crate0", -8, 16),
                         crate_on_ground("crate", "crate1", 8, 16)], props)


def roof_targets(targets, props=()):
    return [controls("foot"), obj("targets", children=list(targets)),
            obj("props", children=list(props))], []


def on_roof(template, name, x, z, yaw=0.0):
    return place(template, name, pos=(x, ROOF, z), rot=(0, yaw, 0))


def on_roof_line(template, name, yaw, dist, at=None):
    """A target on the roof, in the level shot line at `yaw` from the start or from `at`."""
    p = on_line_at_range(yaw, dist, at)
    return on_roof(template, name, p[0], p[2], yaw)


def level_10():
    """On foot: turn round; the crates hide behind a wall. Step 8 m to the side (two seconds
    on the walk stick) and clear them from there."""
    wall = obj("wall", pos=(1076, ROOF + 1.5, 1010), comps=[box((12, 3, 0.6)), renderer("concrete")])
    aside = (ON_FOOT[0] - 8, ON_FOOT[2])
    return roof_targets([on_roof_line("crate", "crate0", 184, 22, aside),
                         on_roof_line("crate", "crate1", 176, 26, aside),
                         on_roof_line("crate", "crate2", 192, 26, aside)], [wall])


def level_11():
    """On foot: two steel crates; the shotgun is the weapon for them."""
    return roof_targets([on_roof_line("armoured_crate", "steel0", 196, 14),
                         on_roof_line("armoured_crate", "steel1", 164, 14)])


def level_12():
    """A swinging barrier and a barrel that drops when the car passes its trigger."""
    f = Frame((982.2, GROUND + RIDE, 994.5), 129.0295)
    arm = obj("arm", pos=(4, 0, 0), tag="gameendbarier",
              comps=[box((8, 0.3, 0.3)), renderer("barrier_stripes")])
    barrier = obj("barrier", pos=f.at(-4, 14, 1.0), rot=(0, f.yaw, -200),
                  comps=[{"type": "barrierMove", "b": f"{level_path(12)}/barrier/pivot"}],
                  children=[obj("pivot", rot=(0, 0, 200), children=[arm])])
    barrel = obj("barrel", pos=f.at(0, 33, 10), tag="barrelcol", active=False,
                 comps=[{"type": "Rigidbody", "mass": 50}, {"type": "SphereCollider", "radius": 0.5},
                        renderer("barrel")])
    drop = obj("barreltrigger", pos=f.at(0, 24), rot=f.rot(),
               comps=[box((6, 4, 2), center=(0, 2, 0), trigger=True),
                      {"type": "barrelroll", "barrel": f"{level_path(12)}/barrel"}])
    bay = (0.0, 48.0, 0.0)
    kids = [controls("drive"), obj("targets", children=parking_targets()), barrier, barrel, drop,
            coins(f, [(0, 6), (0, 20), (0, 40)]),
            checkpoint_chain(12, f, [(0, 10, 0, 8), (0, 58, 0, 8)], "/spots/spot12"),
            obj("bay", children=bay_neighbours(f, *bay))]
    return kids, [parking_spot(12, f, *bay)]


def level_13():
    """Water beside the road, a landslide that shakes the camera, rocks onto the verge."""
    f = Frame((984.1172, GROUND + RIDE, 995.0901), CAR_SCENE[1])
    water = obj("water13", pos=f.at(8.5, 22, 0.5), rot=f.rot(), tag="watercolsionis",
                comps=[box((6, 1, 28)), renderer("water"), {"type": "collisononwaterdectn"}])
    rocks = obj("landslide", pos=f.at(-7, 16), active=False, tag="gameover",
                comps=[box((3, 2, 6), center=(0, 1, 0)), renderer("rocks")])
    slide = obj("slidezone", pos=f.at(0, 16), rot=f.rot(),
                comps=[box((8, 4, 8), center=(0, 2, 0), trigger=True),
                       {"type": "landsliding", "landslidingrocks": f"{level_path(13)}/landslide",
                        "shakecam": "/carcamera", "ShakeIntensity": 0.3}])
    falling = obj("fallingrocks", pos=f.at(-5, 30, 8), active=False, tag="gameover",
                  comps=[{"type": "Rigidbody", "mass": 200}, {"type": "SphereCollider", "radius": 0.8},
                         renderer("rocks")])
    rockfall = obj("rocktrigger", pos=f.at(0, 24), rot=f.rot(),
                   comps=[box((6, 4, 2), center=(0, 2, 0), trigger=True),
                          {"type": "rocksactivater", "fallingrocks": f"{level_path(13)}/fallingrocks"}])
    bay = (0.0, 36.0, 0.0)
    kids = [controls("drive"), obj("targets", children=parking_targets()), rocks, slide, falling, rockfall,
            coins(f, [(0, 6), (0, 26)]),
            checkpoint_chain(13, f, [(0, 10, 0, 8), (0, 46, 0, 8)], "/spots/spot13"),
            obj("bay", children=bay_neighbours(f, *bay))]
    return kids, [parking_spot(13, f, *bay), water]


def level_14():
    """On foot: four crates and a launcher with three rockets; a video ad reloads it."""
    return roof_targets([on_roof_line("crate", f"crate{i}", yaw, 20)
                         for i, yaw in enumerate((212, 192, 168, 148))])


def level_15():
    """On foot: three crates, then the rate-us dialog."""
    return roof_targets([on_roof_line("crate", "crate0", 200, 12), on_roof_line("crate", "crate1", 180, 16),
                         on_roof_line("crate", "crate2", 160, 12)])


def level_16():
    """Onto the lift, call it up, drive onto the upper deck and reverse into the bay there."""
    f = Frame(CAR_SCENE[0], CAR_SCENE[1])
    deck = 8.0
    n = level_path(16)
    lift = obj("lift", comps=[{"type": "lift", "lift2": f"{n}/lift/platform", "target": f"{n}/lift/top",
                               "groundtarget": f"{n}/lift/bottom", "speed": 4}],
               children=[obj("platform", pos=f.at(0, 14, -0.2), rot=f.rot(),
                             comps=[box((4, 0.4, 7)), renderer("lift_platform")]),
                         obj("bottom", pos=f.at(0, 14, -0.2)), obj("top", pos=f.at(0, 14, deck - 0.2))])
    liftbutton = obj("liftbutton", active=False, comps=[
        {"type": "RectTransform", "anchor": [0, 0], "anchoredPosition": [640, 500], "size": [260, 90]},
        {"type": "Image", "sprite": "button"}, {"type": "Text", "text": "Call the lift"},
        {"type": "Button", "onClick": [{"target": f"{n}/lift", "component": "lift", "method": "lift_button"}]}])
    call = obj("liftswitch", pos=f.at(0, 14), rot=f.rot(),
               comps=[box((4, 3, 5), center=(0, 1.5, 0), trigger=True),
                      {"type": "lift_switch", "lift_btn": f"{n}/liftbutton"}])
    away = obj("liftexit", pos=f.at(0, 22, deck), rot=f.rot(),
               comps=[box((6, 3, 2), center=(0, 1.5, 0), trigger=True),
                      {"type": "falsecollider", "lift_btn": f"{n}/liftbutton"}])
    upper = obj("deck", pos=f.at(0, 31.25, deck - 0.25), rot=f.rot(),
                comps=[box((12, 0.5, 27.5)), renderer("concrete")])
    bay = (0.0, 28.0, 0.0)
    deck_frame = Frame(f.origin, f.yaw, GROUND + deck)
    kids = [controls("drive"), obj("targets", children=parking_targets()), lift, liftbutton, call, away, upper,
            checkpoint_chain(16, deck_frame, [(0, 38, 0, 8)], "/spots/spot16"),
            obj("bay", children=bay_neighbours(deck_frame, *bay))]
    return kids, [parking_spot(16, deck_frame, *bay)]


def level_17():
    """Past the last level: nothing to win; the menu is the way on."""
    note = obj("note", comps=[
        {"type": "RectTransform", "anchor": [0, 0], "anchoredPosition": [640, 420], "size": [700, 80]},
        {"type": "Text", "text": "You have played every level."}])
    return [obj("targets", children=parking_targets()), note], []


LEVELS = {1: level_01, 2: level_02, 3: level_03, 4: level_04, 5: level_05, 6: level_06, 7: level_07,
          8: level_08, 9: level_09, 10: level_10, 11: level_11, 12: level_12, 13: level_13, 14: level_14,
          15: level_15, 16: level_16, 17: level_17}


# ---- the scene ----

def world():
    return obj("world", children=[
        slab("ground", 800, 1300, 820, 1220, GROUND, material="grass_asphalt"),
        slab("roof", 1046, 1106, 960, 1020, ROOF, thick=0.5, material="roof"),
        obj("parapets", children=[
            slab("south", 1046, 1106, 960, 960.4, ROOF + 1.0, thick=1.0, material="concrete"),
            slab("west", 1046, 1046.4, 960, 1020, ROOF + 1.0, thick=1.0, material="concrete"),
            slab("east", 1105.6, 1106, 960, 1020, ROOF + 1.0, thick=1.0, material="concrete")]),
    ])


def scene():
    levels, spots, hazards = [], [], []
    for n in range(1, 18):
        kids, outside = LEVELS[n]()
        levels.append(level_object(n, kids))
        for o in outside:
            (spots if o["name"].startswith("spot") else hazards).append(o)
    return {"objects": [
        place("gamecontroller"),
        place("timemanager"),
        place("triggringpoint"),
        place("car", pos=CAR_SCENE[0], rot=(0, CAR_SCENE[1], 0)),
        place("carcamera"),
        place("onfoot_player", pos=ON_FOOT),
        obj("Canvas", comps=[{"type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [1280, 720]}],
            children=[place("hud"), place("ad_buttons"), place("parkbar"), place("dialog_briefing"),
                      place("dialog_pause"), place("dialog_gameover"), place("dialog_timeover"),
                      place("dialog_levelcomplete"), place("dialog_allcomplete"), place("dialog_rateus")]),
        world(),
        obj("levels", children=levels),
        obj("spots", children=spots),
        obj("hazards", children=hazards),
        # The ad manager of a level started directly; one kept from the menu makes it remove itself.
        obj("ADManager", comps=[{"type": "ADManager", "isTest": True}]),
    ]}


if __name__ == "__main__":
    content_json.write(OUT, scene())
    print(f"wrote {os.path.relpath(OUT, ROOT)}")
