#!/usr/bin/env python3
"""Writes content/scenes/level.json, the level scene of all sixteen levels, with what it
looks like: the drawn parts of its templates, its materials and the meshes they share.

The scene's fixed parts (controller, clock, HUD, dialogs, car, on-foot player) are
templates under content/templates/; this script lays out the world and the sixteen level
objects, whose positions follow from each level's start pose and aiming angles. Everything
drawn is a mesh on an object of its own (a child named "look", or a part of one), so no
collider changes; the script writes those children into the templates it dresses and leaves
the rest of each template as it is. The written JSON is committed: playing the game never
needs this script.

    python3 tools/make_level_scene.py
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content_json  # noqa: E402
import scene_parts as sp  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "scenes", "level.json")
TEMPLATES = os.path.join(ROOT, "content", "templates")
MATERIALS = os.path.join(ROOT, "content", "materials")
MESHES = os.path.join(ROOT, "content", "meshes")

GROUND = 38.0       # top of the ground slab
ROOF = 54.192       # top of the roof the on-foot player stands on
RIDE = 0.308        # the car's origin above what it rides on
CAR_SCENE = ((1150.0, GROUND + RIDE, 1080.0), 180.0)  # pose of levels that keep the scene's
ON_FOOT = (1076.0, ROOF + 1.0, 1018.0)  # the on-foot player's capsule centre, facing +z
EYE = 0.6                               # the view above the capsule centre
MUZZLE = (0.25, -0.4, 0.9)              # where shots leave, in the view's axes
CRATE_H = 1.6                           # height of a crate; its collider centre is at half
ROAD_TOP = GROUND + 0.02                # roads lie on the ground, markings on the roads
SKY = [0.58, 0.75, 0.93, 1]             # the cameras' clear colour
CAR_CAM_PITCH = 14                      # the car camera looks down at the car and the road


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


part = sp.part


def look(*parts):
    """The drawn parts of an object, under a child of their own."""
    return obj("look", children=list(parts))


def solid(name, size, material, pos=None, rot=None, center=None, **more):
    """A box collider and the box drawn over it."""
    return obj(name, pos=pos, rot=rot, comps=[box(size, center=center)] + more.pop("comps", []),
               children=[part("look", material, size, at=center or (0, 0, 0))] + more.pop("children", []),
               **more)


def slab(name, x0, x1, z0, z1, top, material, thick=1.0):
    """A static box whose top face is at `top`, spanning x0..x1 and z0..z1."""
    return solid(name, (x1 - x0, thick, z1 - z0), material,
                 pos=((x0 + x1) / 2, top - thick / 2, (z0 + z1) / 2))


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


# The driving levels' start poses (the controller's set-up; level 16 keeps the scene's).
FRAMES = {1: Frame((972.0998, GROUND + RIDE, 998.0599), 296.3319),
          3: Frame((1031.24, GROUND + RIDE, 999.85), 296.3319),
          12: Frame((982.2, GROUND + RIDE, 994.5), 129.0295),
          13: Frame((984.1172, GROUND + RIDE, 995.0901), CAR_SCENE[1]),
          16: Frame(CAR_SCENE[0], CAR_SCENE[1])}
DECK = 8.0  # level 16's upper deck above the ground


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
                       comps=[box((width, 4, 2), center=(0, 2, 0), trigger=True),
                              {"type": "checkpoints", "checkpts": paths, "Parkingpts": spot,
                               "trigerinpnt": "/triggringpoint", "i": i}],
                       children=[checkpoint_look(width)]))
    return obj("course", children=out)


def checkpoint_look(width):
    """Two posts, a banner across the top and a see-through curtain between them."""
    half = width / 2
    return look(part("post_l", "checkpoint_post", (0.3, 4.2, 0.3), at=(-half, 2.1, 0)),
                part("post_r", "checkpoint_post", (0.3, 4.2, 0.3), at=(half, 2.1, 0)),
                part("banner", "checkpoint_post", (width + 0.3, 0.5, 0.16), at=(0, 4.0, 0)),
                part("curtain", "checkpoint", (width - 0.3, 3.7, 0.04), at=(0, 1.9, 0)))


def parking_spot(n, frame, x, z, yaw):
    """The bay: outside the level object, shown when the checkpoint chain is complete."""
    corners = [part(f"marker{i}", "bay_glow", (0.2, 1.2, 0.2), at=(sx * 1.45, 0.6, sz * 3.05))
               for i, (sx, sz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)))]
    return obj(f"spot{n:02d}", pos=frame.at(x, z), rot=frame.rot(yaw), active=False,
               comps=[box((3.2, 2.5, 6.4), center=(0, 1.25, 0), trigger=True),
                      {"type": "reversecollision", "reversetext": "/Canvas/parkbar/reversetext",
                       "Slidercontrol": "/Canvas/parkbar/Slidercontrol",
                       "sliderBarcntrl": "/Canvas/parkbar/Slidercontrol/bar",
                       "fillarea": "/Canvas/parkbar/Slidercontrol/bar/fillarea",
                       "increaseFillArea": 0.5}],
               children=[look(part("glow", "bay_glow", (3.0, 0.02, 6.2), at=(0, ROAD_TOP - GROUND + 0.03, 0)),
                              *corners)])


def bay_neighbours(frame, x, z, yaw):
    """Parked cars either side of a bay: touching one ends the level. The painted lines
    between the three bays lie under them."""
    a = math.radians(yaw)
    side = (math.cos(a), -math.sin(a))
    cars = [place("parked_car", f"parked{i}", pos=frame.at(x + s * side[0], z + s * side[1]),
                  rot=frame.rot(yaw)) for i, s in enumerate((-3.4, 3.4))]
    lines = [part(f"line{i}", "bay_marking", (0.15, 0.01, 6.4),
                  at=frame.at(x + k * side[0], z + k * side[1], ROAD_TOP - GROUND + 0.012), rot=frame.rot(yaw))
             for i, k in enumerate((-5.1, -1.7, 1.7, 5.1))]
    return cars + [obj("lines", children=lines)]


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
    return solid(name, (1.8, h, 1.8), "concrete", pos=(x, GROUND + h / 2, z))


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


def car_camera(frame, target="/Main_player/campoint", pitch=CAR_CAM_PITCH, turn=0.0):
    """The camera a driving level is played with. It shows only while its level object does,
    over the on-foot player's view. `camposition` keeps it on `target` but never turns it, so it
    keeps the orientation given here: the level's start heading turned by `turn`, looking down
    by `pitch`. Behind the car that suits a straight road; a level whose road turns watches
    from a fixed point instead, or the car would leave the picture in the turn."""
    o = place("carcamera", rot=(pitch, (frame.yaw + turn) % 360, 0))
    o["components"] = [{"type": "camposition", "target": target}]
    return o


def driving(frame, *children, camera=None):
    return [controls("drive"), camera or car_camera(frame), obj("targets", children=parking_targets()),
            *children]


# ---- the levels ----
# Each returns (children of its level object, objects placed outside it).

def level_01():
    """Past the gate arm and three coins, through three checkpoints with a right turn,
    then back into the bay between two parked cars."""
    f = FRAMES[1]
    # The arm turns about its own z at the post; it reaches across the road along its x.
    bands = [part(f"band{i}", "gate_band", (0.5, 0.18, 0.18), at=(x, 0, 0)) for i, x in enumerate((1.2, 3.4, 5.6))]
    arm = obj("arm", pos=(-3.5, 1.1, 0), children=[
        look(part("bar", "gate_arm", (6.9, 0.14, 0.14), at=(3.45, 0, 0)), *bands)])
    gate = obj("gate", pos=f.at(0, 6), rot=f.rot(), comps=[
        box((7, 3, 2), center=(0, 1.5, 0), trigger=True),
        {"type": "gatearmtween", "model": f"{level_path(1)}/gate/arm"}],
        children=[arm, look(part("post", "gate_post", (0.5, 1.3, 0.5), at=(-3.8, 0.65, 0)),
                            part("rest", "gate_post", (0.2, 0.95, 0.2), at=(3.6, 0.475, 0)))])
    bay = (16.0, 28.7, 90.0)
    kids = driving(f, gate,
                   coins(f, [(0, 10), (0, 14), (0, 18)]),
                   checkpoint_chain(1, f, [(0, 12, 0, 8), (0, 22, 0, 8), (26, 28.7, 90, 8)], "/spots/spot01"),
                   obj("bay", children=bay_neighbours(f, *bay)),
                   # Over the far side of the lot, looking back down the road.
                   obj("viewpoint", pos=f.at(16, 44, 10)),
                   camera=car_camera(f, f"{level_path(1)}/viewpoint", pitch=24, turn=180))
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
    f = FRAMES[3]
    ring_x, ring_z, radius = 14.0, 20.0, 14.0
    traffic = place("traffic_car", "traffic0", pos=(radius, 0, 0), rot=(90, 0, 0))
    ring = obj("roundabout", pos=f.at(ring_x, ring_z, 0), rot=(-90, f.yaw, 120),
               comps=[{"type": "RotateScript"},
                      {"type": "gameplaycontrl", "levelno": [level_path(3)],
                       "vans": [f"{level_path(3)}/roundabout/traffic0"]}],
               children=[traffic])
    bay = (0.0, 44.0, 0.0)
    kids = driving(f, ring,
                   coins(f, [(0, 8), (0, 30), (0, 34)]),
                   checkpoint_chain(3, f, [(0, 10, 0, 8), (0, 54, 0, 8)], "/spots/spot03"),
                   obj("bay", children=bay_neighbours(f, *bay)))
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
    wall = solid("wall", (12, 3, 0.6), "concrete", pos=(1076, ROOF + 1.5, 1010))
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
    f = FRAMES[12]
    stripes = [part(f"stripe{i}", "barrier_white", (0.5, 0.32, 0.32), at=(x, 0, 0))
               for i, x in enumerate((-3, -1, 1, 3))]
    arm = solid("arm", (8, 0.3, 0.3), "barrier_stripes", pos=(4, 0, 0), tag="gameendbarier", children=stripes)
    barrier = obj("barrier", pos=f.at(-4, 14, 1.0), rot=(0, f.yaw, -200),
                  comps=[{"type": "barrierMove", "b": f"{level_path(12)}/barrier/pivot"}],
                  children=[obj("pivot", rot=(0, 0, 200), children=[arm])])
    post = part("barrierpost", "gate_post", (0.5, 1.3, 0.5), at=f.at(-4.4, 14, 0.65), rot=f.rot())
    barrel = obj("barrel", pos=f.at(0, 33, 10), tag="barrelcol", active=False,
                 comps=[{"type": "Rigidbody", "mass": 50}, {"type": "SphereCollider", "radius": 0.5}],
                 children=[look(part("drum", "barrel", (0.85, 0.95, 0.85), mesh="cylinder"),
                                *[part(f"rim{i}", "barrel_rim", (0.9, 0.06, 0.9), at=(0, y, 0), mesh="cylinder")
                                  for i, y in enumerate((-0.3, 0.3))])])
    drop = obj("barreltrigger", pos=f.at(0, 24), rot=f.rot(),
               comps=[box((6, 4, 2), center=(0, 2, 0), trigger=True),
                      {"type": "barrelroll", "barrel": f"{level_path(12)}/barrel"}])
    bay = (0.0, 48.0, 0.0)
    kids = driving(f, barrier, post, barrel, drop,
                   coins(f, [(0, 6), (0, 20), (0, 40)]),
                   checkpoint_chain(12, f, [(0, 10, 0, 8), (0, 58, 0, 8)], "/spots/spot12"),
                   obj("bay", children=bay_neighbours(f, *bay)))
    return kids, [parking_spot(12, f, *bay)]


def level_13():
    """Water beside the road, a landslide that shakes the camera, rocks onto the verge."""
    f = FRAMES[13]
    # The water's box reaches 1 m up from the ground; what shows is its surface over a dark bed.
    water = obj("water13", pos=f.at(8.5, 22, 0.5), rot=f.rot(), tag="watercolsionis",
                comps=[box((6, 1, 28)), {"type": "collisononwaterdectn"}],
                children=[look(part("bed", "water_bed", (6.4, 0.02, 28.4), at=(0, ROAD_TOP - GROUND - 0.49, 0)),
                               part("surface", "water", (6, 0.06, 28), at=(0, -0.36, 0)))])
    boulders = [((-0.6, 0.55, -1.8), (1.6, 1.2, 1.5)), ((0.5, 0.6, -0.2), (1.9, 1.3, 1.7)),
                ((-0.4, 0.5, 1.6), (1.5, 1.1, 1.6)), ((0.2, 1.3, 0.6), (1.2, 0.9, 1.1)),
                ((0.7, 0.4, 2.3), (1.0, 0.8, 1.0))]
    rocks = obj("landslide", pos=f.at(-7, 16), active=False, tag="gameover",
                comps=[box((3, 2, 6), center=(0, 1, 0))],
                children=[look(*[part(f"rock{i}", "rocks", size, at=at, mesh="sphere")
                                 for i, (at, size) in enumerate(boulders)])])
    slide = obj("slidezone", pos=f.at(0, 16), rot=f.rot(),
                comps=[box((8, 4, 8), center=(0, 2, 0), trigger=True),
                       {"type": "landsliding", "landslidingrocks": f"{level_path(13)}/landslide",
                        "shakecam": f"{level_path(13)}/carcamera", "ShakeIntensity": 0.3}])
    falling = obj("fallingrocks", pos=f.at(-5, 30, 8), active=False, tag="gameover",
                  comps=[{"type": "Rigidbody", "mass": 200}, {"type": "SphereCollider", "radius": 0.8}],
                  children=[look(part("boulder", "rocks", (1.7, 1.45, 1.6), mesh="sphere"))])
    rockfall = obj("rocktrigger", pos=f.at(0, 24), rot=f.rot(),
                   comps=[box((6, 4, 2), center=(0, 2, 0), trigger=True),
                          {"type": "rocksactivater", "fallingrocks": f"{level_path(13)}/fallingrocks"}])
    bay = (0.0, 36.0, 0.0)
    kids = driving(f, rocks, slide, falling, rockfall,
                   coins(f, [(0, 6), (0, 26)]),
                   checkpoint_chain(13, f, [(0, 10, 0, 8), (0, 46, 0, 8)], "/spots/spot13"),
                   obj("bay", children=bay_neighbours(f, *bay)))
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
    f = FRAMES[16]
    deck = DECK
    n = level_path(16)
    lift = obj("lift", comps=[{"type": "lift", "lift2": f"{n}/lift/platform", "target": f"{n}/lift/top",
                               "groundtarget": f"{n}/lift/bottom", "speed": 4}],
               children=[solid("platform", (4, 0.4, 7), "lift_platform", pos=f.at(0, 14, -0.2), rot=f.rot()),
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
    upper = solid("deck", (12, 0.5, 27.5), "concrete", pos=f.at(0, 31.25, deck - 0.25), rot=f.rot())
    # Columns under the deck and the lift's frame, drawn only.
    columns = [part(f"column{i}", "concrete", (0.8, deck - 0.5, 0.8), at=f.at(x, z, (deck - 0.5) / 2), rot=f.rot())
               for i, (x, z) in enumerate((x, z) for z in (19, 31, 43) for x in (-5.4, 5.4))]
    shaft = [part(f"shaft{i}", "lift_frame", (0.25, deck + 1.5, 0.25), at=f.at(x, z, (deck + 1.5) / 2), rot=f.rot())
             for i, (x, z) in enumerate(((-2.3, 10.3), (2.3, 10.3), (-2.3, 17.7), (2.3, 17.7)))]
    supports = obj("supports", children=columns + shaft)
    bay = (0.0, 28.0, 0.0)
    deck_frame = Frame(f.origin, f.yaw, GROUND + deck)
    kids = driving(f, lift, liftbutton, call, away, upper, supports,
                   checkpoint_chain(16, deck_frame, [(0, 38, 0, 8)], "/spots/spot16"),
                   obj("bay", children=bay_neighbours(deck_frame, *bay)))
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


# ---- the world ----

def flat(name, material, frame, a, b, width, lift=0.0, thick=0.04):
    """A strip on the ground from local point a to b of a frame (x, z), `lift` above the roads."""
    (x0, z0), (x1, z1) = a, b
    length = math.hypot(x1 - x0, z1 - z0)
    heading = math.degrees(math.atan2(x1 - x0, z1 - z0))
    top = ROAD_TOP - GROUND + lift
    return part(name, material, (width, thick, length), at=frame.at((x0 + x1) / 2, (z0 + z1) / 2, top - thick / 2),
                rot=frame.rot(heading))


def disc(name, material, centre, radius, lift=0.0, thick=0.04):
    x, z = centre
    top = ROAD_TOP + lift
    return part(name, material, (radius * 2, thick, radius * 2), at=(x, top - thick / 2, z), mesh="cylinder")


# Each driving level's road: (level, from, to, width, the stretches of centre line). The bays
# stand on a wider lot; the car's start poses meet on one square.
ROADS = [(1, (0, -6), (0, 34), 9, [(10, 22)]), (3, (0, -6), (0, 60), 9, [(10, 38)]),
         (12, (0, -6), (0, 62), 9, [(10, 42), (54, 62)]), (13, (0, -6), (0, 50), 9, [(10, 30), (42, 50)]),
         (16, (0, -8), (0, 12), 9, [(-6, 8)])]
LOTS = [(1, (-4, 28.7), (34, 28.7), 13), (3, (0, 40), (0, 48), 12), (12, (0, 44), (0, 52), 12),
        (13, (0, 32), (0, 40), 12)]
SQUARE = ((979.0, 996.5), 14.0)
ROUNDABOUT = (FRAMES[3], (14.0, 20.0), 10.5, 17.5)  # frame, centre, island and outer radius
LAMPS = [(1, -5.6, (4, 20)), (3, 5.6, (4, 36, 52)), (12, -5.6, (4, 20, 36)), (13, -5.6, (4, 20, 44)),
         (16, -5.6, (-4, 6))]


def roads():
    parts = [disc("square", "asphalt", *SQUARE)]
    for n, a, b, width, lines in ROADS:
        f = FRAMES[n]
        parts.append(flat(f"road{n:02d}", "asphalt", f, a, b, width))
        for k, side in enumerate((-1, 1)):
            x = side * (width / 2 - 0.35)
            parts.append(flat(f"edge{n:02d}_{k}", "road_line", f, (x, max(a[1], 10)), (x, b[1]), 0.15, 0.006, 0.01))
        dashes = [z for z0, z1 in lines for z in range(int(z0), int(z1) - 1, 5)]
        parts += [flat(f"dash{n:02d}_{i}", "road_line", f, (0, z), (0, z + 2), 0.15, 0.006, 0.01)
                  for i, z in enumerate(dashes)]
    for n, a, b, width in LOTS:
        parts.append(flat(f"lot{n:02d}", "asphalt", FRAMES[n], a, b, width, 0.002))
    f, (cx, cz), island, outer = ROUNDABOUT
    x, _, z = f.at(cx, cz)
    parts += [disc("ring", "asphalt", (x, z), outer, 0.001), disc("kerb", "kerb", (x, z), island + 0.3, 0.1, 0.2),
              disc("island", "grass_island", (x, z), island, 0.13, 0.2)]
    return obj("roads", children=parts)


def lamps():
    out = []
    for n, x, zs in LAMPS:
        f = FRAMES[n]
        for z in zs:
            arm = -0.9 if x > 0 else 0.9
            out += [part(f"pole{n:02d}_{z}", "lamp_metal", (0.18, 5.5, 0.18), at=f.at(x, z, 2.75), mesh="cylinder"),
                    part(f"head{n:02d}_{z}", "lamp_head", (0.7, 0.18, 0.35), at=f.at(x + arm * 0.6, z, 5.45),
                         rot=f.rot())]
    return obj("lamps", children=out)


BUILDING = (1046.2, 1105.8, 960.2, 1019.8)  # under the roof


def building():
    """The block the on-foot levels play on top of: walls under the roof, rows of windows."""
    x0, x1, z0, z1 = BUILDING
    bottom = ROOF - 0.5
    h = bottom - GROUND
    parts = [part("walls", "building_wall", (x1 - x0, h, z1 - z0), at=((x0 + x1) / 2, GROUND + h / 2, (z0 + z1) / 2))]
    floors = [GROUND + 2.4 + 3.6 * k for k in range(4)]
    for face, (along, fixed, normal) in enumerate(((("x", x0, x1), z0, -1), (("x", x0, x1), z1, 1),
                                                   (("z", z0, z1), x0, -1), (("z", z0, z1), x1, 1))):
        axis, lo, hi = along
        for k, y in enumerate(floors):
            for m in range(11):
                t = lo + (hi - lo) * (m + 0.5) / 11
                depth = fixed + normal * 0.04
                pos = (t, y, depth) if axis == "x" else (depth, y, t)
                size = (2.4, 1.7, 0.1) if axis == "x" else (0.1, 1.7, 2.4)
                parts.append(part(f"window{face}_{k}_{m}", "window", size, at=pos))
    parts.append(part("door", "door", (3.0, 2.6, 0.12), at=((x0 + x1) / 2, GROUND + 1.3, z1 + 0.05)))
    return obj("building", children=parts)


# Blocks round the edge of the map: (x, z, width, depth, height, material).
BLOCKS = [(870, 1190, 40, 22, 18, "block_cream"), (930, 1196, 30, 18, 26, "block_brick"),
          (1000, 1192, 44, 20, 14, "block_grey"), (1080, 1198, 36, 16, 30, "block_cream"),
          (1160, 1190, 40, 24, 20, "block_brick"), (1240, 1194, 34, 20, 16, "block_grey"),
          (1278, 1120, 18, 40, 22, "block_cream"), (1280, 1010, 16, 50, 12, "block_brick"),
          (1276, 900, 20, 44, 26, "block_grey"), (1180, 842, 50, 18, 16, "block_cream"),
          (1080, 846, 40, 20, 22, "block_grey"), (960, 840, 44, 18, 12, "block_brick"),
          (860, 848, 30, 24, 24, "block_cream"), (822, 940, 20, 46, 18, "block_grey"),
          (824, 1060, 18, 40, 28, "block_brick")]


def blocks():
    out = []
    for i, (x, z, w, d, h, material) in enumerate(BLOCKS):
        out.append(part(f"block{i}", material, (w, h, d), at=(x, GROUND + h / 2, z)))
        out.append(part(f"roof{i}", "roof", (w + 0.6, 0.5, d + 0.6), at=(x, GROUND + h + 0.25, z)))
    return obj("blocks", children=out)


def keep_clear():
    """Segments (x0, z0, x1, z1, margin) that trees keep away from: the roads, the building and
    the on-foot player's lines of sight to every target."""
    out = []
    for n, a, b, width, _ in ROADS + [(n, a, b, w, []) for n, a, b, w in LOTS]:
        p, q = FRAMES[n].at(*a), FRAMES[n].at(*b)
        out.append((p[0], p[2], q[0], q[2], width / 2 + 5))
    (sx, sz), radius = SQUARE
    out.append((sx, sz, sx, sz, radius + 5))
    f, (cx, cz), _, outer = ROUNDABOUT
    c = f.at(cx, cz)
    out.append((c[0], c[2], c[0], c[2], outer + 4))
    x0, x1, z0, z1 = BUILDING
    out.append(((x0 + x1) / 2, z0 - 4, (x0 + x1) / 2, z1 + 4, (x1 - x0) / 2 + 6))
    # Level 16's deck and the open field north of the roof, where the on-foot targets stand.
    d0, d1 = FRAMES[16].at(0, 10), FRAMES[16].at(0, 46)
    out.append((d0[0], d0[2], d1[0], d1[2], 12))
    out.append((1076, 1020, 1076, 1110, 70))
    return out


