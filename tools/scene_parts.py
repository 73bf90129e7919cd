"""What scenes look like, shared by the generators: drawn parts (a mesh and a material on an
object of their own, placed and scaled, so that no collider is ever scaled with them), the
content meshes the primitives lack (a cylinder, a wheel), and the cars."""

import math
import os

import content_json

r, vec, obj = content_json.r, content_json.vec, content_json.obj


def fix_winding(vertices, normal, tri):
    """Front faces wind clockwise seen from the front: (b - a) x (c - a) along the normal."""
    a, b, c = (vertices[i] for i in tri)
    u = [b[k] - a[k] for k in range(3)]
    v = [c[k] - a[k] for k in range(3)]
    cross = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
    if sum(cross[k] * normal[k] for k in range(3)) < 0:
        return [tri[0], tri[2], tri[1]]
    return list(tri)


def drawn(mesh, material):
    """The components that draw `mesh` with `material`."""
    return [{"type": "MeshFilter", "mesh": mesh}, {"type": "Renderer", "material": material}]


def part(name, material, size, at=(0, 0, 0), mesh="box", rot=None, active=None):
    """A drawn child: the mesh (1 x 1 x 1 for the box, cylinder and wheel) scaled to `size`
    with its centre at `at`."""
    return obj(name, pos=at, rot=rot, scale=size, active=active, comps=drawn(mesh, material))


def look_angles(frm, to):
    """Euler degrees (x pitch down, y yaw) that turn +Z from `frm` toward `to`."""
    d = [t - f for f, t in zip(frm, to)]
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = math.degrees(math.atan2(-d[1], math.hypot(d[0], d[2])))
    return [round(pitch, 2), round(yaw % 360, 2), 0]


# ---- light ----

# The scenes' ambient colour, their "render" key's "ambientLight".
AMBIENT = [0.4, 0.42, 0.46, 1]


def lights():
    """A low sun from the south-east, a cool fill from the opposite side."""
    return [obj("sun", rot=(50, 330, 0), comps=[{"type": "Light", "color": [1, 0.96, 0.88, 1], "intensity": 0.8}]),
            obj("skylight", rot=(35, 150, 0), comps=[{"type": "Light", "color": [0.75, 0.82, 1, 1], "intensity": 0.3}])]


# ---- meshes ----

def cylinder_mesh(axis, segments=20):
    """A cylinder of diameter 1 and length 1 about `axis` ("x" or "y"), centred, with caps."""
    def turn(x, y, z):
        # Built about y; about x the y axis becomes x.
        return (y, -x, z) if axis == "x" else (x, y, z)

    vertices, normals, uv, triangles = [], [], [], []

    def vertex(p, n, t):
        vertices.append(vec(*turn(*p)))
        normals.append(vec(*turn(*n)))
        uv.append(vec(*t))
        return len(vertices) - 1

    ring = [(math.cos(2 * math.pi * m / segments), math.sin(2 * math.pi * m / segments))
            for m in range(segments + 1)]
    for m in range(segments):
        (c0, s0), (c1, s1) = ring[m], ring[m + 1]
        u0, u1 = m / segments, (m + 1) / segments
        a = vertex((c0 * 0.5, -0.5, s0 * 0.5), (c0, 0, s0), (u0, 0))
        b = vertex((c1 * 0.5, -0.5, s1 * 0.5), (c1, 0, s1), (u1, 0))
        c = vertex((c1 * 0.5, 0.5, s1 * 0.5), (c1, 0, s1), (u1, 1))
        d = vertex((c0 * 0.5, 0.5, s0 * 0.5), (c0, 0, s0), (u0, 1))
        n = turn((c0 + c1) / 2, 0, (s0 + s1) / 2)
        triangles += fix_winding(vertices, n, (a, b, c))
        triangles += fix_winding(vertices, n, (a, c, d))
    for y in (0.5, -0.5):
        n = (0, 1 if y > 0 else -1, 0)
        centre = vertex((0, y, 0), n, (0.5, 0.5))
        rim = [vertex((c * 0.5, y, s * 0.5), n, (0.5 + c * 0.5, 0.5 + s * 0.5)) for c, s in ring]
        for m in range(segments):
            triangles += fix_winding(vertices, turn(*n), (centre, rim[m], rim[m + 1]))
    return {"vertices": vertices, "triangles": triangles, "normals": normals, "uv": uv}


MESHES = {"cylinder": lambda: cylinder_mesh("y"), "wheel": lambda: cylinder_mesh("x")}


def write_meshes(folder):
    for name, make in MESHES.items():
        content_json.write(os.path.join(folder, name + ".json"), make())


# ---- materials ----

def lit(*rgb):
    return {"shader": "lit", "color": [*rgb, 1]}


def unlit(*rgba):
    return {"shader": "unlit", "color": list(rgba) if len(rgba) == 4 else [*rgba, 1]}


def see_through(*rgba, queue=None):
    m = {"shader": "transparent", "color": list(rgba)}
    if queue:
        m["renderQueue"] = queue
    return m


# What every car look uses besides its paint.
CAR_MATERIALS = {
    "tyre": lit(0.08, 0.08, 0.08),
    "car_glass": lit(0.12, 0.16, 0.22),
    "car_headlamp": unlit(1, 0.96, 0.8),
    "car_taillamp": unlit(0.8, 0.05, 0.05),
}


def write_materials(folder, materials):
    for name, value in materials.items():
        content_json.write(os.path.join(folder, name + ".json"), value)


# ---- cars ----

WHEEL_RADIUS = 0.36
WHEEL_WIDTH = 0.3
# A car 1.8 wide and 4.2 long, with its wheels' centres here above the ground.
WHEELS = [("wheel_fl", (-0.8, 1.3)), ("wheel_fr", (0.8, 1.3)), ("wheel_rl", (-0.8, -1.3)),
          ("wheel_rr", (0.8, -1.3))]


def wheel(name, x, z, ground, material="tyre"):
    return part(name, material, (WHEEL_WIDTH, WHEEL_RADIUS * 2, WHEEL_RADIUS * 2),
                at=(x, ground + WHEEL_RADIUS, z), mesh="wheel")


def car_body(material, ground=0.0):
    """The lower body: from just above the wheels' centres to 0.85 m."""
    return part("body", material, (1.8, 0.55, 4.2), at=(0, ground + 0.575, 0))


def car_cabin(material, ground=0.0, name="cabin"):
    return part(name, material, (1.5, 0.48, 2.1), at=(0, ground + 1.09, -0.25))


def car_trim(ground=0.0):
    """Glass round the cabin, and lamps front and back."""
    lamps = [part(f"headlamp_{s}", "car_headlamp", (0.34, 0.12, 0.04), at=(x, ground + 0.68, 2.11))
             for s, x in (("l", -0.6), ("r", 0.6))]
    lamps += [part(f"taillamp_{s}", "car_taillamp", (0.3, 0.1, 0.04), at=(x, ground + 0.7, -2.11))
              for s, x in (("l", -0.65), ("r", 0.65))]
    return [part("glass", "car_glass", (1.54, 0.32, 1.96), at=(0, ground + 1.06, -0.2))] + lamps


def car_look(paint, ground=0.0):
    """A whole car as drawn parts, its wheels on `ground` (the car's own y of the road)."""
    return [car_body(paint, ground), car_cabin(paint, ground), *car_trim(ground),
            *[wheel(n, x, z, ground) for n, (x, z) in WHEELS]]
