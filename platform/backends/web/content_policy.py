#!/usr/bin/env python3
"""Writes the page's Content-Security-Policy into it: only the page's own origin, and of inline code
only the page's own scripts and style, each allowed by its SHA-256. The page holds the policy in a
<meta http-equiv="Content-Security-Policy" content="/* the content security policy */"> before its
first style or script; a script of a type that is not run (the boot package's bytes) needs none.
WebAssembly is compiled from the page's own code file ('wasm-unsafe-eval' is the policy's one word
for allowing it at all). The sound's worklet is loaded from a blob: address of its bytes, which the
page fetched and checked against the build's SHA-256 first (an audio worklet takes no integrity
hash of its own).

  content_policy.py PAGE        (PAGE: the built index.html, rewritten in place)
"""
import base64
import hashlib
import re
import sys

PLACEHOLDER = "/* the content security policy */"
SCRIPT = re.compile(r"<script(?P<attributes>[^>]*)>(?P<code>.*?)</script>", re.S)
STYLE = re.compile(r"<style[^>]*>(?P<code>.*?)</style>", re.S)


def source(code):
    return "'sha256-" + base64.b64encode(hashlib.sha256(code.encode("utf-8")).digest()).decode() + "'"


def policy(page):
    scripts = [m.group("code") for m in SCRIPT.finditer(page) if "type=" not in m.group("attributes")]
    styles = [m.group("code") for m in STYLE.finditer(page)]
    return "; ".join([
        "default-src 'self'",
        "script-src " + " ".join([source(code) for code in scripts] + ["'wasm-unsafe-eval'", "blob:"]),
        "style-src " + " ".join(source(code) for code in styles),
        "img-src 'self' data:",
        "connect-src 'self'",
        "worker-src 'self'",
        "manifest-src 'self'",
        "object-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
    ])


def main():
    path = sys.argv[1]
    with open(path, encoding="utf-8") as f:
        page = f.read()
    if page.count(PLACEHOLDER) != 1:
        sys.exit(f"content_policy.py: {path} has no one place for the policy")
    with open(path, "w", encoding="utf-8") as f:
        f.write(page.replace(PLACEHOLDER, policy(page)))


if __name__ == "__main__":
    main()
