#!/usr/bin/env python3
"""Tests of the faults that tools/mutants makes: for small pieces of C++, which faults each kind
makes and which it leaves out (those that would not build or would change nothing).

Run: python3 tools/mutants_test.py (Python 3 and its standard library; g++ for the build test,
which is skipped without it)."""

import importlib.machinery
import importlib.util
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

loader = importlib.machinery.SourceFileLoader("mutants", str(Path(__file__).with_name("mutants")))
mutants = importlib.util.module_from_spec(importlib.util.spec_from_loader("mutants", loader))
sys.modules["mutants"] = mutants  # its dataclasses look their module up there
loader.exec_module(mutants)
KINDS = {mutants.kindname(faults): faults for faults in mutants.FAULTS}


def made(kind, code):
    return mutants.mutantsof("t.cpp", code, [KINDS[kind]])


def fold(text):
    return " ".join(text.split())


# kind, code, the changes that the kind makes there.
CHANGES = [
    ("swap", "void f() { a(); b(); c(); }",
     ["statements swapped: `a();` and `b();`", "statements swapped: `b();` and `c();`"]),
    # A declaration stays before the statement that uses what it declares.
    ("swap", "void f() { int x = g(); h(x); k(); }", ["statements swapped: `h(x);` and `k();`"]),
    # Labels and jumps end a run: a statement moved behind a jump would never run.
    ("swap", "int f(int n) { switch (n) { case 1: a(); b(); break; case 2: c(); } return 0; }",
     ["statements swapped: `a();` and `b();`"]),
    ("swap", "void f() { a(); a(); }", []),
    # Two different targets set to constants commute; one with a variable subscript may be
    # the other.
    ("swap", "void f(int i) { s.x = 1; s.y[2] = true; p->z = \"a\"; s.y[1 + i] = 0; }",
     ["statements swapped: `p->z = \"a\";` and `s.y[1 + i] = 0;`"]),
    ("swap", "void f() { x = 1; x = 2; y = g(); }",
     ["statements swapped: `x = 1;` and `x = 2;`", "statements swapped: `x = 2;` and `y = g();`"]),
    ("swap", "void f() { int a = 1, b = 2; g(b); }", []),
    ("swap", "void f() { auto [a, b] = g(); h(b); }", []),
    ("swap", "void f() { std::vector<std::vector<int>> v; g(v); }", []),
    ("swap", "void f() { if (x) { a(); } b(); }",
     ["statements swapped: `if (x) { a(); }` and `b();`"]),
    ("move", "void f() { a(); b(); c(); return; }", ["statement moved after `c();`: `a();`"]),
    ("move", "void f() { a(); b(); }", []),
    ("move", "void f() { int x = 1; b(); c(x); }", []),
    ("order", "bool f(int a, int b) { return a == b || a != b; }",
     ["`==` -> `<=`", "`==` -> `>=`", "`!=` -> `<`", "`!=` -> `>`"]),
    ("order", "bool f(int a, int* p) { return a == 0 || p != nullptr; }", []),
    # The iterators of a map have no order.
    ("order", "bool f(std::map<int, int>& m) { return m.find(1) != m.end(); }", []),
    ("sign", "bool f(int a) { return a == 0 || a != 0 || a > 0 || a >= 0; }",
     ["`== 0` -> `<= 0`", "`== 0` -> `> 0`", "`!= 0` -> `> 0`",
      "`!= 0` -> `< 0`", "`> 0` -> `!= 0`", "`>= 0` -> `== 0`"]),
    ("sign", "int n; void f() { if (!n) g(); while (n) h(); }",
     ["`!n` -> `n <= 0`", "`!n` -> `n > 0`", "`n` -> `n > 0`", "`n` -> `n < 0`"]),
    ("sign", "struct s { int size(); }; void f(s& v) { if (v.size() && k) g(); }",
     ["`v.size()` -> `v.size() > 0`", "`v.size()` -> `v.size() < 0`"]),
    # A pointer, a bool or an unsigned value has no sign to test.
    ("sign", "int* p; bool b; unsigned u; void f() { if (!p || b) g(); if (u == 0) h(); }", []),
    # A name of the function's own comes before one of the file's.
    ("sign", "int slot; struct s {}; void f(s*& slot) { if (slot) g(); }", []),
    ("float", "double f(double x) { return x * 1.1; }", ["`1.1` -> `1.1f`"]),
    # Only the double inside the body: the function's own types must match its declaration.
    ("float", "double f(double x) { double y = x; return std::sqrt(y); }",
     ["`double` -> `float`", "`y` -> `static_cast<float>(y)`"]),
    # 0.5 alone is the same in float; 0.1 is not; std::max wants one type; a float takes 0.1
    # as 0.1f anyway.
    ("float", "void g(double); void f(double x) { g(0.5); g(0.1); g(std::max(x, 0.1)); "
              "float v = 0.1; g(v); }", ["`0.1` -> `0.1f`"]),
    ("float", "double f() { auto a = 0.5; return a / 3; }", ["`0.5` -> `0.5f`"]),
    ("call", "int count(); bool ready(); double level(); void use(double); "
             "void f() { use(count()); if (ready()) use(level()); count(); }",
     ["`count()` -> `-1`", "`count()` -> `0`", "`count()` -> `1`",
      "`ready()` -> `false`", "`ready()` -> `true`",
      "`level()` -> `-1.0`", "`level()` -> `0.0`", "`level()` -> `1.0`"]),
    ("call", "void f(const char* t, int& n) { n = std::strlen(t) + std::strcmp(t, \"a\"); }",
     ["`std::strlen(t)` -> `0`", "`std::strlen(t)` -> `1`",
      "`std::strcmp(t, \"a\")` -> `-1`", "`std::strcmp(t, \"a\")` -> `0`",
      "`std::strcmp(t, \"a\")` -> `1`"]),
    # The call holds the only use of a parameter, or of a function of the file's own: without
    # it the build fails on an unused name.
    ("call", "int g(int); int f(int a) { return g(a); }", []),
    # A class or namespace that the code does not declare may have a now() of its own.
    ("call", "double now(); struct c { static int n(); }; "
             "void f() { g(clock::now()); g(now()); g(c::n()); }",
     ["`now()` -> `-1.0`", "`now()` -> `0.0`", "`now()` -> `1.0`",
      "`c::n()` -> `-1`", "`c::n()` -> `0`", "`c::n()` -> `1`"]),
    # A member of the same name is no use of the function.
    ("call", "namespace { int help() { return 0; } } struct o { bool help; }; "
             "int f(o& x) { if (x.help) return help(); return 1; }", []),
    ("call", "namespace { int once() { return 1; } } int f() { return once(); }", []),
    ("call", "struct s { s* next(); int* at(); }; void f(s& v) { v.next(); k(v.at()); }", []),
    ("string", 'void g(const char*); void f() { g("a"); g("b"); g("a"); }',
     ['`"a"` -> `"b"`', '`"b"` -> `"a"`', '`"a"` -> `"b"`']),
    # A format, two joined literals, extern "C" and a char array's content are left alone.
    ("string", 'extern "C" void f() { g("%d", 1); g("x" "y"); char s[] = "ab"; g(s); g("z"); }',
     []),
    ("body", "int f(int a) { g(a); h(); return 0; }", ["body reduced to its return: `return 0;`"]),
    ("body", "void f() { if (x) g(); h(); }", ["body emptied"]),
    ("body", "struct s { s(); int v; }; s::s() : v(0) { v = 1; g(); }", ["body emptied"]),
    # One simple statement is the drop kind's fault; a return that needs what the body
    # declares, or a non-void function without a final return, cannot be reduced.
    ("body", "void f() { g(); }", []),
    ("body", "int f() { int x = g(); h(); return x; }", []),
    ("body", "int f(int a) { if (a) return 1; else return 2; }", []),
    ("body", "void f() { auto l = [] { a(); b(); }; l(); }", ["body emptied"]),
    # An overloaded function whose last use would go cannot be kept in use by a cast.
    ("body", "namespace { void h(int) {} void h(double) {} } void f() { h(1); g(); }", []),
    ("guard", "void f(int a) { if (a > 1) g(); h(); }", ["put under `if (a > 1)`: `h();`"]),
    # After an if whose branch jumps, its condition is known false: the guard would drop.
    ("guard", "void f(int a) { if (a) return; h(); }", []),
    ("guard", "void f(const char* a) { if (!a) a = \"\"; h(); }", []),
    ("guard", "void f(int a) { if (a > 0) b += a; h(); }", ["put under `if (a > 0)`: `h();`"]),
    ("guard", "void f() { if (int* p = g()) k(p); h(); }", []),
    ("guard", "void f(int a) { if (a) g(); if (a) h(); }", []),
    ("guard", "int f(int a) { if (a) g(); return 1; }", []),
    # A jump under a condition before a label falls through to the next case.
    ("guard", "void f(int n, int a) { switch (n) { case 1: if (a) g(); break; case 2: h(); } }",
     ["put under `if (a)`: `h();`"]),
    ("guard", "void f(int n, int a) { switch (n) { case 1: { if (a) g(); break; } default: ; } }",
     []),
    # The nearest usable if, in the block or a block around, in the same function only.
    ("guard", "void f(int a) { if (a) g(); for (;;) { if (b) return; k(); } "
              "auto l = [] { h(); }; }",
     ["put under `if (a)`: `return;`", "put under `if (a)`: `k();`"]),
]


