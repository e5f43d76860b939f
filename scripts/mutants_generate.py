"""Faults made mechanically from the product's source: for every line of code, the one-token
changes a careless edit makes.

  compare   a comparison made strict or non-strict (< and <=, > and >=), == and != swapped
  constant  an integer constant moved by one, up and (above 0) down
  bool      true and false swapped
  negate    the condition of an if or a while negated
  call      a call that tells others of a change removed: emit, a signal, an On... event, and
            calls named notify..., invalidate..., update..., redraw..., repaint..., report...,
            sync..., raise..., present..., refresh..., follow... or ...Changed, and the beep
  return    a returned value replaced: a bool by its negation, an integer by 0; and in a
            function that returns nothing, a return before its last statement

Only code is changed: comments, strings, preprocessor lines (#include among them), static_assert,
assert (compiled out in the check's build), prefetch hints, template arguments, array bounds, enumerators, `= 0`, `= default` and `= delete` are left alone,
since a change there does not build or means nothing. A mutant that still does not build is
counted apart, not as a survivor.
"""

import hashlib
import re

import mutants_source as ms

NOTIFY = re.compile(r"^(?:[Nn]otify|[Ii]nvalidate|[Uu]pdate|[Rr]edraw|[Rr]epaint|Report|Sync|"
                    r"Raise|Present|Refresh|Follow|MessageBeep|Beep)|^On[A-Z]|Changed$")
INTEGRAL = re.compile(r"^(?:(?:const |std :: )?(?:unsigned |signed )?(?:int|short|long|long long|"
                      r"char|size_t|ptrdiff_t|u?int(?:8|16|32|64)_t|Word|i64|u64|Integer|"
                      r"std :: size_t|std :: u?int(?:8|16|32|64)_t))$")
KEYWORDS_BEFORE_PAREN = {"if", "while", "for", "switch", "return", "sizeof", "alignof",
                         "decltype", "static_assert", "catch", "noexcept", "alignas"}
CMP_SWAP = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}


class Mutant:
    """One fault: edits (line, start column, end column, new text) on the file's lines."""

    __slots__ = ("path", "kind", "edits", "line", "anchor", "before", "after", "key", "tier")

    def __init__(self, path, kind, edits, lines, anchor):
        self.path, self.kind, self.anchor = path, kind, anchor
        self.edits = sorted(edits)
        self.line = self.edits[0][0]
        self.before = lines[self.line]
        self.after = apply_edits(lines, self.edits)[self.line]
        self.key = ""
        self.tier = 3

    def mutated(self, lines):
        return apply_edits(lines, self.edits)

    def describe(self):
        where = f" in {self.anchor}" if self.anchor else ""
        return (f"{self.path}:{self.line + 1}{where} [{self.kind}]: "
                f"{self.before.strip()}  ->  {self.after.strip()}")


def apply_edits(lines, edits):
    out = list(lines)
    by_line = {}
    for line, start, end, text in edits:
        by_line.setdefault(line, []).append((start, end, text))
    for line, parts in by_line.items():
        s = out[line]
        for start, end, text in sorted(parts, reverse=True):
            s = s[:start] + text + s[end:]
        out[line] = s
    return out


def _skipped_tokens(code):
    """Indices of tokens whose change means nothing or cannot build: inside static_assert(...),
    assert(...) (the check builds with NDEBUG), __builtin_prefetch(...) (a hint), alignas(...),
    attributes, template parameter and argument lists, array bounds of
    declarations, the names of operators, and `= 0`, `= default`, `= delete`."""
    skip = set()
    n = len(code)
    i = 0
    while i < n:
        t = code[i]
        if t.text in ("static_assert", "alignas", "sizeof", "alignof", "decltype", "assert",
                      "__builtin_prefetch") and \
                i + 1 < n and code[i + 1].text == "(":
            end = ms._matching(code, i + 1, "(", ")")
            skip.update(range(i, end + 1))
        elif t.text == "[" and i + 1 < n and code[i + 1].text == "[":
            end = ms._matching(code, i, "[", "]")
            skip.update(range(i, end + 1))
        elif t.text == "operator":
            skip.update(range(i, min(i + 3, n)))
        elif t.text == "<" and i > 0 and (code[i - 1].kind == "ident" or code[i - 1].text == "template") \
                and code[i - 1].text not in KEYWORDS_BEFORE_PAREN:
            end = _template_end(code, i)
            if end is not None:
                skip.update(range(i, end + 1))
        elif t.text == "[" and i >= 2 and code[i - 1].kind == "ident" and \
                (code[i - 2].kind == "ident" or code[i - 2].text in ("*", "&", ">")) and \
                code[i - 2].text not in ("return", "case", "else", "do"):
            end = ms._matching(code, i, "[", "]")
            skip.update(range(i, end + 1))
        elif t.text == "=" and i + 2 < n and code[i + 1].text in ("0", "default", "delete") \
                and code[i + 2].text == ";" and i > 0 and \
                code[i - 1].text in (")", "const", "override", "final", "noexcept"):
            skip.update((i, i + 1))
        i += 1
    return skip


