"""Writes content JSON the way the hand-written files look: short values on one line,
objects and long lists broken over indented lines."""

import json

WIDTH = 118


def _inline(value):
    return json.dumps(value, separators=(", ", ": "))


def _format(value, indent):
    pad = " " * indent
    flat = _inline(value)
    if len(pad) + len(flat) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    inner = " " * (indent + 2)
    if isinstance(value, list):
        items = [_format(v, indent + 2) for v in value]
        if all(not isinstance(v, (dict, list)) for v in value):
            # Lists of scalars wrap like text.
            lines, line = [], ""
            for item in items:
                candidate = f"{line}, {item}" if line else item
                if line and len(inner) + len(candidate) > WIDTH:
                    lines.append(line)
                    line = item
                else:
                    line = candidate
            lines.append(line)
            return "[\n" + ",\n".join(inner + l for l in lines) + "\n" + pad + "]"
        return "[\n" + ",\n".join(inner + i for i in items) + "\n" + pad + "]"
    items = [f"{json.dumps(k)}: {_format(v, indent + 2)}" for k, v in value.items()]
    return "{\n" + ",\n".join(inner + i for i in items) + "\n" + pad + "}"


def dumps(value):
    """The JSON text of `value`, ending in a newline."""
    return _format(value, 0) + "\n"


def write(path, value):
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(value))


def r(v, digits=4):
    """A number rounded for content files, whole numbers written without a fraction."""
    v = round(v, digits)
    return int(v) if v == int(v) else v


def vec(*v):
    return [r(x) for x in v]


def obj(name, pos=None, rot=None, comps=None, children=None, tag=None, active=None, scale=None,
        layer=None):
    """A scene object; keys left out when not given."""
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = vec(*pos)
    if rot is not None:
        o["rotation"] = vec(*rot)
    if scale is not None:
        o["scale"] = vec(*scale)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o