def near(x, z, clear):
    for x0, z0, x1, z1, margin in clear:
        dx, dz = x1 - x0, z1 - z0
        t = 0 if dx == dz == 0 else max(0, min(1, ((x - x0) * dx + (z - z0) * dz) / (dx * dx + dz * dz)))
        if math.hypot(x - x0 - t * dx, z - z0 - t * dz) < margin:
            return True
    return False


def trees():
    rng = random.Random(7)
    clear = keep_clear()
    out = []
    for gx in range(830, 1290, 26):
        for gz in range(860, 1180, 26):
            x, z = gx + rng.uniform(-8, 8), gz + rng.uniform(-8, 8)
            if near(x, z, clear):
                continue
            h = rng.uniform(2.2, 3.4)
            crown = rng.uniform(2.8, 4.2)
            i = len(out) // 2
            out += [part(f"trunk{i}", "tree_trunk", (0.45, h, 0.45), at=(x, GROUND + h / 2, z), mesh="cylinder"),
                    part(f"crown{i}", "tree_green", (crown, crown * 1.1, crown), at=(x, GROUND + h + crown * 0.4, z),
                         mesh="sphere")]
    return obj("trees", children=out)


def world():
    return obj("world", children=[
        slab("ground", 800, 1300, 820, 1220, GROUND, "grass_asphalt"),
        # The land beyond the ground slab, drawn only, a little below it.
        part("land", "grass_far", (4000, 1, 4000), at=(1050, GROUND - 0.55, 1020)),
        slab("roof", 1046, 1106, 960, 1020, ROOF, "roof", thick=0.5),
        obj("parapets", children=[
            slab("south", 1046, 1106, 960, 960.4, ROOF + 1.0, "concrete"),
            slab("west", 1046, 1046.4, 960, 1020, ROOF + 1.0, "concrete"),
            slab("east", 1105.6, 1106, 960, 1020, ROOF + 1.0, "concrete")]),
        building(), roads(), lamps(), blocks(), trees(),
    ])


