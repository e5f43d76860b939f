"""The C++ sources as the mutation check reads them: tokens, the named blocks (functions, classes,
tables) that anchor a place in the code, and the places of the fault table's entries.

A place is named by its file, the block it stands in (`in`: a function such as
`TDayrule::DrawHourLabel`, a class, or a table such as `kColors`) and text on one line of that
block (`find`). It is looked for in the named file first and, where that file does not have it
(the file was renamed, the function moved), in every product file; it must stand on exactly one
line, once. So code can move within its file or to another one without an edit of the table.
"""

import os
import re
import subprocess

# The product: the files that make up what users build on. Tests, benchmarks, fuzz targets and
# the example are not mutated.
PRODUCT_DIRS = ("platform", "Dayrule", "widget", "demo")
SOURCE_SUFFIXES = (".cpp", ".h")


def is_product(path):
    return path.endswith(SOURCE_SUFFIXES) and path.split("/", 1)[0] in PRODUCT_DIRS


def product_files(root):
    """Every product source file of the tree, tracked or new (not ignored), sorted."""
    out = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "--", *PRODUCT_DIRS],
                         cwd=root, capture_output=True, text=True, check=True).stdout
    return sorted(p for p in out.split("\n") if p and is_product(p)
                  and os.path.isfile(os.path.join(root, p)))


# ---- tokens -------------------------------------------------------------------------------------

PUNCTUATORS = sorted("""<=> <<= >>= ->* ... :: -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^=
    ## .* { } [ ] ( ) ; : , . ? ~ ! + - * / % ^ & | = < > #""".split(), key=len, reverse=True)
TOKEN = re.compile(r"""
    (?P<space>[ \t\r\f\v]+)
  | (?P<newline>\n)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<number>\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.']|'(?=[0-9A-Za-z]))*)
  | (?P<ident>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<punct>""" + "|".join(re.escape(p) for p in PUNCTUATORS) + r""")
  | (?P<other>.)
""", re.VERBOSE | re.DOTALL)


class Token:
    __slots__ = ("kind", "text", "line", "col", "end_line", "end_col")

    def __init__(self, kind, text, line, col, end_line, end_col):
        self.kind, self.text = kind, text
        self.line, self.col, self.end_line, self.end_col = line, col, end_line, end_col

    def __repr__(self):
        return f"{self.kind}:{self.text}@{self.line + 1}:{self.col}"


def tokenize(text):
    """The code tokens of a file, with their lines and columns (0-based). Comments and whitespace
    are dropped; a preprocessor line (with its continuation lines) is one token of kind 'pp'."""
    tokens = []
    line, line_start, pos, at_line_start = 0, 0, 0, True
    n = len(text)
    while pos < n:
        if at_line_start:
            stripped = pos
            while stripped < n and text[stripped] in " \t":
                stripped += 1
            if stripped < n and text[stripped] == "#":
                end = stripped
                while True:
                    nl = text.find("\n", end)
                    if nl < 0:
                        nl = n
                    # A comment opened on the directive may run on; a backslash continues it.
                    if nl > 0 and text[nl - 1] == "\\" and nl < n:
                        end = nl + 1
                        continue
                    break
                directive = text[stripped:nl]
                tokens.append(Token("pp", directive, line, stripped - line_start,
                                    line + directive.count("\n"), 0))
                line += directive.count("\n")
                pos = nl
                at_line_start = False
                continue
        m = TOKEN.match(text, pos)
        kind = m.lastgroup
        value = m.group(kind)
        if kind == "newline":
            line += 1
            line_start = m.end()
            at_line_start = True
            pos = m.end()
            continue
        at_line_start = at_line_start and kind == "space"
        newlines = value.count("\n")
        if kind not in ("space", "comment"):
            end_col = (len(value) - value.rfind("\n") - 1) if newlines else pos - line_start + len(value)
            tokens.append(Token("string" if kind == "raw" else kind, value, line,
                                pos - line_start, line + newlines, end_col))
        if newlines:
            line += newlines
            line_start = pos + value.rfind("\n") + 1
        pos = m.end()
    return tokens


# ---- blocks -------------------------------------------------------------------------------------