def _template_end(code, i):
    """The index of the `>` that closes a template argument list opened at i, or None where
    the `<` reads as a comparison."""
    depth = 0
    parens = 0
    for j in range(i, min(len(code), i + 60)):
        t = code[j].text
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        elif t == ">>":
            depth -= 2
        elif t == "(":
            parens += 1
        elif t == ")":
            parens -= 1
            if parens < 0:
                return None
        elif t in (";", "{", "}", "&&", "||", "?", "=", "==", "!=", "<=", ">=", "return", "!"):
            return None
        if depth <= 0:
            return j
    return None


def _statement_starts(source):
    """The code tokens that begin a statement inside a body."""
    code = source.code
    starts = set()
    headers = set()  # the `)` that closes an if / while / for / switch header
    for i, t in enumerate(code):
        if t.text in ("if", "while", "for", "switch") and i + 1 < len(code):
            j = i + 1
            if code[j].text == "constexpr":
                j += 1
            if j < len(code) and code[j].text == "(":
                headers.add(ms._matching(code, j, "(", ")"))
    paren = 0
    for i, t in enumerate(code):
        kind = source.scope_of[i][0] if source.scope_of[i] else "namespace"
        if kind not in ("function", "body", "table"):
            continue
        prev = code[i - 1] if i else None
        if prev is None:
            continue
        if prev.text in (";", "{", "}", "else", "do") or i - 1 in headers or \
                (prev.text == ":" and i >= 3 and (code[i - 2].text == "default" or
                                                    any(code[k].text == "case"
                                                        for k in range(max(0, i - 5), i - 1)))):
            starts.add(i)
    return starts


def _statement_end(code, i):
    """The `;` that ends the statement beginning at i (at bracket depth 0), or None."""
    depth = 0
    for j in range(i, len(code)):
        t = code[j].text
        if t in ("(", "[", "{"):
            depth += 1
        elif t in (")", "]", "}"):
            depth -= 1
            if depth < 0:
                return None
        elif t == ";" and depth == 0:
            return j
    return None


def _call_statement(code, i, end):
    """The callee of a statement that is nothing but a call (`a.b->c(x);`, `emit s(x);`), or
    None."""
    toks = code[i:end]
    if not toks or toks[0].text in ("if", "while", "for", "switch", "do", "else", "case",
                                    "return", "co_return"):
        return None
    if toks[0].text in ("emit", "Q_EMIT"):
        return "emit"
    if toks[-1].text != ")":
        return None
    # The final call's argument list.
    depth, open_ = 0, None
    for j in range(len(toks) - 1, -1, -1):
        if toks[j].text == ")":
            depth += 1
        elif toks[j].text == "(":
            depth -= 1
            if depth == 0:
                open_ = j
                break
    if open_ is None or open_ == 0 or toks[open_ - 1].kind != "ident":
        return None
    # Before it only names, member access and calls.
    depth = 0
    for t in toks[:open_]:
        if t.text in ("(", "["):
            depth += 1
        elif t.text in (")", "]"):
            depth -= 1
        elif depth == 0 and not (t.kind == "ident" or t.text in (".", "->", "::", "*")):
            return None
        if depth == 0 and t.text in ("return", "delete", "new", "throw", "co_return",
                                     "goto", "break", "continue", "using", "typedef"):
            return None
    return toks[open_ - 1].text