def scene():
    levels, spots, hazards = [], [], []
    for n in range(1, 18):
        kids, outside = LEVELS[n]()
        levels.append(level_object(n, kids))
        for o in outside:
            (spots if o["name"].startswith("spot") else hazards).append(o)
    return {"render": {"ambientLight": sp.AMBIENT}, "objects": [
        place("gamecontroller"),
        place("timemanager"),
        place("triggringpoint"),
        place("car", pos=CAR_SCENE[0], rot=(0, CAR_SCENE[1], 0)),
        place("onfoot_player", pos=ON_FOOT),
        obj("Canvas", comps=[{"type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [1280, 720]}],
            children=[place("hud"), place("ad_buttons"), place("parkbar"), place("dialog_briefing"),
                      place("dialog_pause"), place("dialog_gameover"), place("dialog_timeover"),
                      place("dialog_levelcomplete"), place("dialog_allcomplete"), place("dialog_rateus")]),
        world(),
        *sp.lights(),
        obj("levels", children=levels),
        obj("spots", children=spots),
        obj("hazards", children=hazards),
        # The ad manager of a level started directly; one kept from the menu makes it remove itself.
        obj("ADManager", comps=[{"type": "ADManager", "isTest": True}]),
    ]}


# ---- the templates' looks ----

def child(o, name):
    return next(c for c in o.get("children", []) if c.get("name") == name)


def set_look(o, parts):
    """Replaces the object's "look" child (added last the first time)."""
    kids = [c for c in o.get("children", []) if c.get("name") != "look"]
    o["children"] = kids + [look(*parts)]


def crate_parts(material, band, h=CRATE_H, w=1.4):
    """A box on the ground with bands round its top and bottom edges."""
    return [part("box", material, (w, h, w), at=(0, h / 2, 0)),
            *[part(f"band{i}", band, (w + 0.04, 0.12, w + 0.04), at=(0, y, 0)) for i, y in enumerate((0.08, h - 0.08))],
            *[part(f"post{i}", band, (0.12, h, 0.12), at=(sx * w / 2, h / 2, sz * w / 2))
              for i, (sx, sz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)))]]