class Block:
    """A braced part of a file that has a name: a function body (with its signature), a class,
    an enum or a braced table. `first`/`last` are its lines, `open`/`close` its brace tokens."""

    __slots__ = ("kind", "name", "first", "last", "open", "close", "head", "returns")

    def __init__(self, kind, name, first, open_, head, returns=""):
        self.kind, self.name, self.first, self.open, self.head = kind, name, first, open_, head
        self.last, self.close, self.returns = first, open_, returns

    def __repr__(self):
        return f"{self.kind} {self.name} {self.first + 1}-{self.last + 1}"


ACCESS = {"public", "private", "protected", "signals", "slots", "Q_SIGNALS", "Q_SLOTS"}


def _matching(tokens, i, opening, closing):
    """The index of the token that closes the bracket opened at i (or len(tokens))."""
    depth = 0
    for j in range(i, len(tokens)):
        t = tokens[j].text
        if t == opening:
            depth += 1
        elif t == closing:
            depth -= 1
            if depth == 0:
                return j
    return len(tokens)


def _strip_head(head):
    """The declaration without what cannot name it: template headers, attributes and macros such
    as Q_OBJECT or Q_PROPERTY(...) that stand before it without a semicolon."""
    out, i = [], 0
    while i < len(head):
        t = head[i]
        if t.text == "template" and i + 1 < len(head) and head[i + 1].text == "<":
            depth, j = 0, i + 1
            while j < len(head):
                if head[j].text == "<":
                    depth += 1
                elif head[j].text == ">":
                    depth -= 1
                elif head[j].text == ">>":
                    depth -= 2
                if depth <= 0:
                    break
                j += 1
            i = j + 1
            continue
        if t.text == "[" and i + 1 < len(head) and head[i + 1].text == "[":
            i = _matching(head, i, "[", "]") + 1
            continue
        if t.kind == "ident" and re.fullmatch(r"Q_[A-Z_]+", t.text) and t.text not in ACCESS:
            if i + 1 < len(head) and head[i + 1].text == "(":
                i = _matching(head, i + 1, "(", ")") + 1
            else:
                i += 1
            continue
        out.append(t)
        i += 1
    return out


def _classify(head):
    """What a brace at namespace or class scope opens, from the tokens before it: (kind, name,
    the return type's text for a function)."""
    head = _strip_head(head)
    words = [t.text for t in head]
    if not words:
        return "other", "", ""
    if "namespace" in words[:2] or (words[0] == "extern" and len(head) > 1
                                    and head[1].kind == "string"):
        return "namespace", "", ""
    depth = 0
    first_paren = equals = None
    for i, w in enumerate(words):
        if w in ("(", "["):
            if w == "(" and depth == 0 and first_paren is None:
                first_paren = i
            depth += 1
        elif w in (")", "]"):
            depth -= 1
        elif w == "=" and depth == 0 and equals is None:
            equals = i
    for i, w in enumerate(words):
        if w in ("class", "struct", "union", "enum") and (first_paren is None or i < first_paren) \
                and (equals is None or i < equals):
            rest = [t for t in head[i + 1:] if t.kind == "ident" and t.text not in ("class", "struct", "final")]
            return ("enum" if w == "enum" else "class"), (rest[0].text if rest else ""), ""
    if first_paren is not None and (equals is None or first_paren < equals):
        # A function: its name is the qualified id before the parameters (or an operator).
        if "operator" in words[:first_paren]:
            k = words.index("operator")
            end = first_paren
            if words[k + 1:k + 3] == ["(", ")"]:
                end = k + 3
            name_parts = ["operator" + "".join(words[k + 1:end])]
            j = k - 1
        else:
            j = first_paren - 1
            if head[j].kind != "ident":
                return "other", "", ""
            name_parts = [words[j]]
            j -= 1
            if j >= 0 and words[j] == "~":
                name_parts[0] = "~" + name_parts[0]
                j -= 1
        while j >= 1 and words[j] == "::" and head[j - 1].kind == "ident":
            name_parts.insert(0, words[j - 1])
            j -= 2
        returns = " ".join(w for w in words[:j + 1]
                           if w not in ("static", "inline", "constexpr", "virtual", "explicit",
                                        "friend", "consteval", "[[nodiscard]]"))
        return "function", "::".join(name_parts), returns
    # A table or another braced initialiser: named by its variable.
    stop = equals if equals is not None else len(words)
    for i in range(stop - 1, -1, -1):
        if head[i].kind == "ident" and words[i] not in ("const", "constexpr", "static", "inline"):
            return "table", words[i], ""
    return "other", "", ""


