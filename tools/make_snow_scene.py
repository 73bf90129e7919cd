#!/usr/bin/env python3
"""Writes content/scenes/snow.json, the snow showcase, and content/meshes/snowfield.json, the
64 x 64-vertex drift the player ploughs through.

The scene: a ground slab tagged "Ground" under a thin snow cover, the drift in the middle, a
hut whose inside is a shelter, falling-snow emitters above, the first-person player walking
by the touch-control buttons (`button down Forward`), a sled (a rolling rigid body) that a
script pushes, and a camera looking over the field. Both surfaces and the hut's roof carry
the cover in their material's alpha. The written JSON is committed: playing the game never
needs this script.

    python3 tools/make_snow_scene.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content_json  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = os.path.join(ROOT, "content", "scenes", "snow.json")
MESH = os.path.join(ROOT, "content", "meshes", "snowfield.json")

DRIFT_SIDE = 16.0   # metres
DRIFT_VERTICES = 64  # a side
HUT = (0.0, 0.0, 11.0)
PLAYER_START = (0.0, 1.02, -12.0)  # capsule centre; its bottom just above the ground
SLED_START = (-4.0, 0.5, -12.0)
CAMERA = (12.0, 10.0, -14.0)
CAMERA_TARGET = (0.0, 0.0, 0.0)


def drift_mesh():
    n = DRIFT_VERTICES
    step = DRIFT_SIDE / (n - 1)
    half = DRIFT_SIDE / 2
    vertices, uv, triangles = [], [], []
    for z in range(n):
        for x in range(n):
            vertices.append([round(x * step - half, 4), 0, round(z * step - half, 4)])
            uv.append([round(x / (n - 1), 4), round(z / (n - 1), 4)])
    # Clockwise seen from above: the front faces up.
    for z in range(n - 1):
        for x in range(n - 1):
            p0 = z * n + x
            p1, p2 = p0 + 1, p0 + n
            p3 = p2 + 1
            triangles += [p0, p3, p1, p3, p0, p2]
    return {"vertices": vertices, "uv": uv, "triangles": triangles}


def look_angles(frm, to):
    """Euler degrees (x pitch down, y yaw) that turn +Z from `frm` toward `to`."""
    d = [t - f for f, t in zip(frm, to)]
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = math.degrees(math.atan2(-d[1], math.hypot(d[0], d[2])))
    return [round(pitch, 2), round(yaw % 360, 2), 0]


def box(name, position, size, material, tag=None, collider=True, children=None):
    components = [{"type": "MeshFilter", "mesh": "box"}, {"type": "Renderer", "material": material}]
    if collider:
        components.append({"type": "BoxCollider", "size": [1, 1, 1]})
    o = {"name": name}
    if tag:
        o["tag"] = tag
    o.update({"position": list(position), "scale": list(size), "components": components})
    if children:
        o["children"] = children
    return o


def hut():
    x, y, z = HUT
    posts = [box("post", (x + dx, y + 1.25, z + dz), (0.2, 2.5, 0.2), "snow_wood")
             for dx in (-1.8, 1.8) for dz in (-1.8, 1.8)]
    return {
        "name": "Hut", "children": posts + [
            box("roof", (x, y + 2.6, z), (4.4, 0.2, 4.4), "snow_wood"),
            box("roofsnow", (x, y + 2.75, z), (4.4, 0.1, 4.4), "snow_roof", tag="SnowSurfaces",
                collider=False),
            {"name": "inside", "position": [x, y + 1.25, z], "components": [
                {"type": "BoxCollider", "size": [3.4, 2.5, 3.4], "isTrigger": True},
                {"type": "ParticleTrigger", "snowControl": "/SnowControl"}]},
        ]}


def snowfall():
    emitters = []
    for i, (ex, ez) in enumerate([(-6, -6), (6, -6), (-6, 6), (6, 6), (0, 0), (0, -12)]):
        emitters.append({
            "name": f"flakes{i + 1}", "tag": "SnowParticles", "position": [ex, 12, ez],
            "rotation": [90, 0, 0],
            "components": [{"type": "ParticleSystem", "emissionRate": 60, "startLifetime": 7,
                            "startSpeed": 1.2, "startSize": 0.05, "maxParticles": 500,
                            "angle": 35, "gravityModifier": 0.02, "randomSeed": i + 1}]})
    return {"name": "Snowfall", "children": emitters}


def scene():
    return {
        "render": {"ambientLight": [0.55, 0.6, 0.7, 1]},
        "objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": list(CAMERA),
             "rotation": look_angles(CAMERA, CAMERA_TARGET),
             "components": [{"type": "Camera", "fieldOfView": 55, "clearFlags": "solidColor",
                             "backgroundColor": [0.62, 0.68, 0.76, 1]}]},
            {"name": "Sun", "rotation": [40, 30, 0], "components": [
                {"type": "Light", "lightType": "directional", "intensity": 0.9,
                 "color": [1, 0.97, 0.92, 1], "shadows": "soft", "shadowStrength": 0.6}]},
            {"name": "SnowControl", "components": [
                {"type": "SnowGlobalControl", "snowFall": True, "transitionSpeed": 50,
                 "offLevel": 0.95, "melt": False}]},
            {"name": "Ground", "tag": "Ground", "position": [0, -0.5, 0],
             "components": [{"type": "BoxCollider", "size": [40, 1, 40]}],
             "children": [{"name": "earth", "position": [0, 0.5, 0], "scale": [4, 1, 4],
                           "components": [{"type": "MeshFilter", "mesh": "plane"},
                                          {"type": "Renderer", "material": "snow_earth"}]}]},
            {"name": "SnowCover", "tag": "SnowSurfaces", "position": [0, 0.01, 0], "scale": [4, 1, 4],
             "components": [{"type": "MeshFilter", "mesh": "plane"},
                            {"type": "Renderer", "material": "snow_cover"}]},
            {"name": "SnowField", "tag": "SnowSurfaces", "position": [0, 0.02, 0], "components": [
                {"type": "MeshFilter", "mesh": "snowfield"},
                {"type": "Renderer", "material": "snow_drift"},
                {"type": "SnowDeform", "riseScale": 1, "maximumHeight": 0.7, "plowDistance": 1.15,
                 "plowPower": 30, "plowParticles": "snow_plow_puff"}]},
            hut(),
            snowfall(),
            {"name": "Player", "tag": "Player", "position": list(PLAYER_START), "components": [
                {"type": "CharacterController", "height": 2, "radius": 0.4},
                {"type": "InputControl"},
                {"type": "FpsPlayer", "walkSpeed": 3, "view": "/Player/view"},
                {"type": "AudioSource"},
                {"type": "SnowFootprints", "footPrintsEnabled": True,
                 "footprintR": "snow_print_right", "footprintL": "snow_print_left",
                 "footDelay": 0.35, "decayRate": 20, "minSpeed": 0.5, "groundDistance": 1.3,
                 "offset": [0, 0.03, 0], "footSounds": ["snow_step1", "snow_step2", "snow_step3"]}],
             "children": [{"name": "view", "position": [0, 0.6, 0],
                           "components": [{"type": "Camera", "depth": 1, "fieldOfView": 60,
                                           "enabled": False}]}]},
            {"name": "Sled", "position": list(SLED_START), "components": [
                {"type": "MeshFilter", "mesh": "sphere"},
                {"type": "Renderer", "material": "snow_sled"},
                {"type": "SphereCollider", "radius": 0.5},
                {"type": "Rigidbody", "mass": 20},
                {"type": "AudioSource"},
                {"type": "SnowFootprints(ForRigidBody)", "footPrintsEnabled": True,
                 "footprintR": "snow_sled_mark", "footprintL": "snow_sled_mark",
                 "footDelay": 0.15, "decayRate": 20, "minSpeed": 0.3, "groundDistance": 0.8,
                 "offset": [0, 0.03, 0], "footSounds": ["snow_sled"]}]},
        ],
    }


def main():
    with open(MESH, "w") as f:
        f.write(content_json.dumps(drift_mesh()))
    with open(SCENE, "w") as f:
        f.write(content_json.dumps(scene()))


if __name__ == "__main__":
    main()