def dress_breakable(o, shell_parts, chunk_material):
    """A target draws its shell (hidden when it breaks) and its chunks (shown then)."""
    child(o, "shell")["children"] = shell_parts
    for name in o["components"][-1]["Chunks"] if o["components"][-1]["type"] == "destruction" else []:
        set_look(child(o, name), [part("chunk", chunk_material, (0.5, 0.5, 0.5))])


def breakable_chunks(o):
    return next(c for c in o["components"] if c["type"] == "destruction")["Chunks"]


def dress_target(o, shell_parts, chunk_material):
    child(o, "shell")["children"] = shell_parts
    for name in breakable_chunks(o):
        set_look(child(o, name), [part("chunk", chunk_material, (0.5, 0.5, 0.5))])


def intruder_parts():
    return [part("legs_l", "intruder_trousers", (0.24, 0.85, 0.26), at=(-0.14, 0.425, 0)),
            part("legs_r", "intruder_trousers", (0.24, 0.85, 0.26), at=(0.14, 0.425, 0)),
            part("torso", "intruder", (0.62, 0.7, 0.34), at=(0, 1.2, 0)),
            part("arm_l", "intruder", (0.17, 0.66, 0.19), at=(-0.41, 1.17, 0.04)),
            part("arm_r", "intruder", (0.17, 0.66, 0.19), at=(0.41, 1.17, 0.04)),
            part("head", "character_skin", (0.3, 0.32, 0.3), at=(0, 1.72, 0), mesh="sphere"),
            part("cap", "intruder_trousers", (0.32, 0.1, 0.34), at=(0, 1.86, 0.02))]