def _is_lambda_brace(tokens, i):
    """Whether the brace at i opens a lambda's body."""
    j = i - 1
    while j >= 0 and tokens[j].text in ("mutable", "noexcept", "constexpr"):
        j -= 1
    if j >= 0 and tokens[j].text == "]":
        return True
    # `-> Type` between the parameters and the body.
    k = j
    while k >= 0 and tokens[k].text not in (")", ";", "{", "}", "->"):
        k -= 1
    if k >= 0 and tokens[k].text == "->":
        j = k - 1
    if j >= 0 and tokens[j].text == ")":
        depth = 0
        for k in range(j, -1, -1):
            if tokens[k].text == ")":
                depth += 1
            elif tokens[k].text == "(":
                depth -= 1
                if depth == 0:
                    return k > 0 and tokens[k - 1].text == "]"
    return False


class Source:
    """One file: its lines, its tokens and its named blocks, and for every token the innermost
    named block it stands in."""

    def __init__(self, path, text):
        self.path = path
        self.text = text
        self.lines = text.split("\n")
        self.tokens = [t for t in tokenize(text)]
        self.code = [t for t in self.tokens if t.kind != "pp"]
        self.blocks = []
        # For each code token: the stack of scopes it stands in, innermost last.
        self.scope_of = [None] * len(self.code)
        self.lambda_depth = [0] * len(self.code)
        self._parse()

    def _parse(self):
        code = self.code
        # Each scope: (kind, block or None, class name or None).
        stack = [("namespace", None, None)]
        head_start = 0
        lambdas = []  # for each open brace inside a body: whether it is a lambda
        for i, t in enumerate(code):
            kind, block, _ = stack[-1]
            in_body = kind in ("function", "table", "enum", "body")
            self.scope_of[i] = stack[-1]
            self.lambda_depth[i] = sum(lambdas)
            if t.text == "{":
                if in_body:
                    stack.append(("body", block, None))
                    lambdas.append(1 if _is_lambda_brace(code, i) else 0)
                    continue
                head = code[head_start:i]
                what, name, returns = _classify(head)
                classes = [s[2] for s in stack if s[2]]
                if what == "namespace" or what == "other":
                    stack.append(("namespace" if what == "namespace" else "body", block, None))
                    lambdas.append(0)
                else:
                    qualified = "::".join(classes + [name]) if name else "::".join(classes)
                    first = head[0].line if head else t.line
                    b = Block(what, qualified, first, i, head, returns)
                    self.blocks.append(b)
                    stack.append((what if what != "class" else "class", b,
                                  name if what == "class" else None))
                    lambdas.append(0)
                head_start = i + 1
            elif t.text == "}":
                if len(stack) > 1:
                    kind, block, _ = stack.pop()
                    lambdas.pop()
                    if block is not None and block.open is not None and kind != "body":
                        block.last, block.close = t.line, i
                if stack[-1][0] in ("namespace", "class"):
                    head_start = i + 1
            elif t.text == ";" and not in_body:
                head_start = i + 1
            elif t.text == ":" and not in_body and i > 0 and code[i - 1].text in ACCESS:
                head_start = i + 1

    def blocks_named(self, anchor):
        """The blocks an anchor names: those whose qualified name is the anchor or ends with it
        (`DrawHourLabel` names `TDayrule::DrawHourLabel`)."""
        return [b for b in self.blocks
                if b.name == anchor or b.name.endswith("::" + anchor)]

    def innermost(self, line):
        """The innermost named block holding the line (functions before the classes they sit
        in), or None."""
        best = None
        for b in self.blocks:
            if b.first <= line <= b.last and b.kind in ("function", "class", "table"):
                if best is None or (b.last - b.first) < (best.last - best.first):
                    best = b
        return best


_cache = {}