# kind, code, a change, the code with it (spaces folded).
TEXTS = [
    ("swap", "void f() {\n  a(1,\n    2);  // a\n  b();\n}",
     "statements swapped: `a(1, 2);` and `b();`", "void f() { b(); // a a(1, 2); }"),
    ("move", "void f() { a(); b(); c(); return; }", "statement moved after `c();`: `a();`",
     "void f() { b(); c(); a(); return; }"),
    ("sign", "int n; int f() { return 1 + !n; }", "`!n` -> `(n <= 0)`",
     "int n; int f() { return 1 + (n <= 0); }"),
    ("call", "int g(); int f(int x) { return x - g(); }", "`g()` -> `-1`",
     "int g(); int f(int x) { return x - (-1); }"),
    ("body", "int f(int a, int) { g(a); h(); return 0; }",
     "body reduced to its return: `return 0;`", "int f(int a, int) { (void)a; return 0; }"),
    ("body", "namespace { void helper() {} }\nvoid f(void (*done)()) { helper(); done(); }",
     "body emptied",
     "namespace { void helper() {} } void f(void (*done)()) { (void)done; (void)helper; }"),
    ("body", "namespace { int seen = 0; } int f() { ++seen; g(); return 1; }",
     "body reduced to its return: `return 1;`",
     "namespace { int seen = 0; } int f() { (void)seen; return 1; }"),
    # A template, unused, is no error; one used elsewhere needs no cast.
    ("body", "namespace { template <class t> void each(t) {} }\n"
             "void f() { each(1); g(); }\nvoid k() { each(2); }", "body emptied",
     "namespace { template <class t> void each(t) {} } void f() { } void k() { each(2); }"),
    ("guard", "void f(int a) { if (a) g(); else k(); if (b) h(); else m(); }",
     "put under `if (a)`: `h();`",
     "void f(int a) { if (a) g(); else k(); if (b) { if (a) h(); } else m(); }"),
    ("float", "double f(double t) { return std::sin(t * 2); }",
     "`t * 2` -> `static_cast<float>(t * 2)`",
     "double f(double t) { return std::sin(static_cast<float>(t * 2)); }"),
]