def balloon_parts():
    return [part("ball", "balloon", (1.1, 1.25, 1.1), at=(0, 0.68, 0), mesh="sphere"),
            part("knot", "balloon", (0.14, 0.12, 0.14), at=(0, 0.06, 0), mesh="sphere")]


# Each weapon as held: (parts as (name, material, size, centre, mesh)).
WEAPON_LOOKS = {
    "pistol": [("slide", "gun_metal", (0.06, 0.07, 0.26), (0, 0, 0.06)),
               ("grip", "gun_grip", (0.05, 0.15, 0.07), (0, -0.09, -0.04))],
    "sniper": [("barrel", "gun_metal", (0.05, 0.05, 0.9), (0, 0, 0.3)),
               ("stock", "gun_grip", (0.07, 0.13, 0.4), (0, -0.03, -0.3)),
               ("scope", "gun_metal", (0.06, 0.06, 0.3), (0, 0.08, 0.02))],
    "grenade": [("body", "grenade_green", (0.11, 0.13, 0.11), (0, 0, 0), "sphere")],
    "knife": [("blade", "blade_steel", (0.015, 0.04, 0.24), (0, 0, 0.14)),
              ("handle", "gun_grip", (0.03, 0.05, 0.12), (0, 0, -0.04))],
    "shotgun": [("barrel", "gun_metal", (0.07, 0.07, 0.75), (0, 0, 0.25)),
                ("stock", "gun_grip", (0.08, 0.14, 0.4), (0, -0.04, -0.3))],
    "rifle": [("body", "gun_metal", (0.07, 0.11, 0.62), (0, 0, 0.12)),
              ("magazine", "gun_metal", (0.05, 0.16, 0.07), (0, -0.12, 0.08)),
              ("stock", "gun_grip", (0.07, 0.12, 0.3), (0, -0.02, -0.3))],
    "launcher": [("tube", "launcher_green", (0.16, 0.9, 0.16), (0, 0.02, 0.1), "cylinder", (90, 0, 0))],
}