def _bodies(source):
    """Top-level statements of every function body: (block, [(first token, end token)])."""
    code = source.code
    out = []
    for b in source.blocks:
        if b.kind != "function" or b.close <= b.open:
            continue
        stmts, depth, start = [], 0, b.open + 1
        j = b.open + 1
        while j < b.close:
            t = code[j].text
            if t in ("(", "[", "{"):
                depth += 1
            elif t in (")", "]", "}"):
                depth -= 1
                if depth == 0 and t == "}":
                    nxt = code[j + 1].text if j + 1 < len(code) else ""
                    if nxt not in (";", ")", ",", ".", "->", "else", "while", "(", "[", "}") \
                            or j + 1 == b.close:
                        stmts.append((start, j))
                        start = j + 1
            elif t == ";" and depth == 0:
                stmts.append((start, j))
                start = j + 1
            j += 1
        out.append((b, stmts))
    return out


def _single_equality(code, first, close):
    """Whether tokens [first, close) are one == or != comparison and nothing else at the top."""
    depth, equalities = 0, 0
    for t in code[first:close]:
        if t.text in ("(", "[", "{"):
            depth += 1
        elif t.text in (")", "]", "}"):
            depth -= 1
        elif depth == 0:
            if t.text in ("&&", "||", "?", "<", ">", "<=", ">=", "!", "and", "or", "not"):
                return False
            if t.text in ("==", "!="):
                equalities += 1
    return equalities == 1


def _declares(code, first, close):
    """Whether tokens [first, close) hold an `=` outside brackets: a condition that declares or
    assigns, which `!(...)` does not build around."""
    depth = 0
    for t in code[first:close]:
        if t.text in ("(", "[", "{"):
            depth += 1
        elif t.text in (")", "]", "}"):
            depth -= 1
        elif depth == 0 and t.text == "=":
            return True
    return False


def _is_integer(text):
    return re.fullmatch(r"(0[xX][0-9a-fA-F']+|0[bB][01']+|[0-9][0-9']*)([uUlLzZ]*)", text)


def _moved(text, by):
    m = _is_integer(text)
    digits, suffix = m.group(1).replace("'", ""), m.group(2)
    if digits[:2] in ("0x", "0X"):
        value = int(digits, 16) + by
        return (digits[:2] + format(value, "X" if any(c.isupper() for c in digits[2:]) else "x")
                + suffix) if value >= 0 else None
    if digits[:2] in ("0b", "0B"):
        value = int(digits, 2) + by
        return digits[:2] + format(value, "b") + suffix if value >= 0 else None
    if len(digits) > 1 and digits[0] == "0":
        value = int(digits, 8) + by
        return "0" + format(value, "o") + suffix if value >= 0 else None
    value = int(digits) + by
    return str(value) + suffix if value >= 0 else None