def load(root, path):
    full = os.path.join(root, path)
    try:
        stamp = os.stat(full).st_mtime_ns
    except FileNotFoundError:
        return None
    key = (full, stamp)
    if key not in _cache:
        with open(full, encoding="utf-8") as f:
            _cache[key] = Source(path, f.read())
    return _cache[key]


# ---- places -------------------------------------------------------------------------------------

def _norm(s):
    return " ".join(s.split())


def lines_in(source, anchor):
    """The line indices an anchor covers in a file: the lines of every block it names (all
    overloads of a function), or every line of the file without an anchor."""
    if not anchor:
        return list(range(len(source.lines)))
    out = set()
    for b in source.blocks_named(anchor):
        out.update(range(b.first, b.last + 1))
    return sorted(out)


def find_in(source, anchor, find, after=None):
    """The lines of the file, within the anchor, where `find` stands (below `after`, when given:
    the first such line after the one line of the anchor that holds `after`). Returns (lines,
    problem) where problem says why `after` does not pick one line."""
    scope = lines_in(source, anchor)
    text = source.lines
    if after:
        anchors = [i for i in scope if after in text[i]]
        if len(anchors) != 1:
            return [], (f"{'no line' if not anchors else f'{len(anchors)} lines'} hold "
                        f"'{after}'")
        below = [i for i in scope if i > anchors[0] and find in text[i]][:1]
        return below, None
    return [i for i in scope if find in text[i]], None


def locate(root, files, entry):
    """Where an entry's text stands: (file, line index) or (None, problem). The named file
    first; where it does not hold the text within the anchor, every product file."""
    find, anchor, after = entry["find"], entry.get("in"), entry.get("after")
    named = entry["file"]

    def search(paths):
        hits, problems = [], []
        for p in paths:
            s = load(root, p)
            if s is None:
                continue
            if anchor and not s.blocks_named(anchor):
                continue
            lines, problem = find_in(s, anchor, find, after)
            if problem:
                problems.append(f"{p}: {problem}")
            hits += [(p, i) for i in lines]
        return hits, problems

    hits, problems = search([named])
    if not hits:
        hits, problems2 = search([p for p in files if p != named])
        problems += problems2
    where = f" in {anchor}" if anchor else ""
    if not hits:
        if problems:
            return None, "; ".join(problems)
        return None, f"no line{where} holds '{find}' (in {named} or any product file)"
    if len(hits) > 1:
        spots = ", ".join(f"{p}:{i + 1}" for p, i in hits[:6])
        return None, f"'{find}'{where} stands on {len(hits)} lines ({spots}); make it unique"
    path, i = hits[0]
    line = load(root, path).lines[i]
    if line.count(find) > 1:
        return None, f"'{find}' stands twice on {path}:{i + 1}; make it unique"
    return (path, i), None


# ---- what a change costs to build ---------------------------------------------------------------

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# Where the project's quoted includes are found: beside the file, from the top of the tree, and
# the widget's public headers.
INCLUDE_ROOTS = ("", "widget/include")
# The folders whose .cpp files the scratch build compiles (no benchmarks, no fuzz targets).
BUILT_DIRS = PRODUCT_DIRS + ("tests", "examples")


def translation_units(root):
    """For every source file of the tree, how many compiled files include it, itself counted
    (a .cpp file is one): what a change of it makes the build compile again."""
    out = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "--", *BUILT_DIRS],
                         cwd=root, capture_output=True, text=True, check=True).stdout
    files = [p for p in out.split("\n") if p.endswith(SOURCE_SUFFIXES)
             and os.path.isfile(os.path.join(root, p))]
    known = set(files)
    includes = {}
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as h:
            names = INCLUDE.findall(h.read())
        found = []
        for name in names:
            for base in (os.path.dirname(f),) + INCLUDE_ROOTS:
                candidate = os.path.normpath(os.path.join(base, name))
                if candidate in known:
                    found.append(candidate)
                    break
        includes[f] = found
    counts = {f: 0 for f in files}
    for unit in (f for f in files if f.endswith(".cpp")):
        seen, todo = {unit}, [unit]
        while todo:
            for g in includes.get(todo.pop(), ()):
                if g not in seen:
                    seen.add(g)
                    todo.append(g)
        for g in seen:
            counts[g] += 1
    return counts