def weapon_parts(spec):
    out = []
    for name, material, size, at, *more in spec:
        mesh = more[0] if more else "box"
        rot = more[1] if len(more) > 1 else None
        out.append(part(name, material, size, at=at, mesh=mesh, rot=rot))
    return out


def dress_onfoot(o):
    view = child(o, "view")
    next(c for c in view["components"] if c["type"] == "Camera")["backgroundColor"] = SKY
    for weapon in child(view, "PlayerWeapon")["children"]:
        set_look(weapon, weapon_parts(WEAPON_LOOKS[weapon["name"]]))


def dress_car_camera(o):
    """The car camera draws over the on-foot view (depth 1); each placement says what it follows."""
    o["components"] = [{"type": "Camera", "depth": 2, "fieldOfView": 60, "backgroundColor": SKY}]


SCREEN = {"type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [1280, 720]}
DIM = [0.03, 0.05, 0.1, 0.62]        # behind a dialog, over the level
BUTTON = [0.98, 0.62, 0.12, 1]       # every button's face


def component(o, kind):
    return next((c for c in o.get("components", []) if c["type"] == kind), None)


def colour_buttons(o):
    for c in o.get("children", []):
        if component(c, "Button") and component(c, "Image"):
            component(c, "Image")["color"] = BUTTON
        colour_buttons(c)


def dress_dialog(o):
    """A dialog dims the whole screen behind its title and buttons: its image covers the canvas,
    so its children keep their places."""
    if not component(o, "RectTransform"):
        o["components"].insert(0, dict(SCREEN))
    component(o, "Image")["color"] = DIM
    colour_buttons(o)


TEMPLATE_LOOKS = {
    "car": lambda o: set_look(o, sp.car_look("car_body", ground=-RIDE)),
    "parked_car": lambda o: set_look(o, sp.car_look("car_parked")),
    "traffic_car": lambda o: set_look(o, sp.car_look("car_traffic")),
    "crate": lambda o: dress_target(o, crate_parts("crate", "crate_band"), "crate"),
    "armoured_crate": lambda o: dress_target(o, crate_parts("crate_steel", "steel_band"), "crate_steel"),
    "detonator": lambda o: dress_target(o, crate_parts("crate_explosive", "hazard_yellow"), "crate_explosive"),
    "balloon": lambda o: dress_target(o, balloon_parts(), "balloon"),
    "intruder": lambda o: dress_target(o, intruder_parts(), "intruder"),
    "coin": lambda o: set_look(o, [part("disc", "coin_gold", (0.12, 0.9, 0.9), mesh="wheel")]),
    "bullet": lambda o: set_look(o, [part("tracer", "tracer", (0.08, 0.08, 0.3))]),
    "round": lambda o: set_look(o, [part("tracer", "tracer", (0.1, 0.1, 0.4))]),
    "onfoot_player": dress_onfoot,
    "carcamera": dress_car_camera,
    **{name: dress_dialog for name in ("dialog_briefing", "dialog_pause", "dialog_gameover", "dialog_timeover",
                                       "dialog_levelcomplete", "dialog_allcomplete", "dialog_rateus")},
    "hud": colour_buttons,
}


def dress_templates():
    for name, dress in TEMPLATE_LOOKS.items():
        path = os.path.join(TEMPLATES, name + ".json")
        with open(path, encoding="utf-8") as f:
            template = json.load(f)
        dress(template["object"])
        content_json.write(path, template)


# ---- materials ----

lit, unlit, see_through = sp.lit, sp.unlit, sp.see_through

MATERIAL_VALUES = {
    # the world
    "grass_asphalt": lit(0.3, 0.45, 0.25), "grass_far": lit(0.32, 0.46, 0.26), "grass_island": lit(0.26, 0.5, 0.22),
    "asphalt": lit(0.24, 0.24, 0.26), "road_line": lit(0.95, 0.95, 0.9), "kerb": lit(0.85, 0.85, 0.82),
    "concrete": lit(0.6, 0.6, 0.6), "roof": lit(0.35, 0.3, 0.3), "building_wall": lit(0.78, 0.72, 0.62),
    "window": lit(0.28, 0.36, 0.48), "door": lit(0.35, 0.24, 0.16), "block_cream": lit(0.86, 0.8, 0.66),
    "block_brick": lit(0.62, 0.32, 0.25), "block_grey": lit(0.55, 0.58, 0.62), "tree_green": lit(0.2, 0.55, 0.25),
    "tree_trunk": lit(0.42, 0.3, 0.2), "lamp_metal": lit(0.3, 0.3, 0.32), "lamp_head": unlit(1, 0.95, 0.75),
    # driving
    "bay_marking": unlit(1, 1, 1), "bay_glow": see_through(0.2, 0.95, 0.35, 0.45),
    "checkpoint": see_through(1, 0.85, 0, 0.28), "checkpoint_post": lit(1, 0.6, 0.1),
    "gate_arm": lit(0.95, 0.95, 0.95), "gate_band": lit(0.85, 0.1, 0.1), "gate_post": lit(0.3, 0.32, 0.35),
    "barrier_stripes": lit(1, 0.6, 0), "barrier_white": lit(0.95, 0.95, 0.95),
    "barrel": lit(0.2, 0.35, 0.6), "barrel_rim": lit(0.15, 0.2, 0.3), "water": see_through(0.1, 0.35, 0.7, 0.6),
    "water_bed": lit(0.08, 0.16, 0.22), "rocks": lit(0.45, 0.42, 0.38), "lift_platform": lit(0.4, 0.4, 0.45),
    "lift_frame": lit(0.9, 0.75, 0.1), "coin_gold": lit(1, 0.8, 0.1),
    "car_body": lit(0.8, 0.1, 0.1), "car_parked": lit(0.7, 0.72, 0.75), "car_traffic": lit(0.15, 0.3, 0.8),
    # on foot
    "crate": lit(0.85, 0.55, 0.22), "crate_band": lit(0.4, 0.24, 0.1), "crate_steel": lit(0.5, 0.55, 0.6),
    "steel_band": lit(0.25, 0.27, 0.3), "crate_explosive": lit(0.85, 0.15, 0.1), "hazard_yellow": lit(1, 0.82, 0.1),
    "balloon": lit(0.9, 0.2, 0.3), "intruder": lit(0.45, 0.1, 0.1), "intruder_trousers": lit(0.15, 0.15, 0.2),
    "character_skin": lit(0.9, 0.75, 0.6), "gun_metal": lit(0.18, 0.18, 0.2), "gun_grip": lit(0.3, 0.22, 0.15),
    "grenade_green": lit(0.25, 0.35, 0.2), "blade_steel": lit(0.8, 0.82, 0.85), "launcher_green": lit(0.3, 0.38, 0.22),
    "tracer": unlit(1, 0.85, 0.3),
}


def write_assets():
    sp.write_materials(MATERIALS, {**MATERIAL_VALUES, **sp.CAR_MATERIALS})
    sp.write_meshes(MESHES)


if __name__ == "__main__":
    write_assets()
    dress_templates()
    content_json.write(OUT, scene())
    print(f"wrote {os.path.relpath(OUT, ROOT)}, the level templates' looks, their materials and meshes")