class kinds(unittest.TestCase):
    def test_changes(self):
        for kind, code, changes in CHANGES:
            with self.subTest(kind=kind, code=code):
                self.assertEqual(sorted(m.change for m in made(kind, code)), sorted(changes))

    def test_texts(self):
        for kind, code, change, text in TEXTS:
            with self.subTest(kind=kind, code=code):
                faults = {m.change: m for m in made(kind, code)}
                self.assertIn(change, faults)
                self.assertEqual(fold(mutants.mutated(code, faults[change])), text)

    def test_a_fault_of_several_lines_is_told_on_one(self):
        code = "void f() {\n  a(1,\n    2);\n  b(3,\n    4);\n}\n"
        (m,) = made("swap", code)
        self.assertEqual((m.line, m.source), (2, "a(1,"))
        self.assertNotIn("\n", m.change)

    def test_no_two_kinds_make_the_same_fault(self):
        code = ("int n; bool f(int a, int b) { if (a == 0 && b != 0) return a > 0; "
                "if (!n) g(); h(); return a == b; }")
        texts = [mutants.mutated(code, m) for m in mutants.mutantsof("t.cpp", code)]
        self.assertEqual(len(texts), len(set(texts)))

    def test_every_kind_is_told_in_the_help(self):
        lines = mutants.__doc__.splitlines()
        for name in KINDS:
            with self.subTest(kind=name):
                self.assertTrue(any(line.startswith(f"  {name} ") for line in lines))


