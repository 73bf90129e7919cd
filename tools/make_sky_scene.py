#!/usr/bin/env python3
"""Writes the sky scene ("sky") and its assets under content/, and the sky tests' fixture
content under tests/fixtures/sky: the sky rig (dome, sun with light and flare, moon with light
and plane, 22 cloud templates sharing one material, the contrail and 8 star templates, the
sampling camera with its 16 x 16 target), its textures (the 512 x 512 gradient source as a PNG,
the 16 x 512 gradient, the 16 x 16 sample), a viewer, and the six particle cloud styles with
their controls. The written files are committed: playing the game never needs this script.

    python3 tools/make_sky_scene.py
"""

import math
import os
import random
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content_json  # noqa: E402
from scene_parts import fix_winding  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
FIXTURE = os.path.join(ROOT, "tests", "fixtures", "sky")

CLOUD_LAYER = 8      # what the sampling camera sees
DOME_RADIUS = 12000  # beyond the cloud field's corners and the stars
SUN_DISTANCE = 10000
MOON_DISTANCE = 9000


r, vec, obj = content_json.r, content_json.vec, content_json.obj


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    content_json.write(path, value)


# ---- PNG files, written without outside libraries ----

def write_png(path, width, height, pixel, channels=4):
    """`pixel(x, y)` gives the channels of pixel (x, y), y = 0 at the top of the image."""
    rows = []
    previous = bytes(width * channels)
    for y in range(height):
        row = bytes(int(max(0, min(255, round(c)))) for x in range(width) for c in pixel(x, y))
        # The "up" filter: smooth gradients turn into runs of small numbers that pack well.
        rows.append(b"\x02" + bytes((a - b) & 255 for a, b in zip(row, previous)))
        previous = row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    colour_type = 6 if channels == 4 else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    data += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def smoothstep(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return [x + (y - x) * t for x, y in zip(a, b)]


def gradient_source_pixel(x, y):
    """Column x is the sky for cover x / 512: clear blue at 0, grey overcast at 1. The image's
    top row is the zenith; the bottom row (the texture's row 0) is the horizon."""
    cover = smoothstep(x / 511)
    up = 1 - y / 511  # 0 at the horizon, 1 at the zenith
    clear = mix([190, 215, 240], [60, 120, 225], up ** 0.7)
    overcast = mix([185, 188, 192], [135, 138, 146], up)
    return mix(clear, overcast, cover)


def blob_pixel(size, soft, seed=None):
    """A white disc whose alpha falls off over its outer `soft` part; with a seed, its alpha is
    broken up by a few random puffs, like a cloud."""
    rng = random.Random(seed)
    puffs = [(rng.uniform(0.2, 0.8) * size, rng.uniform(0.2, 0.8) * size, rng.uniform(0.15, 0.35) * size)
             for _ in range(8 if seed is not None else 0)]

    def pixel(x, y):
        centre = (size - 1) / 2
        d = math.hypot(x - centre, y - centre) / (size / 2)
        a = 1 - smoothstep((d - (1 - soft)) / soft)
        if puffs:
            lumps = sum(max(0.0, 1 - (math.hypot(x - px, y - py) / pr) ** 2) for px, py, pr in puffs)
            a *= min(1.0, 0.35 + 0.65 * lumps)
        return [255, 255, 255, 255 * a]
    return pixel


def write_textures(folder):
    write_png(os.path.join(folder, "sky_gradient_source.png"), 512, 512, gradient_source_pixel, 3)
    write_png(os.path.join(folder, "sky_cloud.png"), 64, 64, blob_pixel(64, 0.6, 7))
    write_png(os.path.join(folder, "sky_flare.png"), 64, 64, blob_pixel(64, 0.95))
    write_png(os.path.join(folder, "sky_moon.png"), 64, 64, blob_pixel(64, 0.08))
    write_png(os.path.join(folder, "sky_star.png"), 8, 8, blob_pixel(8, 0.7))
    write(os.path.join(folder, "sky_gradient.json"), {"width": 16, "height": 512})
    write(os.path.join(folder, "sky_cloud_sample.json"), {"width": 16, "height": 16})


# ---- meshes ----

def quads_mesh(quads):
    """Quads as (centre, half-extent along u, half-extent along v, normal)."""
    vertices, normals, uv, triangles = [], [], [], []
    for centre, du, dv, n in quads:
        base = len(vertices)
        for s, t in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            vertices.append(vec(*(centre[k] + s * du[k] + t * dv[k] for k in range(3))))
            normals.append(list(n))
            uv.append([(s + 1) // 2, (t + 1) // 2])
        triangles += fix_winding(vertices, n, (base, base + 1, base + 2))
        triangles += fix_winding(vertices, n, (base, base + 2, base + 3))
    return {"vertices": vertices, "triangles": triangles, "normals": normals, "uv": uv}


def cloud_mesh(seed):
    """A few overlapping puffs within the 10 x 10 of a plane, facing down to the viewer."""
    rng = random.Random(seed)
    quads = []
    for _ in range(rng.randint(3, 6)):
        half = rng.uniform(1.5, 3.5)
        centre = (rng.uniform(-5 + half, 5 - half), rng.uniform(0, 15), rng.uniform(-5 + half, 5 - half))
        quads.append((centre, (half, 0, 0), (0, 0, half), (0, -1, 0)))
    return quads_mesh(quads)


def dome_mesh(segments=24, rings=10):
    """A dome seen from inside: v runs from 0 a little below the horizon to 1 at the zenith."""
    vertices, normals, uv, triangles = [], [], [], []
    low = math.radians(-10)
    for k in range(rings + 1):
        elevation = low + (math.pi / 2 - low) * k / rings
        for m in range(segments + 1):
            phi = 2 * math.pi * m / segments
            p = (math.cos(elevation) * math.sin(phi), math.sin(elevation), math.cos(elevation) * math.cos(phi))
            vertices.append(vec(*p))
            normals.append(vec(*(-c for c in p)))
            uv.append(vec(m / segments, max(0.0, elevation) / (math.pi / 2)))
    for k in range(rings):
        for m in range(segments):
            p0 = k * (segments + 1) + m
            p1, p2 = p0 + 1, p0 + segments + 1
            p3 = p2 + 1
            # The top ring meets at the zenith: its second triangle would have no area.
            for tri in ((p0, p1, p3), (p0, p3, p2))[: 1 if k == rings - 1 else 2]:
                n = [sum(normals[i][c] for i in tri) for c in range(3)]
                triangles += fix_winding(vertices, n, tri)
    return {"vertices": vertices, "triangles": triangles, "normals": normals, "uv": uv}


def write_meshes(folder):
    for i in range(1, 23):
        write(os.path.join(folder, f"sky_cloud_{i:02}.json"), cloud_mesh(i))
    write(os.path.join(folder, "sky_dome.json"), dome_mesh())
    # Stars are turned to face the rig: their front faces their own +Z.
    write(os.path.join(folder, "sky_star.json"), quads_mesh([((0, 0, 0), (0.5, 0, 0), (0, 0.5, 0), (0, 0, 1))]))
    # A contrail plane lies along its own X, the way it flies, seen from below.
    write(os.path.join(folder, "sky_contrail.json"), quads_mesh([((0, 0, 0), (20, 0, 0), (0, 0, 0.6), (0, -1, 0))]))


# ---- materials ----

def tinted(texture, tint, queue=None):
    m = {"shader": "transparent", "colors": {"_TintColor": tint}, "textures": {"_MainTex": texture}}
    if queue:
        m["renderQueue"] = queue
    return m


STYLE_TINTS = [[1, 1, 1, 0.55], [0.95, 0.95, 1, 0.45], [1, 0.97, 0.92, 0.5],
               [0.9, 0.92, 0.95, 0.6], [1, 1, 1, 0.5], [0.85, 0.87, 0.9, 0.65]]


def write_materials(folder):
    write(os.path.join(folder, "sky_dome.json"),
          {"shader": "unlit", "color": [1, 1, 1, 1], "textures": {"_MainTex": "sky_gradient"}, "renderQueue": 1000})
    write(os.path.join(folder, "sky_sunflare.json"), tinted("sky_flare", [1, 1, 1, 0.5], 3100))
    write(os.path.join(folder, "sky_moonplane.json"), tinted("sky_moon", [0.8, 0.8, 0.8, 0.4], 2900))
    write(os.path.join(folder, "sky_cloud.json"), tinted("sky_cloud", [0.83, 0.83, 0.83, 0.25]))
    write(os.path.join(folder, "sky_contrail.json"), tinted("sky_cloud", [0.2, 0.2, 0.2, 0.06]))
    write(os.path.join(folder, "sky_star.json"), tinted("sky_star", [1, 1, 1, 0], 2800))
    for n, tint in enumerate(STYLE_TINTS, 1):
        write(os.path.join(folder, f"sky_cloudstyle{n}.json"), tinted("sky_cloud", tint))


# ---- the rig ----

def drawn(mesh, material):
    return [{"type": "MeshFilter", "mesh": mesh}, {"type": "Renderer", "material": material}]


def sky_rig(settings, meshes=True, omit=(), strip=()):
    """The rig: `omit` leaves out the children at those paths, `strip` takes the named
    component types off them ({"Sun/SunLight": "Light"})."""
    # Without the shipped meshes every cloud is one 10 x 10 quad facing down to the viewer.
    cloud_mesh_name = (lambda i: f"sky_cloud_{i:02}") if meshes else (lambda i: "sky_cloud_down")

    def part(path, o):
        if path in omit:
            return None
        if path in strip:
            o["components"] = [c for c in o.get("components", []) if c["type"] != strip[path]]
        return o

    def kids(*items):
        return [i for i in items if i is not None]

    clouds = [part(f"Clouds/cloud_{i:02}", obj(f"cloud_{i:02}", layer=CLOUD_LAYER,
                                               comps=drawn(cloud_mesh_name(i), "sky_cloud")))
              for i in range(1, 23)]
    clouds.append(part("Clouds/contrail", obj("contrail", layer=CLOUD_LAYER,
                                              comps=drawn("sky_contrail" if meshes else "quad", "sky_contrail"))))
    stars = [part(f"Stars/star_{i:02}", obj(f"star_{i:02}", comps=drawn("sky_star" if meshes else "quad", "sky_star")))
             for i in range(1, 9)]
    light = lambda shadows: [{"type": "Light", "lightType": "directional", "shadows": shadows}]  # noqa: E731
    flare = part("Sun/SunLight/SunFlare", obj("SunFlare", rot=(0, 180, 0), comps=drawn("quad", "sky_sunflare")))
    sun_light = part("Sun/SunLight", obj("SunLight", pos=(0, 0, -SUN_DISTANCE), comps=light("soft"),
                                         children=kids(flare)))
    moon_light = part("Moon/MoonPlane/MoonLight", obj("MoonLight", rot=(0, 180, 0), comps=light("soft")))
    moon_plane = part("Moon/MoonPlane", obj("MoonPlane", pos=(0, 0, MOON_DISTANCE), scale=(600, 600, 600),
                                            comps=drawn("quad", "sky_moonplane"), children=kids(moon_light)))
    camera = {"type": "Camera", "enabled": False, "targetTexture": "sky_cloudcam", "clearFlags": "solidColor",
              "backgroundColor": [0, 0, 0, 1], "cullingMask": [CLOUD_LAYER], "fieldOfView": 10,
              "nearClipPlane": 1, "farClipPlane": 20000}
    cloudcam = part("CloudCam", obj("CloudCam", comps=[
        camera, {"type": "CloudCam", "cloud_render_texture": "sky_cloudcam", "cloud_texture2d": "sky_cloud_sample"}]))
    dome = part("Skydome", obj("Skydome", scale=(DOME_RADIUS,) * 3,
                               comps=drawn("sky_dome" if meshes else "sphere", "sky_dome")))
    fields = {"type": "VisSky", "cloud_texture2d": "sky_cloud_sample", "gradient_source": "sky_gradient_source",
              "gradient": "sky_gradient", "viewport_center_obj": "/Viewer"}
    fields.update(settings)
    return obj("Sky", comps=[fields], children=kids(
        dome,
        part("Sun", obj("Sun", children=kids(sun_light))),
        part("Moon", obj("Moon", children=kids(moon_plane))),
        # The templates' containers are off: the templates draw nothing, their copies do.
        part("Clouds", obj("Clouds", active=False, children=kids(*clouds))),
        part("Stars", obj("Stars", active=False, children=kids(*stars))),
        cloudcam))


def viewer():
    camera = {"type": "Camera", "clearFlags": "solidColor", "backgroundColor": [0, 0, 0, 1],
              "fieldOfView": 70, "nearClipPlane": 1, "farClipPlane": 30000}
    return obj("Viewer", pos=(0, 2, 0), children=[
        obj("Main Camera", tag="MainCamera", rot=(-25, 0, 0), comps=[camera])])


STYLE_RATES = [12, 18, 24, 15, 20, 30]


def cloud_style(n, name=None, rate=None, at=None):
    x = (n - 3.5) * 500
    emitter = {"type": "ParticleSystem", "emissionRate": rate or STYLE_RATES[n - 1], "startLifetime": 30,
               "startSpeed": 12, "startSize": 180 + 20 * n, "maxParticles": 1000, "angle": 60,
               "randomSeed": n}
    return obj(name or f"cloud{n}", pos=at or (x, 450, 2500), rot=(0, 0, 0), comps=[
        emitter, {"type": "Renderer", "material": f"sky_cloudstyle{n}"}, {"type": "visibility"}])


def cloud_styles():
    return [obj("CloudControls", comps=[{"type": "transparency"}])] + [cloud_style(n) for n in range(1, 7)]


SHOWCASE = {"time_speed": 60, "time_hour": 13, "dynamic_weather_change": True, "MAX_CLOUDS": 1000,
            "stars_active": True, "MAX_STARS": 100, "contrails_active": True, "MAX_CONTRAIL_CREATORS": 2}


def write_common_assets(root, meshes=True):
    write_textures(os.path.join(root, "textures"))
    if meshes:
        write_meshes(os.path.join(root, "meshes"))
    write_materials(os.path.join(root, "materials"))
    write(os.path.join(root, "rendertextures", "sky_cloudcam.json"), {"width": 16, "height": 16, "depth": 16})


def write_content():
    write_common_assets(CONTENT)
    scene = {"render": {"ambientLight": [0.2, 0.22, 0.26, 1]},
             "objects": [viewer(), sky_rig(SHOWCASE)] + cloud_styles()}
    write(os.path.join(CONTENT, "scenes", "sky.json"), scene)


# ---- the tests' fixture content ----

FAST = {"MAX_CLOUDS": 40, "MAX_STARS": 10, "wind_xspeed": 10, "wind_zspeed": 10}

# Rigs that lack something the sky needs, each named for what it lacks.
BROKEN_RIGS = {
    "sky_no_cloud_07": {"omit": ["Clouds/cloud_07"]},
    "sky_no_cloud_material": {"strip": {"Clouds/cloud_01": "Renderer"}},
    "sky_no_sun": {"omit": ["Sun"]},
    "sky_no_sunlight": {"strip": {"Sun/SunLight": "Light"}},
    "sky_no_moonlight": {"omit": ["Moon/MoonPlane/MoonLight"]},
    "sky_no_moonplane_renderer": {"strip": {"Moon/MoonPlane": "Renderer"}},
    "sky_no_skydome": {"omit": ["Skydome"]},
    "sky_no_skydome_renderer": {"strip": {"Skydome": "Renderer"}},
    "sky_no_sunflare": {"omit": ["Sun/SunLight/SunFlare"]},
    "sky_no_cloudcam": {"omit": ["CloudCam"]},
    "sky_no_cloudcam_camera": {"strip": {"CloudCam": "Camera"}},
    "sky_no_contrail": {"omit": ["Clouds/contrail"]},
    "sky_no_star_08": {"omit": ["Stars/star_08"]},
    "sky_no_gradient_source": {"settings": {"gradient_source": None}},
    "sky_small_gradient_source": {"settings": {"gradient_source": "narrow_source"}},
    "sky_small_gradient": {"settings": {"gradient": {"width": 8, "height": 512}}},
    "sky_small_sample": {"settings": {"cloud_texture2d": {"width": 8, "height": 8}}},
}


def marked_source_pixel(x, y):
    """Pixel (x, row) of the fixture's source names its column (red = x mod 256, green = 255 on
    the second half) and its row (blue = row mod 256, the texture's row 0 at the image bottom)."""
    row = 511 - y
    return [x % 256, 255 if x >= 256 else 0, row % 256, 255]


def write_fixture():
    write_common_assets(FIXTURE, meshes=False)
    write(os.path.join(FIXTURE, "meshes", "sky_cloud_down.json"),
          quads_mesh([((0, 0, 0), (5, 0, 0), (0, 0, 5), (0, -1, 0))]))
    write_png(os.path.join(FIXTURE, "textures", "sky_gradient_source.png"), 512, 512, marked_source_pixel)
    write(os.path.join(FIXTURE, "textures", "narrow_source.json"), {"width": 256, "height": 512})
    scenes = os.path.join(FIXTURE, "scenes")
    plain = {"render_texture_mode": False, **FAST}
    base = [viewer()]

    def scene(name, rig, extra=()):
        write(os.path.join(scenes, f"{name}.json"), {"objects": base + [rig] + list(extra)})
        return name

    names = [
        scene("sky", sky_rig(plain, meshes=False)),
        scene("sky_sampled", sky_rig({**FAST, "MAX_CLOUDS": 1, "wind_xspeed": 0, "wind_zspeed": 0}, meshes=False)),
        scene("sky_sampled_no_viewer", sky_rig({**FAST, "viewport_center_obj": None}, meshes=False)),
        scene("sky_estimate_no_viewer", sky_rig({**plain, "viewport_center_obj": None}, meshes=False)),
        scene("sky_estimate_with_viewer", sky_rig(plain, meshes=False)),
        scene("sky_clock_out_of_range", sky_rig({**plain, "time_hour": 30, "time_minutes": -5}, meshes=False)),
        scene("sky_contrails", sky_rig({**plain, "MAX_CLOUDS": 0, "contrails_active": True, "time_hour": 9,
                                        "MAX_CONTRAIL_CREATORS": 3, "MAX_CONTRAIL_PLANES": 50}, meshes=False)),
    ]
    # The benchmark's skies: the estimate mode with many clouds.
    for clouds in (1000, 10000):
        names.append(scene(f"sky_estimate_{clouds}", sky_rig({**plain, "MAX_CLOUDS": clouds}, meshes=False)))
    for name, how in BROKEN_RIGS.items():
        settings = {**plain, **how.get("settings", {})}
        if name == "sky_small_sample":
            settings["render_texture_mode"] = True
        names.append(scene(name, sky_rig(settings, meshes=False, omit=how.get("omit", ()),
                                         strip=how.get("strip", {}))))
    styles = cloud_styles()
    write(os.path.join(scenes, "cloud_styles.json"), {"objects": styles})
    write(os.path.join(scenes, "cloud_styles_extra.json"), {"objects": styles + [
        cloud_style(3, name="cloud3", rate=24, at=(0, 600, 3000)), cloud_style(2, name="puff", rate=18)]})
    names += ["cloud_styles", "cloud_styles_extra"]
    write(os.path.join(scenes, "build.json"), {"scenes": names})


if __name__ == "__main__":
    write_content()
    write_fixture()