def generate(source):
    """Every mutant of one file, in the order of its lines."""
    code, lines = source.code, source.lines
    skip = _skipped_tokens(code)
    starts = _statement_starts(source)
    found = []
    seen = set()

    def anchor_of(line):
        b = source.innermost(line)
        return b.name if b else ""

    def add(kind, edits):
        m = Mutant(source.path, kind, edits, lines, anchor_of(edits[0][0]))
        ident = (tuple(m.edits),)
        if ident in seen or m.after == m.before and len(m.edits) == 1:
            return
        seen.add(ident)
        found.append(m)

    def single(t):
        return t.line == t.end_line

    # Whether a token at namespace or class scope belongs to a declaration's initialiser.
    def in_initialiser(i):
        j = i - 1
        while j >= 0 and code[j].text not in (";", "{", "}"):
            if code[j].text == "=" and source.scope_of[j] == source.scope_of[i]:
                before = code[j + 1].text if j + 1 < len(code) else ""
                return before not in ("default", "delete")
            j -= 1
        return False

    for i, t in enumerate(code):
        scope = source.scope_of[i]
        kind = scope[0] if scope else "namespace"
        if kind == "enum" or i in skip or not single(t):
            continue
        in_code = kind in ("function", "body", "table")
        if not in_code and not in_initialiser(i):
            continue
        if t.kind == "punct" and t.text in CMP_SWAP:
            prev = code[i - 1].text if i else ""
            if prev == "operator":
                continue
            add("compare", [(t.line, t.col, t.end_col, CMP_SWAP[t.text])])
        elif t.kind == "number" and _is_integer(t.text):
            for by in (1, -1):
                moved = _moved(t.text, by)
                if moved is not None:
                    add("constant", [(t.line, t.col, t.end_col, moved)])
        elif t.kind == "ident" and t.text in ("true", "false"):
            add("bool", [(t.line, t.col, t.end_col, "false" if t.text == "true" else "true")])
        if not in_code:
            continue
        if t.text in ("if", "while") and i + 1 < len(code):
            j = i + 1
            if code[j].text == "constexpr":
                continue
            if code[j].text != "(":
                continue
            close = ms._matching(code, j, "(", ")")
            if close >= len(code):
                continue
            first = j + 1
            for k in range(j + 1, close):
                if code[k].text == ";" and source.scope_of[k] == scope:
                    first = k + 1
            if first >= close or _single_equality(code, first, close):
                continue  # `!(a == b)` is the comparison's own mutant `a != b`
            if _declares(code, first, close):
                continue  # `if (T* p = f())`: a declaration cannot be negated
            a, z = code[first], code[close]
            add("negate", [(a.line, a.col, a.col, "!("), (z.line, z.col, z.col, ")")])
        if i in starts:
            end = _statement_end(code, i)
            if end is None:
                continue
            callee = _call_statement(code, i, end)
            if callee and (callee == "emit" or NOTIFY.search(callee)):
                semi = code[end]
                nxt = code[end + 1].text if end + 1 < len(code) else ""
                if t.line == semi.line:
                    add("call", [(t.line, t.col, semi.end_col, "{}")])
                elif nxt != "else":
                    add("call", [(t.line, t.col, t.col, "if (false) ")])
        if t.text == "return" and source.lambda_depth[i] == 0:
            end = _statement_end(code, i + 1)
            if end is None or end == i + 1:
                continue
            block = source.innermost(t.line)
            while block is not None and block.kind != "function":
                block = None
            if block is None:
                continue
            expr = code[i + 1:end]
            returns = block.returns
            words = [x.text for x in expr]
            if words in (["true"], ["false"]):
                continue  # the bool swap has it
            semi = code[end]
            if returns.endswith("bool"):
                a = expr[0]
                add("return", [(a.line, a.col, a.col, "!("), (semi.line, semi.col, semi.col, ")")])
            elif INTEGRAL.match(returns) and words != ["0"]:
                a, z = expr[0], expr[-1]
                if a.line == z.line:
                    add("return", [(a.line, a.col, z.end_col, "0")])
    # A return before the last statement of a function that returns nothing.
    for block, stmts in _bodies(source):
        if block.returns not in ("void", "") or len(stmts) < 2 or "operator" in block.name:
            continue
        first, last = stmts[-1]
        if code[first].text in ("return", "}") or not single(code[first]):
            continue
        callee = _call_statement(code, first, last)
        if callee and (callee == "emit" or NOTIFY.search(callee)):
            continue  # the same as removing that call
        t = code[first]
        add("return", [(t.line, t.col, t.col, "return; ")])
    found.sort(key=lambda m: (m.line, m.edits))
    return found


def order_key(seed, m, occurrence):
    """Where a mutant stands in the seeded order: from what it is (its block, its line's text
    and the change), not from its file or line number, so moving code keeps the order."""
    ident = "|".join((str(seed), m.kind, m.anchor, " ".join(m.before.split()),
                      " ".join(m.after.split()), str(occurrence)))
    return hashlib.sha256(ident.encode("utf-8")).hexdigest()


def keyed(seed, mutants):
    """Gives every mutant its key in the seeded order."""
    counts = {}
    for m in mutants:
        base = (m.kind, m.anchor, " ".join(m.before.split()), " ".join(m.after.split()))
        counts[base] = counts.get(base, 0) + 1
        m.key = order_key(seed, m, counts[base] - 1)
    return mutants