BUILDS = """
#include <cmath>
#include <cstring>
namespace {
int twice(int x) { return 2 * x; }
}
int count(const char* t);
bool ready();
void use(double);
struct item { int size() const; int* at(); };
double level(double t, int n, const char* name) {
  double y = t * 1.5;
  if (n > 2) use(y);
  int k = count(name) + twice(n);
  if (!k) use(std::sqrt(y));
  use(std::strlen(name) == 0 ? 0.1 : 0.2);
  if (ready() && k != 3) return y;
  use(k);
  return std::cos(t);
}
void report(item& i, const char* what) {
  if (i.size()) use(count(what));
  use(twice(1));
  use(2);
}
"""


class equivalents(unittest.TestCase):
    def test_a_change_that_holds_a_bar_is_matched(self):
        code = "int f(int c, int b) { if (b) return 0; c = c << 6 | b; return c; }"
        swapped = [m for m in made("swap", code) if " | " in m.change]
        self.assertEqual(len(swapped), 1)
        m = swapped[0]
        with tempfile.TemporaryDirectory() as folder:
            listed = Path(folder) / "equivalent.txt"
            listed.write_text(f"# a comment\n{m.path} | {m.source} | {m.change} | c is unread\n")
            kept, mutants.EQUIVALENTS = mutants.EQUIVALENTS, listed
            try:
                entries = mutants.readequivalents()
            finally:
                mutants.EQUIVALENTS = kept
        self.assertEqual(mutants.equivalentof(m, entries)["why"], "c is unread")
        other = made("drop", code)[0]
        self.assertIsNone(mutants.equivalentof(other, entries))


class build(unittest.TestCase):
    @unittest.skipIf(shutil.which("g++") is None, "no g++")
    def test_every_fault_of_the_new_kinds_builds(self):
        kinds = [KINDS[name] for name in ("swap", "move", "order", "sign", "float", "call",
                                          "string", "body", "guard")]
        faults = mutants.mutantsof("t.cpp", BUILDS, kinds)
        self.assertTrue(faults)
        with tempfile.TemporaryDirectory() as folder:
            for m in faults:
                with self.subTest(change=m.change, line=m.line):
                    source = Path(folder) / "t.cpp"
                    source.write_text(mutants.mutated(BUILDS, m))
                    built = subprocess.run(
                        ["g++", "-std=c++20", "-O2", "-Wall", "-Wextra", "-Werror", "-c",
                         "-o", str(Path(folder) / "t.o"), str(source)],
                        capture_output=True, text=True)
                    self.assertEqual(built.returncode, 0, built.stderr)


if __name__ == "__main__":
    unittest.main()
